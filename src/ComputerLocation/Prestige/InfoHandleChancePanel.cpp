/*
 * Fills the captions and the percentages of the hand-distribution chance breakdown. Captions are
 * written in Start and again on each language change, while the values are read from the hub when
 * the panel is enabled; nothing here refreshes them while it stays open. The total comes ready
 * from the progress model and is not summed from the rows above it.
 */
#include "ComputerLocation/Prestige/InfoHandleChancePanel.h"

#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"

namespace {

// The data centre's legendary scientist is the fourth seat.
constexpr size_t kDataCentreLegend = 3;

// The bonus is looked up in the database by the scientist's level. A missing hub part, too few
// seats or a level below 0 gives 0, so the row still shows a number.
float LegendaryShare(const LnObj& hub) {
  const AllScienist* lab = hub.allScienist;
  const DataBaseSciens* db = DataBaseSciens::instanse ? DataBaseSciens::instanse : hub.dataBaseSciens;
  if (!lab || !db || lab->legendaryScientists.size() <= kDataCentreLegend) return 0;
  const LegendaryScientist* legend = lab->legendaryScientists[kDataCentreLegend];
  if (!legend || legend->levelNow < 0) return 0;
  return DataBaseSciens::At(db->legendaryBust_DataCentr, legend->levelNow, 0.0f);
}

}  // namespace

void InfoHandleChancePanel::Start() {
  AppointTranslatte();
  EventMaster::changeTranslate_Event.Add(this, &InfoHandleChancePanel::AppointTranslatte);
}

void InfoHandleChancePanel::OnEnable() { AppointValues(); }

void InfoHandleChancePanel::AppointTranslatte() {
  using PanelText::Write;
  Write(topText_tr, &TranslateData::handleChance);
  Write(legendary_tr, &TranslateData::legendary_tr);
  Write(modules_tr, &TranslateData::modules_tr);
  Write(onlineBonus_tr, &TranslateData::onlineBonus_tr);
  Write(total_tr, &TranslateData::totalTxt);
}

void InfoHandleChancePanel::AppointValues() {
  const LnObj* hub = LnObj::sin;
  if (!hub) return;
  const TotalCardBonus* cards = hub->cardBonus;
  TXTForm::FormStrFloat5(legendary_val, static_cast<double>(LegendaryShare(*hub)), " %");
  TXTForm::FormStrFloat5(modules_val, cards ? static_cast<double>(cards->dataC_Manual_distrib_19) : 0.0, " %");
  // The multiplier is kept as a fraction and shown as a percentage: 0.05 is written as 5 %.
  TXTForm::FormStrFloat5(onlineBonus_val, static_cast<double>(BonusForOnlinePoints::handleChance_Multip * 100.0f),
                         " %");
  // This is the result of the last CalcManualChance, which PrestigeCompPanel runs in its own
  // OnEnable.
  TXTForm::FormStrFloat5(total_val,
                         hub->computerLinePr ? static_cast<double>(hub->computerLinePr->totalManualChance) : 0.0, " %");
}
