#pragma once
// What the panel translators share: the shared table's text of an entry in the current language,
// written into a label.
#include <string>

#include "Language/TranslateData.h"

namespace Engine {
class Text;
}

namespace PanelText {

// The shared table, or nothing before the hub has built it.
const TranslateData* Table();
// entry of the table in the current language into the label; nothing without either.
void Write(Engine::Text* label, const TranslateData::Text TranslateData::*entry);

}  // namespace PanelText
