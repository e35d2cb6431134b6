/*
 * Shows one cell of the research tree and buys its next level for knowledge.
 * SlotReserch::slotReserch is the shared selection: its branch number picks the cost table, the
 * texts and the handler, so it has to be set before the card is enabled and stay set until it is
 * disabled. OnEnable fills the card and records the cost table in costArr; Researh sends a press
 * to the branch's handler, which pays through Buy, applies the new value and refreshes tree and
 * card. Some recalculations wait for OnDisable.
 */
#include "Sciens/Litlle/infoResearchCard.h"

#include <charconv>
#include <string>

#include "Achive/Achivement.h"
#include "Atoms/AllSlots.h"
#include "Audio_Particles/SoundsManager.h"
#include "Card_Generator/CardProgress.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/TXTForm.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/ResearchPanel.h"
#include "Sciens/Researh/SlotReserch.h"

namespace {

// Number of levels of each branch: no handler buys past it.
constexpr int kLevels[DataBaseResearh::branchCount] = {200, 175, 100, 61, 175, 9,  200, 200, 42, 4,  80, 80,
                                                       7,   7,   7,   7,  11,  200, 200, 43, 200, 99, 99};

// How long the copy of the purchase effect stays at the buy button, in seconds.
constexpr float kEffectLifetime = 0.6f;

LnObj* Hub() { return LnObj::sin; }
MnPr* Mn() { return Hub() ? Hub()->mnPr : nullptr; }

// The singleton comes first and the hub's pointer second; the three lookups below follow the same
// order. Null means neither is there.
DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return Hub() ? Hub()->dataBaseResearh : nullptr;
}
DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return Hub() ? Hub()->dataBaseSciens : nullptr;
}
DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return Hub() ? Hub()->dataBaseCollider : nullptr;
}
DataMedals* Medals() {
  if (DataMedals::instanse) return DataMedals::instanse;
  return Hub() ? Hub()->dataMedals : nullptr;
}
ResearchPanel* Tree() { return Hub() ? Hub()->researchPanel : nullptr; }

std::string General(double value) {
  NumberText out;
  return std::string(NumberPattern::General(out, value, NumberStyle::Device()));
}
// A float's own shortest digits (0.1f shows as 0.1).
std::string FloatText(float value) {
  // Widening 0.1f straight to double gives 0.10000000149..., and those digits could show. to_chars
  // writes the shortest text that still names the float, 0.1, and from_chars reads it back as the
  // double nearest to 0.1.
  char digits[64];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  double nearest = static_cast<double>(value);
  std::from_chars(digits, written.ptr, nearest);
  return General(nearest);
}
std::string Fixed(double value, int decimals) {
  NumberText out;
  return std::string(NumberPattern::FixedPoint(out, value, decimals, NumberStyle::Device()));
}

template <class T>
T TierEntry(const std::vector<T>& table, int t) {
  // Clamped on both sides: in a table of 4 a tier of 6 reads entry 3 and a tier of -1 reads entry
  // 0. An empty table gives a zero value, since its size would leave an upper bound of -1.
  if (table.empty()) return T{};
  return table[static_cast<size_t>(std::clamp(t, 0, static_cast<int>(table.size()) - 1))];
}

void Put(Engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

// Branches with a BlockResearch row of their own; ChangeRow passes them a new level through it.
// The others give null and are updated on the cell itself. A handler that calls ChangeRow needs
// its branch listed here, otherwise nothing is updated while the tree exists.
BlockResearch* RowOf(ResearchPanel& tree, int branch) {
  switch (branch) {
    case 0: return &tree.antimterSpeedBlock;
    case 1: return &tree.antimterOfflineBlock;
    case 3: return &tree.moreKnowledgeBlock;
    case 4: return &tree.offlineKnowledgeBlock;
    case 6: return &tree.reactorBlock;
    case 7: return &tree.neitrinoBlock;
    case 8: return &tree.studySpeedBlock;
    case 10: return &tree.collider_Antim_Block;
    case 11: return &tree.collider_Partic_Block;
    case 17: return &tree.compLineProfit_Block;
    case 18: return &tree.compLinePrestige_Block;
    case 19: return &tree.offlineCompLine_Block;
    case 20: return &tree.cardGenerator_Block;
    default: return nullptr;
  }
}

}  // namespace

// ---- showing and hiding ---------------------------------------------------------------------

void infoResearchCard::OnEnable() {
  td = Hub() ? Hub()->td.get() : nullptr;
  const SlotReserch* cell = SlotReserch::slotReserch;
  if (cell) {
    ImageSize(cell->branch);
    // Sets price, button and costArr. It runs before the subscription below, so CheckPuschase
    // finds the table of this branch when the knowledge changes.
    AppointBranch(cell->branch);
    WriteNext(cell->branch);
    WriteNow(cell->branch);
    WriteTitle(*cell);
    // The tier counts from 0 and is shown from 1: tier 0 at level 3 of 10 reads 1 (3 / 10).
    Put(blockResearchTxt, std::to_string(cell->block_lvl + 1) + " (" + std::to_string(cell->curent_lvl) + " / " +
                              std::to_string(cell->max_lvl) + ")");
  }
  if (!subscribed_) {
    EventMaster::knowChange_Event.Add(this, &infoResearchCard::CheckPuschase);
    subscribed_ = true;
  }
}

void infoResearchCard::OnDisable() {
  // The recalculation picks its branch from the selected cell, so a selection cleared before the
  // card is hidden would skip it.
  if (SlotReserch::slotReserch) CalcDefferedBonus();
  if (subscribed_) {
    EventMaster::knowChange_Event.Remove(this, &infoResearchCard::CheckPuschase);
    subscribed_ = false;
  }
}

void infoResearchCard::ImageSize(int num) {
  if (!bonusRect) return;
  Engine::Vector2 size{100.0f, 100.0f};
  // Branches 9 and 2 get frames twice as wide as high; the others keep the square default.
  if (num == 9) size = {150.0f, 75.0f};
  else if (num == 2) size = {200.0f, 100.0f};
  bonusRect->rect.sizeDelta = size;
}

void infoResearchCard::WriteTitle(const SlotReserch& cell) {
  // The tier and the branch index a colour, a title row and a picture: a value out of their
  // tables leaves the old one.
  if (researchNameTxt) {
    if (cell.block_lvl >= 0 && static_cast<size_t>(cell.block_lvl) < allColor.size())
      researchNameTxt->color = allColor[static_cast<size_t>(cell.block_lvl)];
    const int lang = Language::langv;
    if (td && cell.branch >= 0 && cell.branch < DataBaseResearh::branchCount && lang >= 0 &&
        lang < TranslateData::languageCount)
      researchNameTxt->text = td->researchName[static_cast<size_t>(cell.branch)][static_cast<size_t>(lang)];
  }
  const DataBaseResearh* r = Research();
  if (bonusImg && r && cell.branch >= 0 && static_cast<size_t>(cell.branch) < r->researchSprite.size())
    bonusImg->sprite = r->researchSprite[static_cast<size_t>(cell.branch)];
}

// Finds the cost table and level of a branch, shows price and button, and leaves the table in
// costArr for CheckPuschase. Some cases call their own overload and return, the others go on to
// the plain call at the end. The overloads differ in one point, the strict check, which the type
// of the increment table selects. costArr points into DataBaseResearh, so that object has to live
// as long as the card uses it.
void infoResearchCard::AppointBranch(int branch) {
  DataBaseResearh* r = Research();
  if (!r) return;
  const std::vector<float>* cost = nullptr;
  int lvl = 0;
  switch (branch) {
    case 0: cost = &r->antimaterMinnig_Cost_Arr; lvl = r->antimaterMining_lvl; break;
    case 1: cost = &r->antimaterOfline_Cost_Arr; lvl = r->antimaterOffline_lvl; break;
    case 2: AppointData_AutoMerge(r->autoMerges_Cost_Arr, r->autoMerges_lvl, r->autoMerges_Inc_Arr);
            costArr = &r->autoMerges_Cost_Arr; return;
    case 3: AppointData(r->moreKnowledge_Cost_Arr, r->moreKnowledge_lvl, r->moreKnowledge_Inc_Arr);
            costArr = &r->moreKnowledge_Cost_Arr; return;
    case 4: cost = &r->offlineKnowledge_Cost_Arr; lvl = r->offlineKnowledge_lvl; break;
    case 5: AppointData(r->slotUp_Cost_Arr, r->slotUp_lvl, r->slotUp_Inc_Arr); costArr = &r->slotUp_Cost_Arr; return;
    case 6: cost = &r->reactor_Cost_Arr; lvl = r->reactor_lvl; break;
    case 7: cost = &r->neitrino_Cost_Arr; lvl = r->neitrino_lvl; break;
    case 8: AppointData(r->studySpeed_Cost_Arr, r->studySpeed_lvl, r->studySpeed_Inc_Arr);
            costArr = &r->studySpeed_Cost_Arr; return;
    case 9: AppointData(r->carriage_Cost_Arr, r->carriage_lvl, r->carriage_Inc_Arr);
            costArr = &r->carriage_Cost_Arr; return;
    case 10: AppointData(r->antimaterCollider_Cost_Arr, r->antimaterCollider_lvl, r->antimaterCollider_Inc_Arr);
             costArr = &r->antimaterCollider_Cost_Arr; return;
    case 11: AppointData(r->particleQuaColl_Cost_Arr, r->particleQuaColl_lvl, r->particleQuaColl_Inc_Arr);
             costArr = &r->particleQuaColl_Cost_Arr; return;
    case 12: AppointData(r->firstMedal_Cost_Arr, r->firstMedal_lvl, r->firstMedal_Inc_Arr);
             costArr = &r->firstMedal_Cost_Arr; return;
    case 13: AppointData(r->secondMedal_Cost_Arr, r->secondMedal_lvl, r->secondMedal_Inc_Arr);
             costArr = &r->secondMedal_Cost_Arr; return;
    case 14: AppointData(r->thirdMedal_Cost_Arr, r->thirdMedal_lvl, r->thirdMedal_Inc_Arr);
             costArr = &r->thirdMedal_Cost_Arr; return;
    case 15: AppointData(r->fourthMedal_Cost_Arr, r->fourthMedal_lvl, r->fourthMedal_Inc_Arr);
             costArr = &r->fourthMedal_Cost_Arr; return;
    case 16: AppointData(r->reactorEcxo_Cost_Arr, r->reactorEcxo_lvl, r->reactorEcxo_Inc_Arr);
             costArr = &r->reactorEcxo_Cost_Arr; return;
    case 17: cost = &r->compLine_Profit_Cost_Arr; lvl = r->compLine_Profit_lvl; break;
    case 18: cost = &r->compLine_Prestige_Cost_Arr; lvl = r->compLine_Prestige_lvl; break;
    case 19: cost = &r->compLine_Offline_Cost_Arr; lvl = r->compLine_Offline_lvl; break;
    case 20: cost = &r->disc_StartGeneratorCard_Cost_Arr; lvl = r->disc_StartGeneratorCard_lvl; break;
    case 21: AppointData_OneGex(r->more_fragments_Cost_Arr, r->more_fragments_lvl, r->more_fragments_Inc);
             costArr = &r->more_fragments_Cost_Arr; return;
    case 22: AppointData_OneGex(r->more_Drawing_Cost_Arr, r->more_Drawing_lvl, static_cast<float>(r->more_Drawing_Inc));
             costArr = &r->more_Drawing_Cost_Arr; return;
    default: return;
  }
  AppointPlain(*cost, lvl, false);
  costArr = cost;
}

// ---- price and button -----------------------------------------------------------------------

void infoResearchCard::AppointPlain(const std::vector<float>& costArray, int lvlNov, bool strict) {
  // Two levels meet here: lvlNov belongs to the branch, curent_lvl to the selected cell. The
  // branch level decides whether the cell still has something to sell, the cell level which price
  // is shown. With costs 10, 20, 30, both levels at 1 and a max_lvl of 3, the card shows 20 and
  // the button lights from 20 knowledge on; at branch level 3 it shows MAX.
  const SlotReserch* cell = SlotReserch::slotReserch;
  const MnPr* mn = Mn();
  const int c = cell ? cell->curent_lvl : lvlNov;
  const bool priced = cell && lvlNov < cell->max_lvl && c >= 0 && static_cast<size_t>(c) < costArray.size();
  if (priced) {
    const float price = costArray[static_cast<size_t>(c)];
    const bool affordable = mn && price <= mn->knowledge;
    // The strict form keeps the button dark while the cell's level differs from the branch's: cell
    // 0 against branch 1 shows a price but cannot be pressed.
    if (byBttn) byBttn->interactable = affordable && (!strict || c == lvlNov);
    TXTForm::FormStr(costTxt, static_cast<double>(price));
  } else {
    Put(costTxt, "MAX");
    if (byBttn) byBttn->interactable = false;
  }
  // Runs last and for both outcomes, because a blocked cell hides the button whatever its
  // interactable state is.
  CheckBlockedStatus();
}

void infoResearchCard::AppointData(const std::vector<float>& costArray, int lvlNov, const std::vector<float>&) {
  AppointPlain(costArray, lvlNov, false);
}
void infoResearchCard::AppointData_AutoMerge(const std::vector<float>& costArray, int lvlNov, int) {
  AppointPlain(costArray, lvlNov, false);
}
// The overload for int tables is the strict one; MedalPurchase comes here with its vector<int>.
// Changing an increment table's element type would therefore change how the button behaves.
void infoResearchCard::AppointData(const std::vector<float>& costArray, int lvlNov, const std::vector<int>&) {
  AppointPlain(costArray, lvlNov, true);
}
void infoResearchCard::AppointData(const std::vector<float>& costArray, int lvlNov, const std::vector<int16_t>&) {
  AppointPlain(costArray, lvlNov, false);
}
void infoResearchCard::AppointData_OneGex(const std::vector<float>& costArray, int lvlNov, float) {
  AppointPlain(costArray, lvlNov, false);
}

// Called on changes of knowledge while the card is open. It repeats the price test with costArr
// and touches just the button, not the texts; with no cell, no table or a finished cell the button
// goes dark.
void infoResearchCard::CheckPuschase() {
  const SlotReserch* cell = SlotReserch::slotReserch;
  const MnPr* mn = Mn();
  if (!byBttn) return;
  if (!cell || !mn || !costArr || cell->curent_lvl >= cell->max_lvl || cell->curent_lvl < 0 ||
      static_cast<size_t>(cell->curent_lvl) >= costArr->size()) {
    byBttn->interactable = false;
    return;
  }
  byBttn->interactable = mn->knowledge >= (*costArr)[static_cast<size_t>(cell->curent_lvl)];
}

// Button and notice exclude each other: a blocked cell shows the notice in place of the button.
// Without a cell the button's object stays visible, and AppointPlain has already darkened it.
void infoResearchCard::CheckBlockedStatus() {
  const SlotReserch* cell = SlotReserch::slotReserch;
  const bool blocked = cell && cell->IsBlocked();
  if (byBttn && byBttn->gameObject()) byBttn->gameObject()->SetActive(!blocked);
  if (noAccessToResearch) noAccessToResearch->SetActive(blocked);
}

// ---- buying ---------------------------------------------------------------------------------

void infoResearchCard::Researh() {
  // One button serves the whole tree; the selected cell's branch number picks the handler.
  // kLevels, AppointBranch, RowOf, NowText and NextText use the same numbers, so a new branch has
  // to be added to each of them that concerns it.
  const SlotReserch* cell = SlotReserch::slotReserch;
  if (!cell) return;
  switch (cell->branch) {
    case 0: Research_AntimaterMining(); break;
    case 1: Research_AntimaterOffline(); break;
    case 2: Research_AutoMerge(); break;
    case 3: Research_MoreKnowledge(); break;
    case 4: Research_OfflineKnowledge(); break;
    case 5: Research_SlotUp(); break;
    case 6: Research_Reactor(); break;
    case 7: Research_Neitrino(); break;
    case 8: Research_StudySpeed(); break;
    case 9: Research_OpenCarriage(); break;
    case 10: Research_AntimaterVolumeCollider(); break;
    case 11: Research_ParticleCollider(); break;
    case 12: Research_FirstMedal(); break;
    case 13: Research_SecondMedal(); break;
    case 14: Research_ThirdMedal(); break;
    case 15: Research_FourthMedal(); break;
    case 16: Research_MaxExzo(); break;
    case 17: Research_CompLine_Profit(); break;
    case 18: Research_CompLine_Prestige(); break;
    case 19: Research_CompLine_Offline(); break;
    case 20: Research_DiscStartGen(); break;
    case 21: Research_MoreFragments(); break;
    case 22: Research_MoreDrawings(); break;
    default: break;
  }
  if (SoundsManager::instance) SoundsManager::instance->Play("upparams");
  if (reserchEffect && byBttn && byBttn->gameObject()) {
    // The copy is a child of the button and takes over placement and look, while the template
    // itself stays as it is and can serve the next press.
    Engine::GameObject* copy = scene().CreateObject(reserchEffect->name, byBttn->gameObject());
    copy->transform = reserchEffect->transform;
    copy->rect = reserchEffect->rect;
    if (const Engine::Image* look = reserchEffect->GetComponent<Engine::Image>()) {
      Engine::Image* shown = copy->AddComponent<Engine::Image>();
      shown->sprite = look->sprite;
      shown->color = look->color;
      // Without this the flash would lie over the button and catch the presses meant for it.
      shown->raycastTarget = false;
    }
    // A flash at the button: gone once it has been seen.
    scene().Destroy(copy, kEffectLifetime);
  }
  // Read after the handler, so the counter shows the level the purchase left.
  const SlotReserch* now = SlotReserch::slotReserch;
  if (now)
    Put(blockResearchTxt, std::to_string(now->block_lvl + 1) + " (" + std::to_string(now->curent_lvl) + "/" +
                              std::to_string(now->max_lvl) + ")");
}

// Pays for one level and raises it, or returns false with nothing changed. level is a reference
// into the research data: at level 4 it charges cost[4] and leaves 5, so handlers read the new
// level afterwards. A true result also proves that Hub() and its mnPr exist, and the handlers use
// both without checking again. It has to come before the values they compute, as those depend on
// the raised level.
bool infoResearchCard::Buy(const std::vector<float>& cost, int& level, int levels) {
  LnObj* hub = Hub();
  MnPr* mn = Mn();
  const SlotReserch* cell = SlotReserch::slotReserch;
  if (!hub || !mn) return false;
  // The button is offered only below the cell's end; a call past it changes nothing.
  if (level < 0 || level >= levels || static_cast<size_t>(level) >= cost.size()) return false;
  // A cell covers the branch up to its max_lvl, so a purchase through a cell already passed is
  // refused even when the branch itself goes on.
  if (cell && level >= cell->max_lvl) return false;
  const float price = cost[static_cast<size_t>(level)];
  if (mn->knowledge < price) return false;
  hub->Know_Inc(-price);
  ++level;
  return true;
}

// For branches with a row in the tree: the row gets the cell and the new branch level. Without a
// tree the cell is told directly; with a tree but no row for the branch nothing happens.
void infoResearchCard::ChangeRow(int branch, int level) {
  ResearchPanel* tree = Tree();
  if (!tree) {
    if (SlotReserch::slotReserch) SlotReserch::slotReserch->ChahgeLvl(level);
    return;
  }
  if (BlockResearch* row = RowOf(*tree, branch)) row->ChangeLvl(SlotReserch::slotReserch, level);
}

// For branches without a row. NextText reads curent_lvl from this cell, so handlers call it before
// WriteNext.
void infoResearchCard::ChangeCell(int level) {
  if (SlotReserch::slotReserch) SlotReserch::slotReserch->ChahgeLvl(level);
}

void infoResearchCard::TreeMarks() {
  if (ResearchPanel* tree = Tree()) tree->CheckPuschase();
}

void infoResearchCard::WriteNow(int branch) { Put(valueNowTxt, NowText(branch)); }
// The preview has two kinds. Branches whose NextText reads the tier keep the same preview through
// a purchase, so their handlers call WriteNow alone; branches whose NextText reads the cell's
// level also call WriteNext, and do so after the cell was updated.
void infoResearchCard::WriteNext(int branch) { Put(bonusValueText, NextText(branch)); }

// The handlers share a pattern: Buy, store or recalculate the bonus, move the cell or row, refresh
// the tree's marks, then price and texts. Here the table entry at the new level replaces the old
// value, so it is a total and not an increment. The speed is recalculated just when the hub's
// cardBonus and infoTxt are there.
void infoResearchCard::Research_AntimaterMining() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->antimaterMinnig_Cost_Arr, r->antimaterMining_lvl, kLevels[0])) return;
  LnObj& hub = *Hub();
  hub.mnPr->antimatterSpeed_Research = DataBaseResearh::At(r->antimaterMining_Inc_Arr, r->antimaterMining_lvl, "antimatter mining");
  if (hub.cardBonus && hub.infoTxt) hub.Antimater_Speed();
  ChangeRow(0, r->antimaterMining_lvl);
  TreeMarks();
  AppointData(r->antimaterMinnig_Cost_Arr, r->antimaterMining_lvl, r->antimaterMining_Inc_Arr);
  WriteNow(0);
}

void infoResearchCard::Research_AntimaterOffline() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->antimaterOfline_Cost_Arr, r->antimaterOffline_lvl, kLevels[1])) return;
  // The table holds what research adds to a base of 0.15: an entry of 0.10 gives 0.25.
  Hub()->mnPr->antimatterOffline =
      DataBaseResearh::At(r->antimaterOffline_Inc_Arr, r->antimaterOffline_lvl, "offline antimatter") + 0.15f;
  ChangeRow(1, r->antimaterOffline_lvl);
  TreeMarks();
  AppointData(r->antimaterOfline_Cost_Arr, r->antimaterOffline_lvl, r->antimaterOffline_Inc_Arr);
  WriteNow(1);
}

void infoResearchCard::Research_AutoMerge() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->autoMerges_Cost_Arr, r->autoMerges_lvl, kLevels[2])) return;
  LnObj& hub = *Hub();
  // Adds a fixed step on each purchase instead of reading a total from a table, so running it
  // without a purchase would inflate the value.
  hub.mnPr->autoMerging += r->autoMerges_Inc_Arr;
  if (hub.infoTxt) TXTForm::FormStr(hub.infoTxt->autoMergingTxt, static_cast<double>(hub.mnPr->autoMerging));
  ChangeCell(r->autoMerges_lvl);
  TreeMarks();
  AppointData_AutoMerge(r->autoMerges_Cost_Arr, r->autoMerges_lvl, r->autoMerges_Inc_Arr);
  WriteNext(2);
  WriteNow(2);
}

void infoResearchCard::Research_MoreKnowledge() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->moreKnowledge_Cost_Arr, r->moreKnowledge_lvl, kLevels[3])) return;
  // The lab's turn comes before WriteNow, which prints know_Univer_Bonus. The same field enters
  // the gain of a study in UniversSlots.
  if (DataBaseSciens* lab = Lab()) lab->KnowUniverBonus();
  ChangeRow(3, r->moreKnowledge_lvl);
  TreeMarks();
  AppointData(r->moreKnowledge_Cost_Arr, r->moreKnowledge_lvl, r->moreKnowledge_Inc_Arr);
  WriteNow(3);
}

void infoResearchCard::Research_OfflineKnowledge() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->offlineKnowledge_Cost_Arr, r->offlineKnowledge_lvl, kLevels[4])) return;
  // A total like offline antimatter, but without an added base.
  Hub()->mnPr->knowledgeOffline =
      DataBaseResearh::At(r->offlineKnowledge_Inc_Arr, r->offlineKnowledge_lvl, "offline knowledge");
  ChangeRow(4, r->offlineKnowledge_lvl);
  TreeMarks();
  AppointData(r->offlineKnowledge_Cost_Arr, r->offlineKnowledge_lvl, r->offlineKnowledge_Inc_Arr);
  WriteNow(4);
}

void infoResearchCard::Research_SlotUp() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->slotUp_Cost_Arr, r->slotUp_lvl, kLevels[5])) return;
  // Adds a single entry, the one at the level before the purchase: going from 3 to 4 adds entry 3,
  // the same one NextText announced while the cell stood at 3.
  Hub()->mnPr->moneySpeed_SlotBonus += DataBaseResearh::At(r->slotUp_Inc_Arr, r->slotUp_lvl - 1, "slot-up");
  ChangeCell(r->slotUp_lvl);
  // The tree's marks follow when the card closes (with the atoms' profits) or at the next tick.
  AppointData(r->slotUp_Cost_Arr, r->slotUp_lvl, r->slotUp_Inc_Arr);
  WriteNext(5);
  WriteNow(5);
}

void infoResearchCard::Research_Reactor() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->reactor_Cost_Arr, r->reactor_lvl, kLevels[6])) return;
  LnObj& hub = *Hub();
  // The atoms' profits and the text of the rod bonus are left for CalcDefferedBonus, which renews
  // them when the card closes.
  if (hub.cardBonus) hub.ReactorEczoPower();
  ChangeRow(6, r->reactor_lvl);
  TreeMarks();
  AppointData(r->reactor_Cost_Arr, r->reactor_lvl, r->reactor_Inc_Arr);
  WriteNow(6);
}

void infoResearchCard::Research_Neitrino() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->neitrino_Cost_Arr, r->neitrino_lvl, kLevels[7])) return;
  LnObj& hub = *Hub();
  hub.mnPr->neitrinoBonus_Research = DataBaseResearh::At(r->neitrino_Inc_Arr, r->neitrino_lvl, "neutrino");
  // The total multiplier is recalculated after the research share is stored, and just when both
  // computerLinePr and cardBonus exist.
  if (hub.computerLinePr && hub.cardBonus) hub.TotatNeitrino_MultiplierBonus();
  ChangeRow(7, r->neitrino_lvl);
  TreeMarks();
  AppointData(r->neitrino_Cost_Arr, r->neitrino_lvl, r->neitrino_Inc_Arr);
  WriteNow(7);
}

void infoResearchCard::Research_StudySpeed() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->studySpeed_Cost_Arr, r->studySpeed_lvl, kLevels[8])) return;
  // Stored before the lab recalculates its times, so the recalculation runs with the new
  // percentage.
  Hub()->mnPr->studySpeed_Research =
      static_cast<float>(DataBaseResearh::At(r->studySpeed_Inc_Arr, r->studySpeed_lvl, "study speed"));
  if (DataBaseSciens* lab = Lab()) lab->TimeArrayRecalculation();
  ChangeRow(8, r->studySpeed_lvl);
  TreeMarks();
  AppointData(r->studySpeed_Cost_Arr, r->studySpeed_lvl, r->studySpeed_Inc_Arr);
  WriteNow(8);
}

void infoResearchCard::Research_OpenCarriage() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->carriage_Cost_Arr, r->carriage_lvl, kLevels[9])) return;
  r->ShowCarriages();
  // The cell has its own call for carriages in place of the usual level change. It comes before
  // WriteNext, which reads the cell's level.
  if (SlotReserch::slotReserch) SlotReserch::slotReserch->ChahgeLvl_Carriagew(r->carriage_lvl);
  TreeMarks();
  AppointData(r->carriage_Cost_Arr, r->carriage_lvl, r->carriage_Inc_Arr);
  WriteNext(9);
  WriteNow(9);
}

void infoResearchCard::Research_AntimaterVolumeCollider() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->antimaterCollider_Cost_Arr, r->antimaterCollider_lvl, kLevels[10])) return;
  if (DataBaseCollider* collider = Collider()) collider->CalcVolumeN13();
  ChangeRow(10, r->antimaterCollider_lvl);
  TreeMarks();
  AppointData(r->antimaterCollider_Cost_Arr, r->antimaterCollider_lvl, r->antimaterCollider_Inc_Arr);
  WriteNow(10);
}

void infoResearchCard::Research_ParticleCollider() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->particleQuaColl_Cost_Arr, r->particleQuaColl_lvl, kLevels[11])) return;
  // The table gives the extra over 5: an entry of 3 makes 8. The sum is an int narrowed to
  // int16_t, so table values have to stay within that range.
  if (DataBaseCollider* collider = Collider())
    collider->oneGoAntimater = static_cast<int16_t>(
        DataBaseResearh::At(r->particleQuaColl_Inc_Arr, r->particleQuaColl_lvl, "particles per shot") + 5);
  ChangeRow(11, r->particleQuaColl_lvl);
  TreeMarks();
  AppointData(r->particleQuaColl_Cost_Arr, r->particleQuaColl_lvl, r->particleQuaColl_Inc_Arr);
  WriteNow(11);
}

// Shared by the four medal branches. level and reduction are references into DataBaseResearh and
// DataMedals, and reduction grows by the entry at the old level: from 1 to 2 it adds entry 1. Both
// timer updates come after that sum. branch selects the level limit and the texts, so it has to
// match the tables passed in.
void infoResearchCard::MedalPurchase(int& level, const std::vector<float>& cost, const std::vector<int>& inc,
                                     int& reduction, int branch) {
  if (!Buy(cost, level, kLevels[branch])) return;
  reduction += DataBaseResearh::At(inc, level - 1, "medal");
  if (DataMedals* medals = Medals()) medals->TimersChange();
  if (Hub()->medalManag) Hub()->medalManag->TimerChange();
  ChangeCell(level);
  TreeMarks();
  AppointData(cost, level, inc);
  WriteNext(branch);
  WriteNow(branch);
}

void infoResearchCard::Research_FirstMedal() {
  DataBaseResearh* r = Research();
  DataMedals* m = Medals();
  // Both objects are required before the purchase starts, so no knowledge is spent when the medal
  // data is not there; the other three medals do the same.
  if (r && m) MedalPurchase(r->firstMedal_lvl, r->firstMedal_Cost_Arr, r->firstMedal_Inc_Arr, m->speedBust_firstM, 12);
}
void infoResearchCard::Research_SecondMedal() {
  DataBaseResearh* r = Research();
  DataMedals* m = Medals();
  if (r && m)
    MedalPurchase(r->secondMedal_lvl, r->secondMedal_Cost_Arr, r->secondMedal_Inc_Arr, m->speedBust_secondM, 13);
}
void infoResearchCard::Research_ThirdMedal() {
  DataBaseResearh* r = Research();
  DataMedals* m = Medals();
  if (r && m) MedalPurchase(r->thirdMedal_lvl, r->thirdMedal_Cost_Arr, r->thirdMedal_Inc_Arr, m->speedBust_thirdM, 14);
}
void infoResearchCard::Research_FourthMedal() {
  DataBaseResearh* r = Research();
  DataMedals* m = Medals();
  if (r && m)
    MedalPurchase(r->fourthMedal_lvl, r->fourthMedal_Cost_Arr, r->fourthMedal_Inc_Arr, m->speedBust_fourthM, 15);
}

void infoResearchCard::Research_MaxExzo() {
  DataBaseResearh* r = Research();
  if (!r) return;
  // costArr is the table the shown price came from, so the same table is charged; the branch's own
  // steps in when it is null. AppointData below uses the same reference, which keeps the next
  // price in line.
  const std::vector<float>& cost = costArr ? *costArr : r->reactorEcxo_Cost_Arr;
  if (!Buy(cost, r->reactorEcxo_lvl, kLevels[16])) return;
  // The entry is the new maximum itself, not a raise of it.
  r->maxExzoInReactor = DataBaseResearh::At(r->reactorEcxo_Inc_Arr, r->reactorEcxo_lvl, "rod maximum");
  ChangeCell(r->reactorEcxo_lvl);
  TreeMarks();
  AppointData(cost, r->reactorEcxo_lvl, r->reactorEcxo_Inc_Arr);
  WriteNext(16);
  WriteNow(16);
}

void infoResearchCard::Research_CompLine_Profit() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->compLine_Profit_Cost_Arr, r->compLine_Profit_lvl, kLevels[17])) return;
  // Just the research factor is recalculated here; the remaining work on the lines follows in
  // CalcDefferedBonus when the card closes.
  if (ComputerLineProgress* comp = Hub()->computerLinePr) comp->Calc_ProfitResearchBonus();
  TreeMarks();
  ChangeRow(17, r->compLine_Profit_lvl);
  AppointData(r->compLine_Profit_Cost_Arr, r->compLine_Profit_lvl, r->compLine_Profit_Inc_Arr);
  WriteNow(17);
}

void infoResearchCard::Research_CompLine_Prestige() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->compLine_Prestige_Cost_Arr, r->compLine_Prestige_lvl, kLevels[18])) return;
  if (ComputerLineProgress* comp = Hub()->computerLinePr) {
    // The research factor comes first, so that the prestige calculated next runs with the new one.
    comp->Calc_PrestigeResearchBonus();
    // Through the data centre's screen, so its prestige button shows the new value.
    if (Hub()->allLines) {
      Hub()->allLines->CalcPrestige();
    } else {
      comp->CalcPrestige();
    }
  }
  TreeMarks();
  ChangeRow(18, r->compLine_Prestige_lvl);
  AppointData(r->compLine_Prestige_Cost_Arr, r->compLine_Prestige_lvl, r->compLine_Prestige_Inc_Arr);
  WriteNow(18);
}

void infoResearchCard::Research_CompLine_Offline() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->compLine_Offline_Cost_Arr, r->compLine_Offline_lvl, kLevels[19])) return;
  // Stored as a fraction, which NowText multiplies by 100: 0.25 reads + 25 %.
  if (ComputerLineProgress* comp = Hub()->computerLinePr)
    comp->flops_offline = DataBaseResearh::At(r->compLine_Offline_Inc_Arr, r->compLine_Offline_lvl, "offline flops");
  TreeMarks();
  ChangeRow(19, r->compLine_Offline_lvl);
  AppointData(r->compLine_Offline_Cost_Arr, r->compLine_Offline_lvl, r->compLine_Offline_Inc_Arr);
  WriteNow(19);
}

void infoResearchCard::Research_DiscStartGen() {
  DataBaseResearh* r = Research();
  if (!r || !Buy(r->disc_StartGeneratorCard_Cost_Arr, r->disc_StartGeneratorCard_lvl, kLevels[20])) return;
  if (CardProgress* cards = Hub()->cardProgress) cards->CalcDiscount_StartGen();
  TreeMarks();
  ChangeRow(20, r->disc_StartGeneratorCard_lvl);
  AppointData(r->disc_StartGeneratorCard_Cost_Arr, r->disc_StartGeneratorCard_lvl,
              r->disc_StartGeneratorCard_Inc_Arr);
  WriteNow(20);
}

void infoResearchCard::Research_MoreFragments() {
  DataBaseResearh* r = Research();
  if (!r) return;
  const std::vector<float>& cost = costArr ? *costArr : r->more_fragments_Cost_Arr;
  if (!Buy(cost, r->more_fragments_lvl, kLevels[21])) return;
  if (CardProgress* cards = Hub()->cardProgress) cards->CalcPointForDestroyCard();
  ChangeCell(r->more_fragments_lvl);
  TreeMarks();
  AppointData_OneGex(cost, r->more_fragments_lvl, r->more_fragments_Inc);
  WriteNext(21);
  WriteNow(21);
}

void infoResearchCard::Research_MoreDrawings() {
  DataBaseResearh* r = Research();
  if (!r) return;
  const std::vector<float>& cost = costArr ? *costArr : r->more_Drawing_Cost_Arr;
  if (!Buy(cost, r->more_Drawing_lvl, kLevels[22])) return;
  // Runs with the raised level and before WriteNow, which prints box_FiveLvl from the same object.
  if (CardProgress* cards = Hub()->cardProgress) cards->DrawingBox();
  ChangeCell(r->more_Drawing_lvl);
  TreeMarks();
  AppointData_OneGex(cost, r->more_Drawing_lvl, static_cast<float>(r->more_Drawing_Inc));
  WriteNext(22);
  WriteNow(22);
}

// ---- deferred recalculation -----------------------------------------------------------------

void infoResearchCard::CalcDefferedBonus() {
  // Finishes what some handlers leave open, once per closing of the card instead of once per
  // purchase. It goes by the selected branch, whether or not anything was bought, so a repeated
  // run has to give the same result. Branches not listed need nothing here.
  const SlotReserch* cell = SlotReserch::slotReserch;
  LnObj* hub = Hub();
  if (!cell || !hub || !hub->mnPr) return;
  MnPr& mn = *hub->mnPr;
  switch (cell->branch) {
    case 5: {
      Engine::Debug::Log("Данные слота");
      if (hub->allSlots) {
        // Profits first, then the slots are filled with the research level, 0 when the research
        // data is not there. The tree's marks are refreshed here because Research_SlotUp leaves
        // them out.
        Calc::AppointNewProfit_Atoms(hub->allSlots->atoms);
        const DataBaseResearh* r = Research();
        hub->allSlots->FillingSlot(r ? r->slotUp_lvl : 0);
      }
      TreeMarks();
      break;
    }
    case 6: {
      Engine::Debug::Log("Пересчитываем данные реактора");
      if (hub->cardBonus) hub->ReactorEczoPower();
      if (Achivement* ach = hub->achivement; ach && !ach->reactorMultArr.empty()) {
        const int step = ach->ReactorMult_Lvl();
        ach->ManageAchiveBlock(ach->reactorMultiplierGameBlock, mn.rodsBonus,
                               ach->reactorMultArr[static_cast<size_t>(step)]);
      }
      if (hub->allSlotsReactorMerge) mn.rodsBonus = Calc::RodsBonus(hub->allSlotsReactorMerge->uraniumRods);
      if (hub->allSlots) Calc::AppointNewProfit_Atoms(hub->allSlots->atoms);
      if (hub->infoTxt) TXTForm::FormStr(hub->infoTxt->rodBonusTxt, mn.rodsBonus);
      break;
    }
    case 17:
      Engine::Debug::Log("Пересчитываем данные профита линий в дата центре");
      if (hub->computerLinePr) hub->computerLinePr->CalcAllBefereUpFcoinsBonus();
      break;
    default: break;
  }
}

// ---- texts ----------------------------------------------------------------------------------

std::string infoResearchCard::NowText(int branch) const {
  // The bonus in force. Several branches print fields of the objects that apply the bonus, so
  // handlers store or recalculate before they call WriteNow. Without research data, hub or MnPr
  // the result is empty and the field goes blank.
  const DataBaseResearh* r = Research();
  const LnObj* hub = Hub();
  const MnPr* mn = Mn();
  if (!r || !hub || !mn) return {};
  const DataMedals* medals = Medals();
  // Takes a pointer to member so that one lambda serves the four reductions; 0% stands when there
  // is no medal data.
  const auto medal = [&](int DataMedals::*field) { return medals ? std::to_string(medals->*field) + "%" : "0%"; };
  switch (branch) {
    case 0: {
      // FormStrFloat writes into a Text, so a local one catches the result and just its string is
      // used.
      Engine::Text scratch;
      TXTForm::FormStrFloat(&scratch, static_cast<double>(mn->antimatterSpeed_Research), '+', " /sec");
      return scratch.text;
    }
    case 1: return Fixed(mn->antimatterOffline, 2) + " %";
    case 2: return std::to_string(mn->autoMerging);
    case 3: return std::to_string(Lab() ? Lab()->know_Univer_Bonus : 0);
    case 4: return Fixed(mn->knowledgeOffline, 2) + " % ";
    case 5: return General(mn->moneySpeed_SlotBonus) + " %";
    case 6: return General(mn->rodsBonus_Research * 100) + " %";
    case 7: return FloatText(mn->neitrinoBonus_Research) + " %";
    case 8: return FloatText(mn->studySpeed_Research) + " %";
    // The count starts at one carriage: level 0 reads 1, level 2 reads 3.
    case 9: return std::to_string(r->carriage_lvl + 1);
    case 10: return FloatText(Collider() ? Collider()->volume_N13 : 0.0f);
    case 11: return std::to_string(Collider() ? Collider()->oneGoAntimater : 0);
    case 12: return medal(&DataMedals::speedBust_firstM);
    case 13: return medal(&DataMedals::speedBust_secondM);
    case 14: return medal(&DataMedals::speedBust_thirdM);
    case 15: return medal(&DataMedals::speedBust_fourthM);
    case 16: return "Max Lvl : " + std::to_string(r->maxExzoInReactor);
    case 17: {
      // The factor is turned into a gain: 1.25 becomes + 25 %, and a factor of 1 becomes + 0 %.
      const float v = hub->computerLinePr ? (hub->computerLinePr->profitResearchBonus - 1.0f) * 100.0f : 0.0f;
      return "+ " + Fixed(v, 0) + " %";
    }
    case 18: {
      const float v = hub->computerLinePr ? (hub->computerLinePr->prestigeResearchBonus - 1.0f) * 100.0f : 0.0f;
      return "+ " + Fixed(v, 0) + " %";
    }
    case 19: {
      const float v = hub->computerLinePr ? hub->computerLinePr->flops_offline * 100.0f : 0.0f;
      return "+ " + Fixed(v, 0) + " %";
    }
    case 20: return "/ " + Fixed(hub->cardProgress ? hub->cardProgress->discount_StartGenAntimater : 1.0f, 2);
    case 21: {
      // A step of 0.05 at level 3 reads + 15.0 %.
      const float v = r->more_fragments_Inc * static_cast<float>(r->more_fragments_lvl) * 100.0f;
      return "+ " + Fixed(v, 1) + " %";
    }
    case 22: return "+ " + std::to_string(hub->cardProgress ? hub->cardProgress->box_FiveLvl : 0);
    default: return {};
  }
}

std::string infoResearchCard::NextText(int branch) const {
  const DataBaseResearh* r = Research();
  const SlotReserch* cell = SlotReserch::slotReserch;
  if (!r || !cell) return {};
  // t is the tier of the cell, c its level. Tier entries stay the same over the whole cell, level
  // entries change with each purchase, and more turns false once the cell is full.
  const int t = cell->block_lvl;
  const int c = cell->curent_lvl;
  const bool more = c < cell->max_lvl;
  const auto perLevel = [&](const std::vector<int>& inc) {
    // Entry c is the one the next purchase adds, as MedalPurchase reads level - 1 after the raise.
    return more ? "+ " + std::to_string(DataBaseResearh::At(inc, c, "next level")) + " %" : std::string("MAX");
  };
  switch (branch) {
    case 0: return "+ " + Fixed(TierEntry(r->antimaterMining_BlockIcn, t), 2) + " /sec";
    case 1: return "+ " + Fixed(TierEntry(r->antimaterOffline_BlockIcn, t), 2) + " %";
    case 2: return more ? "+ " + std::to_string(r->autoMerges_Inc_Arr) : "MAX";
    case 3: return "+ " + std::to_string(TierEntry(r->moreKnowledge_BlockIcn, t));
    case 4: return "+ " + FloatText(TierEntry(r->offlineKnowledge_BlockIcn, t)) + " %";
    case 5:
      // The end is the length of the table here, not the cell's max_lvl.
      return c < static_cast<int>(r->slotUp_Inc_Arr.size())
                 ? "+ " + std::to_string(DataBaseResearh::At(r->slotUp_Inc_Arr, c, "slot-up")) + " %"
                 : "MAX";
    case 6: return "+ " + FloatText(TierEntry(r->reactor_BlockIcn, t)) + " %";
    case 7: return "+ " + FloatText(TierEntry(r->neitrino_BlockIcn, t)) + " %";
    case 8: return "+ " + std::to_string(TierEntry(r->studySpeed_BlockIcn, t)) + " %";
    case 9:
      // The last step shows a fixed +1: with a max_lvl of 9, level 7 reads entry 7 and level 8
      // reads +1.
      return c + 1 < cell->max_lvl ? "+ " + std::to_string(DataBaseResearh::At(r->carriage_Inc_Arr, c, "carriage"))
                                   : "+1";
    case 10: return "+ " + std::to_string(TierEntry(r->antimaterCollide_BlockIcn, t));
    case 11: return "+ " + std::to_string(TierEntry(r->particleQuaColl_BlockIcn, t));
    case 12: return perLevel(r->firstMedal_Inc_Arr);
    case 13: return perLevel(r->secondMedal_Inc_Arr);
    case 14: return perLevel(r->thirdMedal_Inc_Arr);
    case 15: return perLevel(r->fourthMedal_Inc_Arr);
    case 16: return more ? "+ " + std::to_string(r->reactorEcxo_ChangeToOneLvl) : "MAX";
    case 17: return "+ " + FloatText(TierEntry(r->compLine_Profit_BlockIcn, t)) + " %";
    case 18: return "+ " + FloatText(TierEntry(r->compLine_Prestige_BlockIcn, t)) + " %";
    // This table holds fractions: 0.5 reads + 50 %, while the profit and prestige entries above
    // are printed as stored.
    case 19: return "+ " + FloatText(TierEntry(r->compLine_Offline_BlockIcn, t) * 100.0f) + " %";
    case 20: return "+ " + FloatText(TierEntry(r->disc_StartGeneratorCard_BlockIcn, t));
    case 21: return more ? "+ " + Fixed(r->more_fragments_Inc * 100.0f, 1) + " %" : "MAX";
    case 22: return more ? "+ " + std::to_string(r->more_Drawing_Inc) : "MAX";
    default: return {};
  }
}
