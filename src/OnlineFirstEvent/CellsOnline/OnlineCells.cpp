/*
 * Draws one cell of the block: its value and atom texts, its on state, the shot effects, the
 * background colour and the row of level pips. The methods are independent setters called from
 * outside, and most skip widgets that are not set. The on state is also kept in isCell_On, from
 * which OnEnable restores the animator.
 */
#include "OnlineFirstEvent/CellsOnline/OnlineCells.h"

#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Media/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"

void OnlineCells::Appoint_Text(float num) { TXTForm::FormStrFloat(valueTxt, static_cast<double>(num)); }

void OnlineCells::Appoint_Text() {
  if (valueTxt) valueTxt->text.clear();
}

void OnlineCells::Appoint_AtomDatas_Text(float minValue, float maxValue) {
  // Both numbers are clamped because they index tables; a numCell past the end reads the last
  // cell's atom count.
  const int idx = std::clamp(numCell, 0, BlockCells::allCells_qua - 1);
  const int32_t n = BlockCells::atomsInOneCell[static_cast<std::size_t>(idx)];
  const int lvl = std::clamp(BlockCells::blockLvl, 0, BlockCells::maxBlockLvl);
  if (atomName_Txt) {
    const TranslateData* td = LnObj::sin && LnObj::sin->td ? LnObj::sin->td.get() : nullptr;
    const std::string symbol = td ? td->atomsCharName[static_cast<std::size_t>(lvl)] : std::string();
    // A symbol "He" with 12 atoms shows "He(12)"; without the translation table only "(12)" is
    // left.
    atomName_Txt->text = symbol + "(" + std::to_string(n) + ")";
  }
  // The profit of the whole cell is the value per atom times its atoms: 12 atoms at 2.5 give 30.
  TXTForm::FormStrFloat5(minProfit_Txt, static_cast<double>(static_cast<float>(n) * minValue));
  TXTForm::FormStrFloat5(maxProfit_Txt, static_cast<double>(static_cast<float>(n) * maxValue));
}

// Works as a toggle: a call on a cell that is already on switches it off.
void OnlineCells::CellActivationAnim() {
  if (isCell_On) {
    CellDEActivationAnim();
    return;
  }
  isCell_On = true;
  if (cellStatusAnim) cellStatusAnim->SetBool("On", true);
}

void OnlineCells::CellDEActivationAnim() {
  isCell_On = false;
  if (cellStatusAnim) cellStatusAnim->SetBool("On", false);
}

// Exactly one of the two effects is left active, so a critical shot replaces the normal one. While
// animatorStop is set, both stay as they are.
void OnlineCells::StartAnim_Shot(bool isCrit) {
  if (EnergoGun::animatorStop) return;
  if (shotAnim_Go) shotAnim_Go->SetActive(!isCrit);
  if (critShotAnim_Go) critShotAnim_Go->SetActive(isCrit);
}

void OnlineCells::ChangeColor(Engine::Color color) {
  if (!backgroundCell_Img) return;
  const Engine::Color c = backgroundCell_Img->color;
  // Squared distance over the four channels, compared with 1e-10 to save a root; colours closer
  // than 0.00001 count as equal and are not written again.
  const float d = (c.r - color.r) * (c.r - color.r) + (c.g - color.g) * (c.g - color.g) +
                  (c.b - color.b) * (c.b - color.b) + (c.a - color.a) * (c.a - color.a);
  if (d < 1e-10f) return;
  backgroundCell_Img->color = color;
}

// Shows a level on a few pips by recolouring them round after round. With 5 pips and 4 colours,
// level 7 gives t = 2 and r = 2: the first two pips get colour 2 and the other three still have
// colour 1. Level 0 gives all of them colour 0.
void OnlineCells::IndicatorLvl(int num) {
  const int P = static_cast<int>(indicator_Image.size());
  if (P == 0) return;
  const DataBaseOnlineFirst* data = LnObj::sin ? LnObj::sin->dataOnlineFirst : nullptr;
  const int C = data ? static_cast<int>(data->indicator_Colors.size()) : 0;
  if (C == 0) return;
  const int t = num / P + 1;
  const int r = num % P;
  const int a = t < C ? t : C - 1;
  for (int i = 0; i < P; ++i) {
    Engine::Image* pip = indicator_Image[static_cast<std::size_t>(i)];
    if (!pip) continue;
    // The lower bound matters with a single colour, where a is 0 and a - 1 would index before the
    // list.
    int colour = i < r ? a : std::max(a - 1, 0);
    // Covers a round completed in the last colour. With 5 pips and 4 colours, level 15 gives t = 4
    // and r = 0, and all pips get colour 3 instead of falling back to 2.
    if (t >= C && r == 0) colour = a;
    pip->color = data->indicator_Colors[static_cast<std::size_t>(colour)];
  }
}

// The cell itself is shown in either state; only the closed cover depends on isOpen.
void OnlineCells::AppointStatus(bool isOpen) {
  if (thisGo && !thisGo->activeSelf()) thisGo->SetActive(true);
  if (ClosedGo) ClosedGo->SetActive(!isOpen);
}

// Sends the flag to the animator again, so a cell that was on before it was hidden shows as on
// when it returns.
void OnlineCells::OnEnable() {
  if (isCell_On && cellStatusAnim) cellStatusAnim->SetBool("On", true);
}
