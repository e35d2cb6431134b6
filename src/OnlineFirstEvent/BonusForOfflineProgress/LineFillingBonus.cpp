/*
 * Draws one line's row from the BonusFilling or BonusValue_OfflineProgress passed in, and keeps no
 * copy of their numbers. Its own state is isActive, which lets the boost texts be written, and
 * isUsed, which keeps the start button off until Reset. The boost drives the status panels and the
 * countdown, and the line drives the bar.
 */
#include "OnlineFirstEvent/BonusForOfflineProgress/LineFillingBonus.h"

#include <array>
#include <charconv>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/BonusFilling.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/BonusValue_OfflineProgress.h"

namespace {
// Elements per circle of the atom table.
constexpr int kElements = 118;

// A rate as a plain decimal number: "3", "2.5".
std::string Plain(double v) {
  // Without a precision, to_chars writes the shortest digits that read back as the same double;
  // 400 characters also hold the largest doubles, which have 309 digits before the point.
  std::array<char, 400> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  return r.ec == std::errc() ? std::string(buf.data(), r.ptr) : std::to_string(v);
}

void Show(Engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void LineFillingBonus::BaseAppoints(const BonusValue_OfflineProgress& bonus) {
  if (powerForOneLine_Txt) TXTForm::FormStrFloat(powerForOneLine_Txt, static_cast<double>(bonus.incPower), '+', "");
  if (timerForOneLine_Txt) TXTForm::FormStr(timerForOneLine_Txt, static_cast<double>(bonus.incTimer), "+", "");
}

void LineFillingBonus::ValueAppoint(const BonusFilling& line) {
  if (atomLineVisual) {
    const auto n = static_cast<long long>(line.speed);
    // Numbers run from 1 to 118 in each circle: 120 gives 2, while 118 and 236 leave 0 and are
    // shown as 118.
    long long element = n % kElements;
    if (element == 0) element = kElements;
    if (value_Txt) value_Txt->text = std::to_string(element);
    if (atomCircle_Txt) atomCircle_Txt->text = std::to_string(MnPr::cyrcleNum + 1);
  } else if (value_Txt) {
    value_Txt->text = Plain(line.speed);
  }
  CheckClosed(!(line.speed > 0.0));
}

// Closed by the number of scientists, not by the rate as in ValueAppoint.
void LineFillingBonus::ValueAppoint1(const BonusFilling& line, int scientists) {
  if (value_Txt) TXTForm::FormStrSceins(value_Txt, line.speed, ' ', "");
  CheckClosed(scientists <= 0);
}

void LineFillingBonus::CurrentDatas(const BonusValue_OfflineProgress& bonus) {
  // Nothing is written while the panel is hidden; it refreshes the rows when it opens.
  if (!isActive) return;
  if (currentPower_Txt) TXTForm::FormStrFloat(currentPower_Txt, static_cast<double>(1.0f + bonus.powerBonus), 'x', "");
  if (currentTimer_Txt) TXTForm::FormStr(currentTimer_Txt, static_cast<int>(bonus.timerBonus), "");
}

void LineFillingBonus::ImageFilling(double fraction) { UiManager::FillingImage(fillingImage, fraction); }

void LineFillingBonus::Off_On_Bttn(bool on) {
  if (smegniyBonus_Obj) smegniyBonus_Obj->OnOffButton(on);
}

void LineFillingBonus::OnOffButton(bool on) {
  if (!getBonus_Go) return;
  // The argument is only a request: a used boost or an event that is not running keeps the button
  // off.
  getBonus_Go->interactable = !isUsed && OnlineEventControler::curentEventStatus == "ACTIVE" && on;
}

void LineFillingBonus::CheckAllPanels_Status(const BonusValue_OfflineProgress& bonus) {
  Show(bonusClosed_Go, bonus.statusBonus == Enums::BonusStatus::end);
  Show(bonusActive_Go, bonus.statusBonus == Enums::BonusStatus::working);
  Show(bonus_Go, bonus.statusBonus == Enums::BonusStatus::waiting);
  OnOffButton(bonus.statusBonus == Enums::BonusStatus::waiting);
}

void LineFillingBonus::AppointTimerWorkText(float seconds) {
  if (timer_WorkBonus_Txt) TXTForm::FormatToStringTime3(timer_WorkBonus_Txt, static_cast<double>(seconds));
}

void LineFillingBonus::Reset(const BonusValue_OfflineProgress& bonus) {
  // Cleared before CheckAllPanels_Status, which would otherwise leave the button off.
  isUsed = false;
  CurrentDatas(bonus);
  CheckAllPanels_Status(bonus);
}

void LineFillingBonus::CheckClosed(bool closed) { Show(lineClosed_Go, closed); }
