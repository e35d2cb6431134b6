#pragma once

namespace Engine {
class Text;
}

// The captions of the running online bonuses list, in the current language.
class OnlineBonusListPanel_Translate {
 public:
  Engine::Text* top_OnlineBonus = nullptr;
  Engine::Text *antimater_OnlineBonus = nullptr, *antimater_forMerge__OnlineBonus = nullptr,
               *neitrino_OnlineBonus = nullptr, *energy__OnlineBonus = nullptr, *modulesSpeed__OnlineBonus = nullptr,
               *knowledge_OnlineBonus = nullptr, *fcoins_OnlineBonus = nullptr, *transistors_OnlineBonus = nullptr,
               *hadleDistrid_OnlineBonus = nullptr;

  void Appoint_Translate();
};
