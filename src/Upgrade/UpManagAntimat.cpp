/*
 * Draws the antimatter shop: levels, counts and prices come from the UpgForAntimater model on
 * LnObj and effects from MnPr, and each goes to its row block. CheckAllButonsBeforeUp has the
 * model reprice before it sets the buttons and the balance. AppointAllText reprices nothing, so it
 * relies on a CalcAllCost made earlier. The quantity option is a static that the model reads back
 * while pricing, which ties the two classes together. Between OnEnable and OnDisable the panel
 * follows antimeterChange_Event.
 */
#include "Upgrade/UpManagAntimat.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Upgrade/UpAnimaterBlockk.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"

namespace {

UpgForAntimater* Model() { return LnObj::sin ? LnObj::sin->upgForAntimater : nullptr; }

// Drawn only once the start-up has built the tables and the resource state.
bool Ready() {
  const UpgForAntimater* up = Model();
  // A model that is not null proves LnObj::sin is set, so mnPr is read without testing it again.
  // The merge table can speak for the others because StartBlock builds them all in one run.
  return up && LnObj::sin->mnPr && !up->mergeAtomPlusUP_Array.empty();
}

// The last index is the top level, as the last entry is never charged: 5 entries sell levels 0 to
// 3 and stop at level 4. Merge plus and the boost pass their own top instead.
int Top(const std::vector<float>& table) { return static_cast<int>(table.size()) - 1; }

}  // namespace

void UpManagAntimat::Start() {
  upQuaOption = 0;
  AppointAllText(0);
  OptionUp(0);
}

void UpManagAntimat::OnEnable() {
  // Has to come before the texts: it reprices for the current option, and the texts show those
  // counts and prices.
  CheckAllButonsBeforeUp();
  // Effects also follow other features (the cards' neutrino weight): show them as they are now.
  AppointAllText(0);
  EventMaster::antimeterChange_Event.Add(this, &UpManagAntimat::CheckAllButonsBeforeUp);
}

void UpManagAntimat::OnDisable() {
  // Must name the same object and method as the Add in OnEnable, or a hidden panel would go on
  // being called.
  EventMaster::antimeterChange_Event.Remove(this, &UpManagAntimat::CheckAllButonsBeforeUp);
}

void UpManagAntimat::OptionUp(int num) {
  if (num < 0 || num >= optionCount) {
    Engine::Debug::LogError("UpManagAntimat: no quantity option " + std::to_string(num));
    return;
  }
  // Stored before CalcAllCost, which chooses its pricing by this value.
  upQuaOption = num;
  for (size_t i = 0; i < optionsObj.size(); ++i)
    if (optionsObj[i]) optionsObj[i]->SetActive(static_cast<int>(i) == num);
  if (Ready()) Model()->CalcAllCost();
  AppointAllText(0);
  // The superposition row is priced outside the model, so it has to be told of the new option
  // separately.
  if (upForReward) upForReward->Calc_MaxLVL_Cost_BustQuants();
}

void UpManagAntimat::CheckAllButonsBeforeUp() {
  if (!Ready()) return;
  UpgForAntimater& up = *Model();
  up.CalcAllCost();
  if (antimaterBoostBL)
    antimaterBoostBL->AppointBttnStatus(up.antimeterBoostUP_Lv, up.antimatterBust_maxLvl, up.lvltoUP_antimater,
                                        up.costUp_antimater);
  if (plusLvlMergeBL)
    plusLvlMergeBL->AppointBttnStatus(up.mergeAtomPlusUPNew_Lv, up.mergeAtomPlus_MaxLvl, up.lvltoUP_mergeAtom,
                                      up.costUp_mergeAtom);
  if (morePrestigeBL)
    morePrestigeBL->AppointBttnStatus(up.morePreatigeUP_Lv, Top(up.morePreatigeArrayUP_Lv), up.lvltoUP_morePreatige,
                                      up.costUp_morePreatige);
  if (weightPrestigeBL)
    weightPrestigeBL->AppointBttnStatus(up.weightPerstigeUP_Lv, Top(up.weightPerstigeCostArrayUP_Lv),
                                        up.lvltoUP_weightPerstigeUP, up.costUp_weightPerstigeUP);
  if (offlineBL)
    offlineBL->AppointBttnStatus(up.offlineUP_Lv, Top(up.offlineCostArrayUP_Lv), up.lvltoUP_offline,
                                 up.costUp_offline);
  TXTForm::FormStrFloat1(scoreTXT, static_cast<double>(LnObj::sin->mnPr->antimatterScore));
}

// The numbers 1 to 5 are the ones the purchase methods hand to AfterPurchase, so both sides must
// change together. A number outside 0 to 5 draws nothing.
void UpManagAntimat::AppointAllText(int numberUpsLine) {
  if (!Ready()) return;
  const UpgForAntimater& up = *Model();
  const MnPr& mn = *LnObj::sin->mnPr;
  const bool all = numberUpsLine == 0;
  if ((all || numberUpsLine == 1) && antimaterBoostBL)
    antimaterBoostBL->AppointValText_Superconductivity(up.antimeterBoostUP_Lv, up.antimatterBust_maxLvl,
                                                       mn.bustForAntimaterUps, up.lvltoUP_antimater,
                                                       up.costUp_antimater);
  if ((all || numberUpsLine == 2) && plusLvlMergeBL)
    plusLvlMergeBL->AppointValueText_MergePlus(up.mergeAtomPlusUPNew_Lv, up.mergeAtomPlus_MaxLvl,
                                               mn.chanceMergeLvlPlus, up.lvltoUP_mergeAtom, up.costUp_mergeAtom);
  if ((all || numberUpsLine == 3) && morePrestigeBL)
    morePrestigeBL->Appoint_Others(up.morePreatigeUP_Lv, Top(up.morePreatigeArrayUP_Lv), mn.prestigeIncrease, "%",
                                   up.lvltoUP_morePreatige, up.costUp_morePreatige);
  if ((all || numberUpsLine == 4) && weightPrestigeBL)
    weightPrestigeBL->Appoint_Others(up.weightPerstigeUP_Lv, Top(up.weightPerstigeCostArrayUP_Lv),
                                     mn.weightprestigeIncrease, "%", up.lvltoUP_weightPerstigeUP,
                                     up.costUp_weightPerstigeUP);
  if ((all || numberUpsLine == 5) && offlineBL)
    offlineBL->Appoint_Others(up.offlineUP_Lv, Top(up.offlineCostArrayUP_Lv), mn.offlineTime, "min",
                              up.lvltoUP_offline, up.costUp_offline);
}
