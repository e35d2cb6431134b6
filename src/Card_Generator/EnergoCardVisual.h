#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

class EnergoCard;

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// Draws one energy card: its rank, a row per bonus with name, value and icon, the new card's
// comparison with the selected slot's card and the points the new card gives when destroyed.
class EnergoCardVisual : public Engine::Component {
 public:
  // A kind's value as the player reads it: sign, number and, for most kinds, a percent sign.
  static std::string ValueText(int kind, float value);
  Engine::GameObject* thisGo = nullptr;
  Engine::Text* cardLvl_TextVal = nullptr;
  std::vector<Engine::GameObject*> allbonuses_Go;
  std::vector<Engine::Text*> allbonuses_TextVal;
  std::vector<Engine::Text*> allbonuses_Val;
  std::vector<Engine::Image*> mainImage;
  Engine::Text* quaToDestory_TextVal = nullptr;

  // Plain view.
  void AppointDatas(EnergoCard& card);
  // The new card, each value marked better or worse than the same kind on compareCard.
  void AppointDatas_NewCard(EnergoCard& card, const EnergoCard* compareCard);
  // An equipped card.
  void AppointDatas_CardInHandle(EnergoCard& card);
  void AppointNewCard_PointToDestroy(const EnergoCard& card);
  void AppointTranslate(EnergoCard& card);
  void CloseCardObj();
  void OPenCardObj();

 private:
  enum class Mode { Plain, NewCard, InHandle, NamesOnly };
  void Fill(EnergoCard& card, Mode mode, const EnergoCard* compareCard, const char* note);
  void WriteRank(const EnergoCard& card);
};
