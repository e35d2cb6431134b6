/*
 * Keeps one shared set of four bullet kinds and a pointer to the one in use, and passes a change
 * of bullet on to the views, the cells and the gun. StartBlock refills the kinds, picks the saved
 * one and applies it directly, then subscribes ChangeBullet to the event. A later change moves
 * bulletNow first and raises the event second, because ChangeBullet reads the kind through Now().
 */
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"

#include <charconv>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/NumberPattern.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {
const ElectronBullet kKinds[4] = {{0, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, {}},
                                      {1, 1.15f, 1.25f, 1.0f, 1.0f, 0.1f, {}},
                                      {2, 1.25f, 1.5f, 1.5f, 1.0f, 1.0f, {}},
                                      {3, 1.75f, 2.0f, 2.0f, 2.5f, 10.0f, {}}};
}  // namespace

void AllBulletsList::StartBlock() {
  // bulletNow points at these static objects, so assigning into them renews the values and the
  // pointer stays valid.
  standart_Bullet = kKinds[0];
  a_Bullet = kKinds[1];
  b_Bullet = kKinds[2];
  g_Bullet = kKinds[3];
  MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
  // A fresh list starts on the standard bullet; the saved number then picks the kind.
  if (!bulletNow) bulletNow = &standart_Bullet;
  DefineBullet(m ? m->saveDataOnlineFirst.bullet_Num : 0);
  ChangeBullet();
  AppointMainTimer();
  // The flag keeps a second start from adding the same handler again.
  if (!subscribedToEvents) {
    choooseNewBullet_Event.Add(this, &AllBulletsList::ChangeBullet);
    subscribedToEvents = true;
  }
}

void AllBulletsList::DefineBullet(int num) {
  switch (num) {
    case 0: bulletNow = &standart_Bullet; break;
    case 1: bulletNow = &a_Bullet; break;
    case 2: bulletNow = &b_Bullet; break;
    case 3: bulletNow = &g_Bullet; break;
    default: break;
  }
}

// Without a manager only the pictures and the bonus text change. Otherwise speed and crit power
// are worked out again, since both take factors from the bullet in use.
void AllBulletsList::ChangeBullet() {
  AppointBullet();
  AppointMainTimer();
  MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
  if (!m) return;
  if (m->blockCells) m->blockCells->UpCell_Legendary();
  if (m->gun) {
    m->gun->CalcGunSpeed();
    m->gun->UpCritPower();
  }
}

void AllBulletsList::AppointBullet() {
  const int n = Now().num;
  for (std::size_t i = 0; i < bulletVis_Go.size(); ++i)
    if (bulletVis_Go[i]) bulletVis_Go[i]->SetActive(static_cast<int>(i) == n);
}

void AllBulletsList::AppointMainTimer() {
  if (newPowerTxt) newPowerTxt->text = BonusText(Now());
}

std::string AllBulletsList::BonusText(const ElectronBullet& b) {
  // A factor becomes the percent above 1: kind 2, with 1.25, 1.5 and speed 1.5, reads +25 +50% and
  // +50% on the next line.
  const float min = b.powerMin * 100.0f - 100.0f;
  const float max = b.powerMax * 100.0f - 100.0f;
  const float speed = b.speedBonus * 100.0f - 100.0f;
  const float crit = b.critPower * 100.0f - 100.0f;
  switch (b.num) {
    case 1: return "+" + Shortest(min) + " +" + Shortest(max) + "%";
    case 2:
      return "+" + Shortest(min) + " +" + Shortest(max) + "% \n +" +
             Fixed(speed, 0) + "%";
    case 3:
      return "+" + Shortest(min) + " +" + Shortest(max) + "% \n +" +
             Fixed(speed, 0) + "%\n +" + Fixed(crit, 0) + "%";
    default: return {};
  }
}

std::string AllBulletsList::Shortest(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string out;
  // to_chars writes no terminating zero and a plain point, so the loop stops at r.ptr and swaps in
  // the device's signs.
  for (const char* c = buf; c != r.ptr; ++c) {
    if (*c == '.') {
      out += NumberStyle::Device().decimalSeparator;
    } else if (*c == '-') {
      out += NumberStyle::Device().negativeSign;
    } else {
      out += *c;
    }
  }
  return out;
}

std::string AllBulletsList::Fixed(float v, int decimals) {
  NumberText t;
  return std::string(NumberPattern::FixedPoint(t, static_cast<double>(v), decimals, NumberStyle::Device()));
}

void AllBulletsList::CoomonBullet() {
  DefineBullet(0);
  choooseNewBullet_Event.Raise();
}

void AllBulletsList::ResetStatics() {
  // With the pointer null, Now() falls back to the standard bullet.
  bulletNow = nullptr;
  standart_Bullet = kKinds[0];
  a_Bullet = kKinds[1];
  b_Bullet = kKinds[2];
  g_Bullet = kKinds[3];
  choooseNewBullet_Event.Clear();
}
