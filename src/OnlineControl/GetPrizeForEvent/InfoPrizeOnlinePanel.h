#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}
class InfoPrizeOnline_Block;

// The award table of the online event: the medal and the prize of every final position. It only
// shows the tables; the event's prize logic pays from the same ones.
class InfoPrizeOnlinePanel : public Engine::Component {
 public:
  Engine::Text* top_Tr_Txt = nullptr;
  Engine::Text* rankInRating_Tr_Txt = nullptr;
  Engine::Text* medal_Tr_Txt = nullptr;
  Engine::Text* rewardForMedal_Tr_Txt = nullptr;
  // The 13 rows in medal order.
  std::vector<InfoPrizeOnline_Block*> blocks;

  // The title and the three headings in the current language.
  void AppintText();
  // Every row's texts, numbers, prizes and medal.
  void AppointBlocks();
  // Every row's texts only.
  void TranslateAppoints();

 protected:
  // The first showing fills the table and follows the language from then on.
  void Start() override;
};
