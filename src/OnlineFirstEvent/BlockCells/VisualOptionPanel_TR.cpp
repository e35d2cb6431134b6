#include "OnlineFirstEvent/BlockCells/VisualOptionPanel_TR.h"

#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"

void VisualOptionPanel_TR::Awake() {
  AppointText();
  // Rewritten when the language changes, not every second: the texts depend on nothing else.
  EventMaster::changeTranslate_Event.Add(this, &VisualOptionPanel_TR::AppointText);
}

void VisualOptionPanel_TR::AppointText() {
  using PanelText::Write;
  Write(topText, &TranslateData::visOption);
  Write(standartText, &TranslateData::standart);
  Write(standartDescriptText, &TranslateData::standartDescript);
  Write(groupText, &TranslateData::group);
  Write(groupDescript1Text, &TranslateData::groupDescript);
  Write(groupDescript2Text, &TranslateData::groupDescript2);
}
