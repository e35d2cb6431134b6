#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
struct LastEvent;

// A medal card: one finished event's place, score, players, the share surpassed, both prizes, the
// medal's name and rank number, and the medal as two pictures over two tinted images.
class MedalInPanel : public Engine::Component {
 public:
  Engine::Text* rank_Txt = nullptr;
  Engine::Text* rang_num_Val_TR_Txt = nullptr;
  Engine::Text* score_Txt = nullptr;
  Engine::Text* allusers_Txt = nullptr;
  Engine::Text* pecent_Txt = nullptr;
  Engine::Text* QuantBonus_Txt = nullptr;
  Engine::Text* PointBonus_Txt = nullptr;
  Engine::Text* position_Tr_Txt = nullptr;
  Engine::Text* points_Tr_Txt = nullptr;
  Engine::Text* allPlayer_Tr_Txt = nullptr;
  Engine::Text* percentTop_Tr_Txt = nullptr;
  Engine::Text* rang_TR_Txt = nullptr;
  Engine::Text* medalName_Tr_Txt = nullptr;
  Engine::Image* mainImage1 = nullptr;
  Engine::Image* mainImage2 = nullptr;
  Engine::Image* colorImage1 = nullptr;
  Engine::Image* colorImage2 = nullptr;

  // The captions in the current language.
  void TranslateText();
  void AppointText(const LastEvent& e);
  void Image_Color_Appoint(const LastEvent& e);
  void StartBlock(const LastEvent& e);
  // The value texts from loose values; the medal index is taken as it is and the rank number
  // is left alone.
  void AppointText(int32_t rank, double score, float percent, int32_t allUsers, int32_t medalNum, int32_t quantPrize,
                   int32_t pointPrize);
  // The result's medal index within 0 .. arrayLength - 1.
  static int32_t CheckArrayBorder(const LastEvent& e, int32_t arrayLength);

 protected:
  void Awake() override;

 private:
  // The medal whose name the card shows (the name is written with the captions too).
  int32_t medalShown_ = 0;
  void WriteMedalName();
};
