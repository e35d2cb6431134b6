/*
 * Writes the antimatter breakdown's labels from the hub's text table, using the current language
 * as the index into each entry.
 */
#include "Main_Singlton/Little/AntimaterInfoPanelTR.h"

#include <cstddef>

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"

void AntimaterInfoPanelTR::AppointText() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  const int lang = Language::langv;
  // One entry's size is the bound for all the labels, so the entries used below must hold equally
  // many languages. An index outside it leaves the old labels standing.
  if (lang < 0 || static_cast<std::size_t>(lang) >= td->antimaterMiner.size()) return;
  const auto l = static_cast<std::size_t>(lang);
  auto put = [l](Engine::Text* t, const TranslateData::Text& entry) {
    if (t) t->text = entry[l];
  };
  put(topTxt, td->antimaterMiner);
  put(antimaterforMergeTxt, td->antimater_forMerge__OnlineBonus);
  put(baseTxt, td->startValue);
  put(achivmentTxt, td->achivmetnValue);
  put(reserchTxt, td->researchValue);
  put(reactorTxt, td->reactorValue);
  put(modulesTxt, td->modules_tr);
  put(colliderTxt, td->colliderValue);
  put(onlineTxt, td->onlineBonus);
  put(complineMerTxt, td->tecnoPoints);
  put(modulesMerTxt, td->modules_tr);
  put(onlineMerTxt, td->onlineBonus);
  put(inputValueTxt, td->displayOnScreen);
}
