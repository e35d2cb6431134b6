/*
 * Moves achievement levels and one-time flags between the settings store and the payload, in both
 * directions. One list of member and key pairs serves saving and loading, so the two use the same
 * keys. ToJson writes the members as they stand, so SaveDatas has to run first for current values.
 * LoadDatas leaves SVM alone; the caller stores that text itself.
 */
#include "Main_Singlton/SaveCloudGoogle.h"

#include "Engine/Json/JsonFields.h"
#include "Engine/Settings/PlayerPrefs.h"

namespace {

// The integer members and the keys they travel under.
template <class P, class F>
void ForEachInt(P& p, F&& f) {
  f(p.scienPoints, "scienPoints");
  f(p.taps, "taps");
  f(p.research, "research");
  f(p.atomcreat, "atomcreat");
  f(p.timeingame, "timeingame");
  f(p.prestiges, "prestiges");
  f(p.antimaterA, "antimaterA");
  f(p.knowA, "knowA");
  f(p.energyA, "energyA");
  f(p.coughtParticlesA, "coughtParticlesA");
  f(p.resetProgressA, "resetProgressA");
  f(p.reactorMultA, "reactorMultA");
  f(p.technoPointA, "technoPointA");
  f(p.colliderMultA, "colliderMultA");
  // The store key differs from the member's name here, while JsonFields uses the member's name, so
  // the two spellings are not interchangeable.
  f(p.genCardLvlA, "cardGenLVL");
  f(p.createdCardA, "createdCardStr");
}

template <class P, class F>
void ForEachFlag(P& p, F&& f) {
  f(p.NoInfoPanelEachNewElement, "NoInfoPanelEachNewElement");
  f(p.SciensFirstOpen, "SciensFirstOpen");
  f(p.ColliderFirstOpen, "ColliderFirstOpen");
  f(p.ComputerFirstOpen, "ComputerFirstOpen");
  f(p.reactorFirstOpen, "reactorFirstOpen");
  f(p.LearningCompReady, "LearningCompReady");
  f(p.RewiewJoin, "RewiewJoin");
  f(p.gamerewiev, "gamerewiev");
  f(p.goldCardCyrcle, "GoldCardForOldPlayer");
}

}  // namespace

void SaveCloudGoogle::SaveDatas(const std::string& text) {
  using Engine::PlayerPrefs;
  SVM = text;
  ForEachInt(*this, [](int& member, const char* key) { member = PlayerPrefs::GetInt(key, 0); });
  learningEnd = true;
  // Presence alone counts: a flag key holding 0 still reads as true.
  ForEachFlag(*this, [](bool& member, const char* key) { member = PlayerPrefs::HasKey(key); });
}

void SaveCloudGoogle::LoadDatas() const {
  using Engine::PlayerPrefs;
  ForEachInt(*this, [](int member, const char* key) { PlayerPrefs::SetInt(key, member); });
  ForEachFlag(*this, [](bool member, const char* key) {
    if (member) PlayerPrefs::SetFlag(key);
  });
}

std::string SaveCloudGoogle::ToJson() const { return Engine::Json::Dump(Engine::Json::WriteRecord(*this)); }
