/*
 * Ties a label to a function that picks its text from the table. Binding only stores the two;
 * Refresh does the writing, at start and on each language event.
 */
#include "Language/TextBinding.h"

#include "Engine/Core/GameObject.h"

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

void TextBinding::Bind(Engine::Text* target, const TranslateData::Text TranslateData::*entry) {
  label = target;
  // Captures which entry to read, not its text, so each Refresh sees the current table and
  // language.
  source = [entry](const TranslateData& t, int lang) -> const std::string& {
    return (t.*entry)[static_cast<std::size_t>(lang)];
  };
}

Engine::Text* TextBinding::On(Engine::Text* target, const TranslateData::Text TranslateData::*entry) {
  // Needs a non-null target. Each call adds another component, so binding a label twice leaves two
  // writers on it.
  target->gameObject()->AddComponent<TextBinding>()->Bind(target, entry);
  return target;
}

void TextBinding::Awake() { EventMaster::changeTranslate_Event.Add(this, &TextBinding::Refresh); }

void TextBinding::Start() { Refresh(); }

void TextBinding::Refresh() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  // An event can arrive before Bind has set the label and source; then nothing is written.
  if (!label || !source || !td) return;
  label->text = source(*td, Language::langv);
}
