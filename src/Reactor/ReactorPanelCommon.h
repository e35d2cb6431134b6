#pragma once
// Small helpers the reactor's panels share: the hub's managers, the research cap and the
// module discount on antimatter prices.
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Language/TranslateData.h"

class AllSlotsReactorMerge;
class DataBaseReactor;
class MnPr;

namespace ReactorPanel {

AllSlotsReactorMerge* Field();
MnPr* Mn();
// The rod levels research allows (DataBaseResearh::maxExzoInReactor), at most the table's 37.
int ResearchCap();
// (100 - the module discount) / 100: antimatter prices are discounted, quant prices never.
float Discount();
// The text of an entry of the shared table in the current language; empty without the table.
const std::string& Tr(const TranslateData::Text& entry);

inline void Show(Engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}
inline void Write(Engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace ReactorPanel
