#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "OnlineFirstEvent/ElectronBullet/ElectronBullet.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ElectronBulletPanel;

// The four bullets of the event's gun and the one in use.
class AllBulletsList : public Engine::Component {
 public:
  static constexpr int32_t baseTime = 600;
  // The bullet in use; null until the first start.
  static inline ElectronBullet* bulletNow = nullptr;
  static inline ElectronBullet standart_Bullet{0, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, {}};
  static inline ElectronBullet a_Bullet{1, 1.15f, 1.25f, 1.0f, 1.0f, 0.1f, {}};
  static inline ElectronBullet b_Bullet{2, 1.25f, 1.5f, 1.5f, 1.0f, 1.0f, {}};
  static inline ElectronBullet g_Bullet{3, 1.75f, 2.0f, 2.0f, 2.5f, 10.0f, {}};
  static inline Engine::Event<> choooseNewBullet_Event;

  std::vector<Engine::GameObject*> bulletVis_Go;
  Engine::Text* newPowerTxt = nullptr;
  ElectronBulletPanel* changeBulletPanel = nullptr;
  bool subscribedToEvents = false;

  // The event starts: the four kinds anew, the saved bullet in use.
  void StartBlock();
  // The kind with that number; any other number keeps the bullet in use.
  void DefineBullet(int num);
  // Applies the bullet in use to the cells' energy, the gun's speed and its crit power.
  void ChangeBullet();
  void AppointBullet();
  // The bonus text of the bullet in use.
  void AppointMainTimer();
  // Back to the standard bullet (the antimatter ran short).
  void CoomonBullet();

  // The bullet's factors, read safely before the first start.
  static const ElectronBullet& Now() { return bulletNow ? *bulletNow : standart_Bullet; }

  // The bonus text of a kind: empty for the standard bullet.
  static std::string BonusText(const ElectronBullet& b);
  // A factor's percent in its shortest form (15, 12.5), and with a fixed number of decimals,
  // in the device's number format.
  static std::string Shortest(float v);
  static std::string Fixed(float v, int decimals);

  static void ResetStatics();
};
