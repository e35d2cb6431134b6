#pragma once
#include <vector>

namespace Engine {
class Button;
class GameObject;
class GridLayoutGroup;
class Scene;
}  // namespace Engine
class InfoByUniversitetSlot;
class InfoScienistCard;
class InfoShopSceinitst;
class LnObj;
class Scientist;
class ShopSciens;

// The lab's scientists on screen: the seats in the grid and their panels.
struct ScienceSeats {
  std::vector<Scientist*> seats;
  // Each seat's own press and its university slot's press.
  std::vector<Engine::Button*> seatButtons;
  std::vector<Engine::Button*> slotButtons;

  ShopSciens* shop = nullptr;
  std::vector<Engine::Button*> shopSlots;
  Engine::Button* shopClose = nullptr;

  InfoShopSceinitst* hireCard = nullptr;
  Engine::Button* hire = nullptr;
  Engine::Button* hireClose = nullptr;

  InfoScienistCard* card = nullptr;
  Engine::Button* levelUp = nullptr;
  Engine::Button* maxLevel = nullptr;
  Engine::Button* reward = nullptr;
  Engine::Button* rewardQuants = nullptr;
  Engine::Button* breakContract = nullptr;
  Engine::Button* cardClose = nullptr;
  Engine::Button* breakAccept = nullptr;
  Engine::Button* breakClose = nullptr;

  InfoByUniversitetSlot* slotOffer = nullptr;
  Engine::Button* slotBuy = nullptr;
  Engine::Button* slotClose = nullptr;
};

// Fills the scientists' grid with the lab's seats, builds the hire shop, the hire card, the
// scientist card, the break confirmation and the university slot offer on the lab's panel layer,
// and wires the seats to the seat holder and the panels to the lab's switchboard.
ScienceSeats BuildScienceSeats(Engine::Scene& scene, LnObj& hub, Engine::GridLayoutGroup* grid,
                               Engine::GameObject* panels);
