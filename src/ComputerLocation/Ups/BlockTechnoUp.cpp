/*
 * Fills one row of the techno upgrade list: name, description, price, level, next increment and
 * current value. Start_AppointDatas stores the row's number, price and cap, which the later
 * refreshes rely on, so it has to run first. After a purchase CheckBttn and LvlUps can refresh the
 * row with a new level, while the language event rewrites only the translated texts.
 */
#include "ComputerLocation/Ups/BlockTechnoUp.h"

#include <cstddef>
#include <string>

#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

// A value with no decimals.
std::string Whole(double v) {
  NumberText out;
  return std::string(NumberPattern::FixedPoint(out, v, 0, NumberStyle::Device()));
}

void Write(Engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void BlockTechnoUp::Start_AppointDatas(int32_t num, int32_t lvl, int32_t maxLvlI, double value, int32_t cost,
                                       const std::vector<float>& table, int32_t kind) {
  // Price, row number and cap are stored before the calls below, which read them from the fields.
  costNow = cost;
  blocNum = num;
  maxLvl = maxLvlI;
  Write(cost_ValTxt, Whole(static_cast<double>(costNow)));
  CheckBttn(lvl);
  AppointTranslate();
  LvlUps(kind, lvl, value, table);
  // Once: set up again after a load, the row still answers each language change once.
  if (!translating_) {
    translating_ = true;
    EventMaster::changeTranslate_Event.Add(this, &BlockTechnoUp::AppointTranslate);
  }
}

void BlockTechnoUp::CheckBttn(int32_t lvl) {
  if (!upgrBttn) return;
  const LnObj* hub = LnObj::sin;
  const int points = hub && hub->computerLinePr ? hub->computerLinePr->MainTechoPoints : 0;
  // Both conditions must hold: a row at its cap stays off however many points there are. With no
  // hub the points count as 0.
  upgrBttn->interactable = lvl < maxLvl && points >= costNow;
}

void BlockTechnoUp::AppointTranslate() {
  const LnObj* hub = LnObj::sin;
  const TranslateData* td = hub ? hub->td.get() : nullptr;
  // Without the translations, or with a row number outside the name table, the texts stay as they
  // were.
  if (!td || blocNum < 0 || static_cast<size_t>(blocNum) >= td->nameUpgTechnoPoints.size()) return;
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  const auto row = static_cast<size_t>(blocNum);
  const auto l = static_cast<size_t>(lang);
  Write(upgradeName_TrTxt, td->nameUpgTechnoPoints[row][l]);
  Write(descpipt_TrTxt, td->descriptUpgTechnoPoints[row][l]);
}

// Here lvl is the index of the increment still to be bought, so it acts as a count of purchases:
// with a table of 3, 4, 5 and a cap above 1, level 1 shows the 4. At the cap, or outside the
// table, the text is "Max" and nothing is indexed.
void BlockTechnoUp::LevelAndNext(int32_t lvl, const std::vector<float>& table, const char* prefix,
                                 const char* suffix) {
  TXTForm::FormStringTwoValue(lvl_lvlMax_ValTxt, maxLvl, lvl);
  if (lvl < maxLvl && lvl >= 0 && static_cast<size_t>(lvl) < table.size())
    Write(incForLvl_ValTxt, prefix + Whole(static_cast<double>(table[static_cast<size_t>(lvl)])) + suffix);
  else
    Write(incForLvl_ValTxt, "Max");
}

void BlockTechnoUp::AppointValueTxt_X(int32_t lvl, double value, const std::vector<float>& table) {
  LevelAndNext(lvl, table, "x ", "");
  TXTForm::FormStr(valueNow_ValTxt, value, "x ", "");
}

// The value is expected as a percentage, not as a factor: 55 reads "+ 55 %", while 1.55 would be
// printed as a bare rounded number.
void BlockTechnoUp::AppointValueTxt_Percent(int32_t lvl, double value, const std::vector<float>& table) {
  LevelAndNext(lvl, table, "+ ", " %");
  Write(valueNow_ValTxt, "+ " + Whole(value) + " %");
}

// Only the next increment carries a plus sign; the current value is printed as a plain total.
void BlockTechnoUp::AppointValueTxt_Plus(int32_t lvl, double value, const std::vector<float>& table) {
  LevelAndNext(lvl, table, "+ ", "");
  Write(valueNow_ValTxt, Whole(value));
}

void BlockTechnoUp::AppointValueTxt_Division(int32_t lvl, double value, const std::vector<float>& table) {
  LevelAndNext(lvl, table, "/ ", "");
  TXTForm::FormStr(valueNow_ValTxt, value, "/ ", "");
}

void BlockTechnoUp::OpenAnimObject() {
  if (animationGo) animationGo->SetActive(true);
}

// The kind chooses just the signs and number format around the same level logic. An unknown kind
// leaves the level and value texts untouched.
void BlockTechnoUp::LvlUps(int32_t kind, int32_t lvl, double value, const std::vector<float>& table) {
  switch (kind) {
    case multiply: AppointValueTxt_X(lvl, value, table); break;
    case percent: AppointValueTxt_Percent(lvl, value, table); break;
    case plus: AppointValueTxt_Plus(lvl, value, table); break;
    case divide: AppointValueTxt_Division(lvl, value, table); break;
    default: break;
  }
}

void BlockTechnoUp::CheckLocationUPs(bool open) {
  // Without a separate object to switch, the row shows or hides the object it sits on.
  Engine::GameObject* o = thisGo ? thisGo : gameObject();
  if (o) o->SetActive(open);
}
