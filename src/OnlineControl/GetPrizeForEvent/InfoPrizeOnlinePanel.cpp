/*
 * Fills the award table once at the start and afterwards redoes only its texts when the language
 * changes. The position of a row in the list is its medal index, so the order of the rows decides
 * which prize each one shows.
 */
#include "OnlineControl/GetPrizeForEvent/InfoPrizeOnlinePanel.h"

#include <string>

#include "Engine/Debug.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/GetPrizeForEvent/InfoPrizeOnline_Block.h"

void InfoPrizeOnlinePanel::Start() {
  // The bucket tables have eight entries: the rows beyond them would have no prize.
  if (static_cast<int>(blocks.size()) != DataBaseGetPrizeOnline::medalCount)
    Engine::Debug::LogError("InfoPrizeOnlinePanel: " + std::to_string(blocks.size()) + " rows instead of " +
                            std::to_string(DataBaseGetPrizeOnline::medalCount));
  AppintText();
  AppointBlocks();
  // Both handlers are needed: one rewrites the headings, the other the rows. Numbers and pictures
  // do not depend on the language.
  EventMaster::changeTranslate_Event.Add(this, &InfoPrizeOnlinePanel::AppintText);
  EventMaster::changeTranslate_Event.Add(this, &InfoPrizeOnlinePanel::TranslateAppoints);
}

void InfoPrizeOnlinePanel::AppintText() {
  PanelText::Write(top_Tr_Txt, &TranslateData::awardScheme);
  PanelText::Write(rankInRating_Tr_Txt, &TranslateData::rankInRating);
  PanelText::Write(medal_Tr_Txt, &TranslateData::medal);
  PanelText::Write(rewardForMedal_Tr_Txt, &TranslateData::rewaerdOnline);
}

void InfoPrizeOnlinePanel::AppointBlocks() {
  const TranslateData* td = PanelText::Table();
  const int count = static_cast<int>(blocks.size());
  // Bounded by both counts, so a short list ends early and surplus rows stay untouched.
  for (int i = 0; i < count && i < DataBaseGetPrizeOnline::medalCount; ++i) {
    InfoPrizeOnline_Block* row = blocks[static_cast<size_t>(i)];
    if (!row) continue;
    // Without a translation table the texts are left alone, but the numbers and the medal are
    // still filled in.
    if (td) row->TransateAppoint(i, *td);
    row->BaseAppoints(i);
  }
}

void InfoPrizeOnlinePanel::TranslateAppoints() {
  const TranslateData* td = PanelText::Table();
  if (!td) return;
  const int count = static_cast<int>(blocks.size());
  for (int i = 0; i < count && i < DataBaseGetPrizeOnline::medalCount; ++i)
    if (InfoPrizeOnline_Block* row = blocks[static_cast<size_t>(i)]) row->TransateAppoint(i, *td);
}
