/*
 * Writes the profit breakdown of one atom level: captions from a translation table, values from
 * MnPr, the research state and the database. AssignText drives it all: it builds the table if
 * needed, has CheckLokations show or hide the optional rows, writes the captions and then the
 * values. The final value is the base profit times RowsMultiplier, so a factor's row and its place
 * in that product have to be changed together.
 */
#include "Atoms/ProfitBlockAtoms.h"

#include <cstddef>
#include <string>

#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

std::size_t LanguageColumn() {
  const int lang = Language::langv;
  return static_cast<std::size_t>(lang >= 0 && lang < TranslateData::languageCount ? lang : TranslateData::english);
}

void Write(Engine::Text* label, const std::string& text) {
  if (label != nullptr) label->text = text;
}

void Show(Engine::GameObject* row, bool on) {
  if (row != nullptr) row->SetActive(on);
}

// Without computer-line data the factor is 1, which leaves the product unchanged.
double EnergyTechno() {
  const ComputerLineProgress* comp = LnObj::sin != nullptr ? LnObj::sin->computerLinePr : nullptr;
  return comp != nullptr ? comp->upPrgs.energy_UpTecno : 1.0;
}

LargeNum BaseProfit(int num) {
  const DataBase* db =
      LnObj::sin != nullptr && LnObj::sin->dataBase != nullptr ? LnObj::sin->dataBase : DataBase::instanse;
  // With no database the base is zero, so the final value comes out as zero too.
  return db != nullptr ? db->BaseProfit(num) : LargeNum(0.0f, 0);
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// TranslateData, and unique_ptr needs the complete type to delete it.
ProfitBlockAtoms::ProfitBlockAtoms() = default;
ProfitBlockAtoms::~ProfitBlockAtoms() = default;

void ProfitBlockAtoms::CheckLokations() {
  const DataBaseResearh* research = DataBaseResearh::instance;
  Show(reactor, research != nullptr && research->reactorResearchOpen);
  // This row depends on a saved key rather than on research, so it can show even when no research
  // database exists; the other three are hidden then.
  Show(knowledge, Engine::PlayerPrefs::HasKey("SciensFirstOpen"));
  Show(compLine, research != nullptr && research->compLineResearched);
  Show(colliderPr, research != nullptr && research->colliderResearchOpen);
}

// Multiplies percentages and plain factors together, turning each percentage into a factor first.
// With a slot bonus of 100, a prestige score of 50 at weight 2, bustForRewardUps of 150 and every
// other factor 1, the result is 2 * 2 * 1.5 = 6.
double ProfitBlockAtoms::RowsMultiplier() {
  const MnPr* mn = LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr;
  if (mn == nullptr) return 1.0;
  const float neutrinos = mn->prestigeScore * static_cast<float>(mn->weightprestigeIncrease) / 100.0f + 1.0f;
  // The energy multiplier of the field without the medal, card and online factors, which have
  // no row here.
  return (mn->moneySpeed_SlotBonus + 100) / 100 * mn->colliderMultiplier * mn->rodsBonus * neutrinos *
         mn->energyProfit_rwrdBonus * mn->bustForAntimaterUps * mn->bustForRewardUps / 100 * EnergyTechno();
}

void ProfitBlockAtoms::AssignText(int num) {
  if (!td) td = std::make_unique<TranslateData>();
  CheckLokations();

  const std::size_t lang = LanguageColumn();
  Write(startText, td->startValue[lang]);
  Write(superconductivityText, td->antimaterBust_EUPG[lang]);
  Write(neitrinoText, td->neitrinoBonus[lang]);
  Write(reactorText, td->reactorBonus[lang]);
  Write(valueNowText, td->valueNow[lang]);
  Write(slotBounsText, td->slotBonus[lang]);
  Write(collBounsText, td->colliderBonus[lang]);
  Write(superpositionText, td->fieldSuperposition1[lang]);
  Write(technoPointUP_TrText, td->nameUpgTechnoPoints[energyTechnoUpgrade][lang]);

  const MnPr* mn = LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr;
  // Captions are already written at this point; without MnPr the value labels keep whatever they
  // showed before.
  if (mn == nullptr) return;
  const LargeNum base = BaseProfit(num);
  if (startValue != nullptr) TXTForm::FormStrFloat(startValue, base, '+', " / sec");
  // bustForAntimaterUps is a factor and is shown as a percentage gain: 1.25 becomes + 25 %.
  if (superconductivityValue != nullptr)
    TXTForm::FormStrSceins(superconductivityValue, (mn->bustForAntimaterUps - 1.0f) * 100.0f, "+ ", " %");
  // bustForRewardUps is itself a percentage with 100 as neutral, so 150 is shown as + 50 %.
  if (superpositionValue != nullptr)
    TXTForm::FormStrSceins(superpositionValue, mn->bustForRewardUps - 100.0f, "+ ", " %");
  // The same formula as neutrinos in RowsMultiplier; a change to one has to be made in the other,
  // or the row no longer matches the final value.
  if (neitrinoBonus != nullptr)
    TXTForm::FormStr(neitrinoBonus,
                     static_cast<double>(mn->prestigeScore * static_cast<float>(mn->weightprestigeIncrease) / 100.0f +
                                         1.0f),
                     "x ", "");
  if (reactorBonus != nullptr) TXTForm::FormStr(reactorBonus, mn->rodsBonus, "x ", "");
  if (slotBonusNow != nullptr) TXTForm::FormStrSceins(slotBonusNow, mn->moneySpeed_SlotBonus, "+ ", " %");
  if (collBonusNow != nullptr) TXTForm::FormStr(collBonusNow, mn->colliderMultiplier, "x ", "");
  if (valueNow != nullptr) TXTForm::FormStrFloat(valueNow, base * RowsMultiplier(), '+', " / sec");
  if (technoPointUP_ValueText != nullptr) TXTForm::FormStr(technoPointUP_ValueText, EnergyTechno(), "x ", "");
}
