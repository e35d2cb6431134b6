/*
 * Fills a medal card from a finished event or from loose values. Awake writes the captions and
 * subscribes to language changes; StartBlock writes an event's texts and then its pictures. The
 * index of the medal on show is kept in medalShown_, so a language change can rewrite the name
 * without the event at hand.
 */
#include "OnlineControl/BonusForOnlinePoints/MedalInPanel.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/LastEventHistory.h"

namespace {

void Write(Engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

std::size_t CurrentLanguage() {
  // A language number outside the table falls back to English, so the name lookup cannot index
  // past its row.
  const int lang = Language::langv;
  return static_cast<std::size_t>(lang >= 0 && lang < TranslateData::languageCount ? lang : TranslateData::english);
}

}  // namespace

void MedalInPanel::Awake() {
  TranslateText();
  EventMaster::changeTranslate_Event.Add(this, &MedalInPanel::TranslateText);
}

void MedalInPanel::TranslateText() {
  PanelText::Write(position_Tr_Txt, &TranslateData::positionEvent);
  PanelText::Write(points_Tr_Txt, &TranslateData::pointEvent);
  PanelText::Write(allPlayer_Tr_Txt, &TranslateData::allUserInEvent);
  PanelText::Write(percentTop_Tr_Txt, &TranslateData::topInEvent);
  PanelText::Write(rang_TR_Txt, &TranslateData::rang);
  // The medal's name is a text of the table too: it follows the language with the captions.
  WriteMedalName();
}

void MedalInPanel::WriteMedalName() {
  const TranslateData* td = PanelText::Table();
  if (!td || !medalName_Tr_Txt) return;
  // medalShown_ needs no check here: it starts at 0, and both AppointText forms store only an
  // index within medalCount.
  medalName_Tr_Txt->text = td->medalOnlineName[static_cast<std::size_t>(medalShown_)][CurrentLanguage()];
}

int32_t MedalInPanel::CheckArrayBorder(const LastEvent& e, int32_t arrayLength) {
  // An empty array gives 0 before the clamp, whose upper bound would otherwise be -1, below the
  // lower one. With a length of 5, a stored 7 becomes 4 and a stored -2 becomes 0.
  if (arrayLength <= 0) return 0;
  return std::clamp(e.lastEvent_MedalNum, 0, arrayLength - 1);
}

void MedalInPanel::AppointText(const LastEvent& e) {
  TXTForm::FormStr(rank_Txt, static_cast<double>(e.lastEvent_rank));
  TXTForm::FormStr(score_Txt, e.lastEvent_score);
  TXTForm::FormStr(allusers_Txt, static_cast<double>(e.lastEvent_allUsers));
  // The card shows the share of players left behind, so a stored percent of 12.5 is passed on as
  // 87.5.
  TXTForm::FormStrFloat4(pecent_Txt, static_cast<double>(100.0f - e.lastEvent_percent), " %");
  Write(QuantBonus_Txt, std::to_string(e.lastEvent_QuantPrize));
  Write(PointBonus_Txt, std::to_string(e.lastEvent_PointPrize));
  // A stored index outside the medals shows the nearest medal; its rank number stays as stored.
  medalShown_ = CheckArrayBorder(e, DataBaseGetPrizeOnline::medalCount);
  WriteMedalName();
  // Counted from 1, so index 0 shows rank 1. The conversion to double comes before the addition,
  // which keeps the largest int32 from overflowing.
  TXTForm::FormStr(rang_num_Val_TR_Txt, static_cast<double>(e.lastEvent_MedalNum) + 1.0);
}

void MedalInPanel::AppointText(int32_t rank, double score, float percent, int32_t allUsers, int32_t medalNum,
                               int32_t quantPrize, int32_t pointPrize) {
  TXTForm::FormStr(rank_Txt, static_cast<double>(rank));
  TXTForm::FormStr(score_Txt, score);
  TXTForm::FormStr(allusers_Txt, static_cast<double>(allUsers));
  TXTForm::FormStrFloat4(pecent_Txt, static_cast<double>(100.0f - percent), " %");
  Write(QuantBonus_Txt, std::to_string(quantPrize));
  Write(PointBonus_Txt, std::to_string(pointPrize));
  // Loose values come from code, not from a save; still no name is read past the table.
  if (medalNum >= 0 && medalNum < DataBaseGetPrizeOnline::medalCount) {
    // Stored before the call, because WriteMedalName takes the medal from this field. An index
    // outside the table leaves the earlier medal and its name in place.
    medalShown_ = medalNum;
    WriteMedalName();
  }
}

void MedalInPanel::Image_Color_Appoint(const LastEvent& e) {
  const DataBaseGetPrizeOnline* db = LnObj::sin ? LnObj::sin->dataGetPrizeOnline : nullptr;
  if (!db) return;
  // The clamp uses the length of medalSprt1 alone; the same index then reads the other three
  // arrays, so they must be at least as long.
  const auto m = static_cast<std::size_t>(CheckArrayBorder(e, static_cast<int32_t>(db->medalSprt1.size())));
  if (mainImage1) mainImage1->sprite = db->medalSprt1[m];
  if (mainImage2) mainImage2->sprite = db->medalSprt2[m];
  if (colorImage1) colorImage1->color = db->medalColor1[m];
  if (colorImage2) colorImage2->color = db->medalColor2[m];
}

void MedalInPanel::StartBlock(const LastEvent& e) {
  AppointText(e);
  Image_Color_Appoint(e);
}
