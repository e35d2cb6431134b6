/*
 * Paints one line from the arrays of ComputerLineProgress without changing them. StartAppoints
 * paints everything, and PrestigeDatasChange repaints all but the name; both rely on
 * hierarchyNumber being set first, since it picks the entry in each array. Model gives null until
 * it can serve that line, and the painters that ask it then leave their widgets alone, except
 * BonusIcons, which hides its icons.
 */
#include "ComputerLocation/Line_UI/CurrentLine.h"

#include <string>

#include "Atoms/FieldSound.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Line_UI/LineCompInfoPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

// The model, when it has this line.
const ComputerLineProgress* Model(int line) {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  // Callers index the arrays straight after this test, so a line number out of range or a level
  // list of another length has to end here.
  if (!comp || line < 0 || line >= ComputerLineProgress::lineCount || !comp->current_Lvl || !comp->timeFil_Now ||
      !comp->limitProgressLvl || comp->current_Lvl->size() != ComputerLineProgress::lineCount)
    return nullptr;
  return comp;
}

}  // namespace

void CurrentLine::OnEnable() {
  if (firstEnabled_) return;
  firstEnabled_ = true;
  EventMaster::changeTranslate_Event.Add(this, &CurrentLine::TranslateData);
}

void CurrentLine::StartAppoints(ComputerLineProgress*) {
  TranslateData();
  AppointAllText();
  LimitFilling();
  ProfitFilling();
  BonusIcons();
}

void CurrentLine::PrestigeDatasChange() {
  AppointAllText();
  LimitFilling();
  ProfitFilling();
  BonusIcons();
}

void CurrentLine::TranslateData() {
  // The leading :: is needed because inside this class the plain name means the method, not the
  // table type.
  const ::TranslateData* td = PanelText::Table();
  if (!td || !lineNameTxt || hierarchyNumber < 0 || hierarchyNumber >= ComputerLineProgress::lineCount) return;
  // A language number outside the table falls back to English instead of reading past the row.
  const int lang = Language::langv >= 0 && Language::langv < ::TranslateData::languageCount ? Language::langv
                                                                                             : ::TranslateData::english;
  lineNameTxt->text = td->lineName[static_cast<size_t>(hierarchyNumber)][static_cast<size_t>(lang)];
}

void CurrentLine::AppointAllText() {
  const ComputerLineProgress* comp = Model(hierarchyNumber);
  if (!comp) return;
  const auto i = static_cast<size_t>(hierarchyNumber);
  // Levels are stored from 0 and shown from 1: a stored 0 reads "1".
  if (lvlTxt) lvlTxt->text = std::to_string((*comp->current_Lvl)[i] + 1);
  AppointProfitText();
  // Each boost is shown as one sum of its ordinary and gold parts: 3 and 2 read as 5.
  TXTForm::FormStr(profitBustText, (*comp->profit_Bust)[i] + (*comp->gold_profit_Bust)[i]);
  TXTForm::FormStr(speedBustText, (*comp->speed_Bust)[i] + (*comp->gold_speed_Bust)[i]);
  TXTForm::FormStr(costBustText, (*comp->cost_Bust)[i] + (*comp->gold_cost_Bust)[i]);
}

// A line that fills faster than the eye can follow shows what it earns per second: it fills
// at most once per fixed step, and the production pays such a line for its whole rate.
void CurrentLine::AppointProfitText() {
  const ComputerLineProgress* comp = Model(hierarchyNumber);
  if (!comp) return;
  const auto i = static_cast<size_t>(hierarchyNumber);
  if (bigestSpeed) {
    // speed_Now is the seconds one fill takes, so a profit of 50 at 0.05 s reads as 1000 / sec.
    TXTForm::FormStr(profitTxt, comp->profit_Now[i] / comp->speed_Now[i], "", " / sec");
  } else {
    TXTForm::FormStr(profitTxt, comp->profit_Now[i]);
  }
}

void CurrentLine::ProfitFilling() {
  const ComputerLineProgress* comp = Model(hierarchyNumber);
  if (!comp) return;
  const auto i = static_cast<size_t>(hierarchyNumber);
  UiManager::FillingImage(fillingImg, (*comp->timeFil_Now)[i], comp->speed_Now[i]);
}

void CurrentLine::LimitFilling() {
  const ComputerLineProgress* comp = Model(hierarchyNumber);
  if (!comp || !limitImg) return;
  const auto i = static_cast<size_t>(hierarchyNumber);
  const int m = (*comp->limitProgressLvl)[i];
  const int level = (*comp->current_Lvl)[i];
  const auto& points = DataBaseComputer::limitPoints;
  // Past index 7 there is no further milestone to fill towards, so the bar is full. Index 7 itself
  // still reads points[8], so limitPoints needs at least nine entries.
  if (m > 7 || m < 0) {
    limitImg->SetFillAmount(1.0f);
    return;
  }
  const auto k = static_cast<size_t>(m);
  // The bar covers the stretch between two milestones: were they 10 and 25, level 16 would give 6
  // / 15 = 0.4. Without the casts the integer division would give 0 until the stretch is complete.
  limitImg->SetFillAmount(static_cast<float>(level - points[k]) / static_cast<float>(points[k + 1] - points[k]));
}

// The effect and the sound run at every call, whether or not a milestone was gained.
void CurrentLine::BonusIcons() {
  LevelBonusAnimOn();
  FieldSound::Play("CompLineBoostUp");
  const ComputerLineProgress* comp = Model(hierarchyNumber);
  const int m = comp ? (*comp->limitProgressLvl)[static_cast<size_t>(hierarchyNumber)] : 0;
  // With m at 3, icons 0, 1 and 2 are shown and the rest hidden.
  for (size_t k = 0; k < limitbonusIcon.size(); ++k) Show(limitbonusIcon[k], static_cast<int>(k) < m);
}

void CurrentLine::BiggestSpeed_Appoint(bool MaxSpeed) {
  // Set before the profit text is rewritten, because AppointProfitText picks its per-fill or
  // per-second form by this flag.
  bigestSpeed = MaxSpeed;
  if (fillingImg) Show(fillingImg->gameObject(), !bigestSpeed);
  Show(bigSpeedImg, bigestSpeed);
  AppointProfitText();
}

void CurrentLine::OpenAnimation() {
  const ComputerLineProgress* comp = Model(hierarchyNumber);
  if (!comp) return;
  // Seconds per fill, so a larger number is a slower line: 0.25 and above gets the standard
  // animation, 0.1 the fast one.
  const bool slow = comp->speed_Now[static_cast<size_t>(hierarchyNumber)] >= 0.25;
  Show(animStandart, slow);
  Show(animSpeed, !slow);
}

void CurrentLine::PressOnLine() {
  FieldSound::Play("LocationMenu");
  if (compInfoPanel) compInfoPanel->StartAppoints(hierarchyNumber);
}

void CurrentLine::LevelBonusAnimOn() {
  if (!levelBonusUpAnim) return;
  // Switched off first so that an effect still playing starts over; activating an active object
  // would not restart it.
  if (levelBonusUpAnim->activeSelf()) levelBonusUpAnim->SetActive(false);
  levelBonusUpAnim->SetActive(true);
}

void CurrentLine::LevelBonusAnimOff() { Show(levelBonusUpAnim, false); }

void CurrentLine::CloseAnimation() { Show(animStandart, false); }
