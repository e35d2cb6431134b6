/*
 * Keeps two kinds of text apart. Fixed captions are written at start and on each
 * changeTranslate_Event; the rank is read on each enable, since it depends on the player as well
 * as the language.
 */
#include "Language/Lrng2BaseTranslate.h"

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

void Lrng2BaseTranslate::OnEnable() { AppointStatus(); }

void Lrng2BaseTranslate::Start() {
  AppointText_Tr();
  // Only the captions are subscribed; the rank follows a new language at the next enable.
  EventMaster::changeTranslate_Event.Add(this, &Lrng2BaseTranslate::AppointText_Tr);
}

void Lrng2BaseTranslate::AppointText_Tr() {
  using PanelText::Write;
  // Each group of three labels shows one entry, and Write skips the unset ones.
  for (Engine::Text* t : {energy1Txt, energy2Txt, energy3Txt}) Write(t, &TranslateData::energyWarnText_LRN);
  for (Engine::Text* t : {neitrino1Txt, neitrino2Txt, neitrino3Txt}) Write(t, &TranslateData::topText_NTR);
  for (Engine::Text* t : {enzickl1Txt, enzickl2Txt, enzickl3Txt}) Write(t, &TranslateData::enciclopedia_Rct);
  for (Engine::Text* t : {autoMerge1Txt, autoMerge2Txt, autoMerge3Txt}) Write(t, &TranslateData::manualMerge);
}

void Lrng2BaseTranslate::AppointStatus() {
  const TranslateData* td = PanelText::Table();
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!td || !mn) return;
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  const int rank = mn->ScientistRank();
  // A rank outside the table leaves the old status text in place.
  if (rank < 0 || rank >= TranslateData::rankCount) return;
  // This grid is indexed by language first, then rank.
  const std::string& name = td->sciensStatus[static_cast<size_t>(lang)][static_cast<size_t>(rank)];
  for (Engine::Text* t : {status1Txt, status2Txt, status3Txt})
    if (t) t->text = name;
}
