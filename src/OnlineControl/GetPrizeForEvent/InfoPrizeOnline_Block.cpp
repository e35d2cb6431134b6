/*
 * Fills one row of the award table from its zero-based medal index. Texts come from the
 * translation table and numbers from the constant prize tables, in separate steps so that a
 * language change can repeat the texts alone.
 */
#include "OnlineControl/GetPrizeForEvent/InfoPrizeOnline_Block.h"

#include <cstddef>
#include <string>

#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"

namespace {

using Prizes = DataBaseGetPrizeOnline;

// Guards the array accesses below; a rank outside 0 to 12 is logged and the row stays unchanged.
bool KnownRank(int rank) {
  if (rank >= 0 && rank < Prizes::medalCount) return true;
  Engine::Debug::LogError("InfoPrizeOnline_Block: no medal " + std::to_string(rank));
  return false;
}

std::size_t CurrentLanguage() {
  const int lang = Language::langv;
  // An index outside the language table falls back to English.
  return static_cast<std::size_t>(lang >= 0 && lang < TranslateData::languageCount ? lang : TranslateData::english);
}

void Write(Engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void InfoPrizeOnline_Block::TransateAppoint(int rank, const TranslateData& td) {
  if (!KnownRank(rank)) return;
  const auto row = static_cast<std::size_t>(rank);
  const std::size_t lang = CurrentLanguage();
  Write(rank_Tr_Txt, td.place[row][lang]);
  Write(medalName_Tr_Txt, td.medalOnlineName[row][lang]);
  Write(rang_Tr_Txt, td.rang[lang]);
}

void InfoPrizeOnline_Block::BaseAppoints(int rank) {
  if (!KnownRank(rank)) return;
  const auto row = static_cast<std::size_t>(rank);
  // The index starts at 0, so the first row shows 1.
  Write(rang_Value_Txt, std::to_string(rank + 1));
  int quants = 0;
  int points = 0;
  // Ranks 0 to 4 read the place tables; later ones are shifted by 5 into the bucket tables. Rank 7
  // reads entry 2: 40 quants and 24 points.
  if (rank < Prizes::placeCount) {
    quants = Prizes::quantumRewards[row];
    points = Prizes::pointsRewards[row];
  } else {
    quants = Prizes::percentageQuantumRewards[row - Prizes::placeCount];
    points = Prizes::percentagePointsRewards[row - Prizes::placeCount];
  }
  Write(quantPrize_Val_Txt, std::to_string(quants));
  Write(pointPrize_Val_Txt, std::to_string(points));
  if (medalImge) medalImge->sprite = Prizes::medalPictures[row];
}

void InfoPrizeOnline_Block::AppointDatas(int rank, const TranslateData& td) {
  TransateAppoint(rank, td);
  BaseAppoints(rank);
}
