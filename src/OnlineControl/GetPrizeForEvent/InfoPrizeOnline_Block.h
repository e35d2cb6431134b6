#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class TranslateData;

// One row of the award table: a final position with its medal and its prize.
class InfoPrizeOnline_Block : public Engine::Component {
 public:
  Engine::Text* rank_Tr_Txt = nullptr;
  Engine::Text* rang_Tr_Txt = nullptr;
  Engine::Text* rang_Value_Txt = nullptr;
  Engine::Text* medalName_Tr_Txt = nullptr;
  Engine::Text* quantPrize_Val_Txt = nullptr;
  Engine::Text* pointPrize_Val_Txt = nullptr;
  Engine::Image* medalImge = nullptr;
  // Set in the scene; no code changes it.
  Engine::Image* rankColorImg = nullptr;

  // The position text, the medal's name and the caption of its number in the current language.
  void TransateAppoint(int rank, const TranslateData& td);
  // The medal number, the two prizes and the medal's picture of the row's index.
  void BaseAppoints(int rank);
  // Both for one row.
  void AppointDatas(int rank, const TranslateData& td);
};
