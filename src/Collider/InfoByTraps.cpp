/*
 * Drives the panel that opens closed traps: the chosen one for neutrinos and knowledge, or all the
 * remaining ones for quants. The price of a single trap depends on how many are open, not on which
 * one is chosen. Both ways open the trap, add one to the shared count and then have the hub
 * recalculate its collider multiplier. The count and the traps must move together, since the
 * prices and the quant total are read from the count.
 */
#include "Collider/InfoByTraps.h"

#include <cstddef>
#include <vector>

#include "Atoms/FieldSound.h"
#include "Collider/AllTraps.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/Trap.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return LnObj::sin ? LnObj::sin->dataBaseCollider : nullptr;
}

OpenCloseCollider* Switchboard() {
  if (OpenCloseCollider::instance) return OpenCloseCollider::instance;
  return LnObj::sin ? LnObj::sin->openCloseCollider : nullptr;
}

// The prices of opening the next trap; false once every trap is open.
bool NextPrices(const DataBaseCollider& c, float& neutrinos, float& knowledge) {
  if (c.allOpenTraps < 0) return false;
  // Three open traps read entry 3, which is 225000 neutrinos and 2500000 knowledge. Sixteen open
  // traps run past the 16 entries, which ends the sale.
  const auto i = static_cast<size_t>(c.allOpenTraps);
  if (i >= c.costRestoreTrap_Netitrino.size() || i >= c.costRestoreTrap_Knowledge.size()) return false;
  neutrinos = c.costRestoreTrap_Netitrino[i];
  knowledge = c.costRestoreTrap_Knowledge[i];
  return true;
}

bool Affordable(const MnPr& mn, float neutrinos, float knowledge) {
  return mn.prestigeScore >= neutrinos && mn.knowledge >= knowledge;
}

// The caller must already know that the hub exists and that the trap is closed; neither is tested
// here.
void OpenOne(DataBaseCollider& c, Trap& trap) {
  trap.RestoreTrap();
  c.allOpenTraps += 1;
  LnObj::sin->CalcMultiplierCollider();
}

}  // namespace

void InfoByTraps::OnEnable() {
  openOneCost_Quant = 50;
  const DataBaseCollider* c = Collider();
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!c || !mn) return;
  float neutrinos = 0, knowledge = 0;
  // Once every trap is open both prices stay 0, which anyone could afford, so the button needs
  // this flag as well as the balance.
  const bool priced = NextPrices(*c, neutrinos, knowledge);
  if (restoreTrap) restoreTrap->interactable = priced && Affordable(*mn, neutrinos, knowledge);
  TXTForm::FormStr(costNeitrinoTxt, static_cast<double>(neutrinos));
  TXTForm::FormStr(costKnowledgeTxt, static_cast<double>(knowledge));
  CheckCostAllTraps();
}

void InfoByTraps::CheckCostAllTraps() {
  const DataBaseCollider* c = Collider();
  if (!c) return;
  // Each closed trap adds 50 quants, so five closed ones cost 250. The stored total is what
  // OpenAllTraps later charges, so it has to be refreshed whenever the count changes while the
  // panel is in use.
  openAllCost_Quant = 50 * (trapCount - c->allOpenTraps);
  if (openAllCostText) openAllCostText->text = std::to_string(openAllCost_Quant);
}

void InfoByTraps::RestoreTrap() {
  DataBaseCollider* c = Collider();
  LnObj* hub = LnObj::sin;
  Trap* trap = Trap::trap_Choose;
  // An open trap is never opened twice: the count of open traps would run ahead of the traps.
  if (!c || !hub || !hub->mnPr || !trap || trap->workedTrap) return;
  float neutrinos = 0, knowledge = 0;
  // Checked again at the press, because the button's state dates from the moment the panel opened.
  // The prices are copied before the count rises; afterwards the lookup would return those of the
  // following trap.
  if (!NextPrices(*c, neutrinos, knowledge) || !Affordable(*hub->mnPr, neutrinos, knowledge)) return;
  hub->Neitrino_Inc(-neutrinos);
  hub->Know_Inc(-knowledge);
  trap->RestoreTrap();
  if (OpenCloseCollider* ocp = Switchboard()) ocp->CloseByTrapsPanel();
  c->allOpenTraps += 1;
  hub->CalcMultiplierCollider();
}

void InfoByTraps::OpenAllTraps() {
  DataBaseCollider* c = Collider();
  LnObj* hub = LnObj::sin;
  if (!c || !hub || !hub->mnPr) return;
  // A shortage opens the shop instead, with no quants taken and no trap opened.
  if (hub->mnPr->quant < openAllCost_Quant) {
    FieldSound::Play("menuopen");
    if (hub->openClosePanels) hub->openClosePanels->OpenShopPanel();
    return;
  }
  hub->IncreaseQuants(-openAllCost_Quant);
  // Paid once for the whole set, then each closed trap is opened and counted singly. Skipping the
  // open ones keeps the count equal to the number of open traps.
  if (hub->allTraps)
    for (Trap* t : hub->allTraps->all_traps)
      if (t && !t->workedTrap) OpenOne(*c, *t);
  if (OpenCloseCollider* ocp = Switchboard()) ocp->CloseByTrapsPanel();
  FireBStats::Collider_OpenAllCells();
}
