/*
 * Fills the panel for one line, shows it and times its closing. StartAppoints writes the contents
 * and activates the panel last; OnEnable then plays the entry animation and starts the wait. The
 * end of the wait and the close button both go through ClosePanelBttn, which leads to the hiding
 * in DeactivateInfo.
 */
#include "ComputerLocation/Line_UI/LineCompInfoPanel.h"

#include "Atoms/FieldSound.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Animation.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

bool ValidLine(int line) { return line >= 0 && line < ComputerLineProgress::lineCount; }

}  // namespace

void LineCompInfoPanel::OnEnable() {
  if (!firstEnabled_) {
    firstEnabled_ = true;
    AppointTranslate();
    EventMaster::changeTranslate_Event.Add(this, &LineCompInfoPanel::AppointTranslate);
  }
  // Still true from the last closing; left so, it would keep this showing from ever being hidden
  // by ClosePanelBttn.
  closing_ = false;
  lineInfoAnimController = gameObject()->GetComponent<Engine::Animation>();
  if (lineInfoAnimController) lineInfoAnimController->Play("LineInfoAnimEntry");
  StartCoroutine(ClosePanel());
}

void LineCompInfoPanel::AppointTranslate() {
  PanelText::Write(profitAllPercent_TrTxt, &TranslateData::profitAllPercent_TrTxt);
  PanelText::Write(fillingSpeed_TrTxt, &TranslateData::fillingSpeed_TrTxt);
}

void LineCompInfoPanel::StartAppoints(int hierachyNum) {
  if (!ValidLine(hierachyNum)) return;
  const auto i = static_cast<size_t>(hierachyNum);
  if (const TranslateData* td = PanelText::Table(); td && lineName_TrDTxt) {
    const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                             : TranslateData::english;
    lineName_TrDTxt->text = td->lineName[i][static_cast<size_t>(lang)];
  }
  if (const DataBaseComputer* db = DataBaseComputer::instance; db && mainImg && i < db->allProcessorsImg.size())
    mainImg->sprite = db->allProcessorsImg[i];
  ReCalcValueDatas(hierachyNum);
  Engine::GameObject* panel = thisGo ? thisGo : gameObject();
  // A panel already open only changes its contents: OnEnable does not run again, so the wait under
  // way is not extended.
  if (!panel->activeSelf()) panel->SetActive(true);
}

void LineCompInfoPanel::ReCalcValueDatas(int hierachyNum) {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp || !ValidLine(hierachyNum)) return;
  const auto i = static_cast<size_t>(hierachyNum);
  // The line's income per second over the whole: 50 per fill at 2 s is 25 per second, and with
  // flops_speed at 200 that is 12.5 %.
  const double share = comp->profit_Now[i] / comp->speed_Now[i] / comp->flops_speed * 100.0;
  TXTForm::Percent(profitAllPercent_ValTxt, share, " %", '<');
  TXTForm::FormStrComtTime(fillingSpeed_ValTxt, comp->speed_Now[i], ' ', " sec");
}

Engine::Routine LineCompInfoPanel::ClosePanel() {
  co_await Engine::WaitForSecondsRealtime(showSeconds);
  ClosePanelBttn();
}

void LineCompInfoPanel::ClosePanelBttn() {
  FieldSound::Play("button");
  if (lineInfoAnimController) lineInfoAnimController->Play("LineInfoAnimOut");
  // A second press while it goes out changes nothing.
  if (closing_) return;
  closing_ = true;
  StartCoroutine(CloseAfterOut());
}

Engine::Routine LineCompInfoPanel::CloseAfterOut() {
  // Leaves the exit animation 0.2 s before the object goes; real time keeps a slowed or stopped
  // game clock from holding the panel open.
  co_await Engine::WaitForSecondsRealtime(outSeconds);
  DeactivateInfo();
}

void LineCompInfoPanel::DeactivateInfo() {
  // The same choice as in StartAppoints, so the object that was shown is the one hidden.
  Engine::GameObject* panel = thisGo ? thisGo : gameObject();
  if (panel->activeSelf()) panel->SetActive(false);
}
