#pragma once
// Every sprite name the game can put on screen: the pictures of every object of a built scene,
// shown or not, and the tables of names game code assigns to pictures while it runs.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Card_Generator/DataBaseCardGenerator.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Reward/GoRewardCompLine.h"
#include "ComputerLocation/Reward/PanelRewardCompLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Image.h"
#include "Language/Language.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/NewLocationAcces.h"
#include "Medals/DataMedals.h"
#include "Medals/SredingerPanel.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "Reactor/DataBaseReactor.h"

namespace FrontendTest {

// A family of names game code builds with a number, e.g. "rod_lvl_%02d" for 0 .. 36.
struct NumberedSprites {
  const char* format;
  int first;
  int last;
};

// Built by the game, independent of what a scene holds: new families belong here.
inline const std::vector<NumberedSprites>& NumberedSpriteFamilies() {
  static const std::vector<NumberedSprites> families = {
      {"atom_cycle_%02d", 0, DataBase::cyrcleCount - 1},
      {"atom_element_%03d", 1, DataBase::cyrcleLength},
      {"rod_lvl_%02d", 0, DataBaseReactor::rodLevels - 1},
      {"reactor_lvl_%02d", 0, DataBaseReactor::reactorLevels - 1},
      {"processor_%d", 0, DataBaseComputer::MaxQua_Lines - 1},
      {"technology_%d", 0, DataBaseComputer::MaxQua_Reseach},
  };
  return families;
}

inline void AddNumbered(std::set<std::string>& out) {
  char buf[64];
  for (const NumberedSprites& f : NumberedSpriteFamilies()) {
    for (int i = f.first; i <= f.last; ++i) {
      std::snprintf(buf, sizeof buf, f.format, i);
      out.insert(buf);
    }
  }
}

// The tables of sprite names held by components, which game code copies onto pictures later.
inline void AddComponentTables(Engine::GameObject& o, std::set<std::string>& out) {
  auto add = [&out](const auto& names) {
    for (const std::string& n : names) out.insert(n);
  };
  if (auto* c = o.GetComponent<DataBase>()) {
    add(c->atomsSprt);
    add(c->atomsColorSprt);
  }
  if (auto* c = o.GetComponent<DataMedals>()) {
    add(c->medalsSprites);
    add(c->bonusSprites);
  }
  if (auto* c = o.GetComponent<DataBaseReactor>()) {
    add(c->rodSprts);
    add(c->reactor_Sprts);
  }
  if (auto* c = o.GetComponent<DataBaseComputer>()) {
    add(c->allProcessorsImg);
    add(c->allTechnologyImg);
  }
  if (auto* c = o.GetComponent<DataBaseCardGenerator>()) add(c->iconBonus_Sprt);
  if (auto* c = o.GetComponent<GoRewardCompLine>()) add(c->allSprts);
  if (auto* c = o.GetComponent<PanelRewardCompLine>()) add(c->allSprts);
  if (auto* c = o.GetComponent<Language>()) add(c->allLangImage);
  if (auto* c = o.GetComponent<SredingerPanel>()) add(c->allBonusSprites);
  if (auto* c = o.GetComponent<NewLocationAcces>()) add(c->bttnSprite);
  if (auto* c = o.GetComponent<DataBaseGetPrizeOnline>()) {
    add(c->medalSprt1);
    add(c->medalSprt2);
  }
}

// Every sprite name of the scene (inactive objects and disabled pictures included), the tables
// its components hold and the numbered families. The empty name (a plain rectangle) is left out.
inline std::set<std::string> SpriteNamesOf(const Engine::Scene& scene) {
  std::set<std::string> out;
  scene.ForEachObject([&out](Engine::GameObject& o) {
    for (const Engine::Image* img : o.GetComponents<Engine::Image>()) out.insert(img->sprite);
    AddComponentTables(o, out);
  });
  AddNumbered(out);
  out.erase(std::string());
  return out;
}

}  // namespace FrontendTest
