/*
 * Presents the next thing flops can unlock: a line while some are still closed, and the next
 * technology in name, price and time once openAllLines is set. StartAppoints makes the row the
 * current offer and fills it; afterwards income changes refresh the bar and timer while the row is
 * enabled. The press opens lines only and does nothing in the technology stage.
 */
#include "ComputerLocation/PreparedLine.h"

#include "Atoms/FieldSound.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/UI/Image.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

// An index outside the table gives 0, so callers need no range check of their own.
double Price(const std::vector<double>& table, int index) {
  return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : 0.0;
}

// Picks a text from whichever grid the member pointer names. The result points into the
// translation table and is null for a missing table or a row outside the grid, so callers test it
// and keep the old text.
template <std::size_t N>
const std::string* GridText(const TranslateData::ItemGrid<N> TranslateData::*grid, int row) {
  const TranslateData* td = PanelText::Table();
  if (!td || row < 0 || static_cast<std::size_t>(row) >= N) return nullptr;
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  return &(td->*grid)[static_cast<std::size_t>(row)][static_cast<std::size_t>(lang)];
}

}  // namespace

void PreparedLine::SubscribeTranslateOnce() {
  // OnDisable leaves this handler in place, so without the flag each new enable would add it
  // again. A hidden row therefore still follows language changes.
  if (translateAdded_) return;
  translateAdded_ = true;
  EventMaster::changeTranslate_Event.Add(this, &PreparedLine::TranslateTxtData);
}

void PreparedLine::OnEnable() {
  SubscribeTranslateOnce();
  EventMaster::techoSpeedCh_Event.Add(this, &PreparedLine::Img_Txt_Filling_Appoint);
}

void PreparedLine::OnDisable() { EventMaster::techoSpeedCh_Event.Remove(this, &PreparedLine::Img_Txt_Filling_Appoint); }

void PreparedLine::StartAppoints() {
  // A starting colour that stays if there is no model; otherwise the progress call at the end sets
  // it by the ratio.
  if (mainImg) mainImg->color = cantBy;
  AllLines::preparedLine_Current = this;
  AppointAllText();
  TranslateTxtData();
  Img_Txt_Filling_Appoint();
}

void PreparedLine::AppointAllText() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  if (comp->openAllLines) {
    const DataBaseComputer* db = DataBaseComputer::instance;
    // Technology indices stop at 7 here: with 7 bought, entry 7 is still priced, and from 8 on the
    // price is blank. CalcTime_ToCanBy uses the same limit and shows zero time.
    if (comp->allOpenTechnology > 7 || !db) {
      if (costValuext) costValuext->text.clear();
      return;
    }
    TXTForm::FormStr(costValuext, Price(db->technologyCost, comp->allOpenTechnology));
    return;
  }
  double price = Price(comp->costFlops_Now, hierarchyNumber);
  // Raises the displayed price only; the press compares flops with the table's own value.
  if (price < 1) price = 1;
  TXTForm::FormStr(costValuext, price);
}

void PreparedLine::TranslateTxtData() {
  PanelText::Write(costTrTxt, &TranslateData::panelsByAttemptInfoCost_Coll);
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  if (comp->openAllLines) {
    if (const std::string* name = GridText(&TranslateData::researchLine, comp->allOpenTechnology); name && lineNameTxt)
      lineNameTxt->text = *name;
    // The technology stage changes the name alone, so the processor picture stays as it was.
    return;
  }
  if (const std::string* name = GridText(&TranslateData::lineName, hierarchyNumber); name && lineNameTxt)
    lineNameTxt->text = *name;
  const DataBaseComputer* db = DataBaseComputer::instance;
  if (db && processorImage && hierarchyNumber >= 0 && static_cast<size_t>(hierarchyNumber) < db->allProcessorsImg.size())
    processorImage->sprite = db->allProcessorsImg[static_cast<size_t>(hierarchyNumber)];
}

void PreparedLine::ShowProgress(double ratio) {
  // Flops of 150 against a price of 100 give 1.5, which is cut to 1 so that the bar and the text
  // stop at 100.
  if (ratio >= 1) {
    if (mainImg) mainImg->color = readyToBy;
    ratio = 1;
  } else if (mainImg) {
    mainImg->color = cantBy;
  }
  if (fillingImg) fillingImg->SetFillAmount(static_cast<float>(ratio));
  TXTForm::FormStrFloat(percentToFullTxt, ratio * 100.0, "%");
}

void PreparedLine::Img_Txt_Filling_Appoint() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  ShowProgress(comp->flops / Price(comp->costFlops_Now, hierarchyNumber));
  CalcTime_ToCanBy();
}

void PreparedLine::CalcTime_ToCanBy() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  double price = 0;
  if (comp->openAllLines) {
    if (comp->allOpenTechnology > 7) {
      TXTForm::FormatToStringTime4(timerTxt, 0);
      return;
    }
    const DataBaseComputer* db = DataBaseComputer::instance;
    price = db ? Price(db->technologyCost, comp->allOpenTechnology) : 0.0;
  } else {
    price = Price(comp->costFlops_Now, comp->allOpenLine);
  }
  // A price of 500 with 200 flops held and 50 per second gives 6 seconds. A covered price turns
  // negative and is shown as 0, as is a NaN.
  double time = (price - comp->flops) / comp->flops_speed;
  if (!(time > 0)) time = 0;
  TXTForm::FormatToStringTime4(timerTxt, time);
}

void PreparedLine::ByNewComputerLine() {
  LnObj* hub = LnObj::sin;
  ComputerLineProgress* comp = hub ? hub->computerLinePr : nullptr;
  if (!comp || comp->openAllLines || hierarchyNumber < 0 || hierarchyNumber >= ComputerLineProgress::lineCount) return;
  // Only the next line can open: an offer left over from an earlier layout opens nothing.
  if (hierarchyNumber != comp->allOpenLine) return;
  if (comp->flops < Price(comp->costFlops_Now, hierarchyNumber)) return;
  comp->allOpenLine += 1;
  comp->OpenAllLines();
  if (hub->infoTxt) hub->Flops_Speed();
  if (hub->allLines) hub->allLines->OpenNewLine(hierarchyNumber);
  FieldSound::Play("upparams");
}
