#pragma once
#include <string>

// The cloud copy of the game: the "SVM" text together with the achievement levels and the
// one-time flags that live as keys of their own in the settings store. Its JSON form (members
// in this order) is the copy kept under "SaveCloud"; the byte form for the games service's slot
// is written by the cloud payload format.
struct SaveCloudGoogle {
  std::string SVM;
  int scienPoints = 0;
  int taps = 0;
  int research = 0;
  int atomcreat = 0;
  int timeingame = 0;
  int prestiges = 0;
  int antimaterA = 0;
  int knowA = 0;
  int energyA = 0;
  int coughtParticlesA = 0;
  int resetProgressA = 0;
  int reactorMultA = 0;
  int technoPointA = 0;
  int colliderMultA = 0;
  int genCardLvlA = 0;
  int createdCardA = 0;
  // Always true; never read back.
  bool learningEnd = true;
  bool NoInfoPanelEachNewElement = false;
  bool SciensFirstOpen = false;
  bool ColliderFirstOpen = false;
  bool ComputerFirstOpen = false;
  bool reactorFirstOpen = false;
  bool LearningCompReady = false;
  bool RewiewJoin = false;
  bool gamerewiev = false;
  bool goldCardCyrcle = false;

  template <class V>
  void JsonFields(V& v) {
    v("SVM", SVM);
    v("scienPoints", scienPoints);
    v("taps", taps);
    v("research", research);
    v("atomcreat", atomcreat);
    v("timeingame", timeingame);
    v("prestiges", prestiges);
    v("antimaterA", antimaterA);
    v("knowA", knowA);
    v("energyA", energyA);
    v("coughtParticlesA", coughtParticlesA);
    v("resetProgressA", resetProgressA);
    v("reactorMultA", reactorMultA);
    v("technoPointA", technoPointA);
    v("colliderMultA", colliderMultA);
    v("genCardLvlA", genCardLvlA);
    v("createdCardA", createdCardA);
    v("learningEnd", learningEnd);
    v("NoInfoPanelEachNewElement", NoInfoPanelEachNewElement);
    v("SciensFirstOpen", SciensFirstOpen);
    v("ColliderFirstOpen", ColliderFirstOpen);
    v("ComputerFirstOpen", ComputerFirstOpen);
    v("reactorFirstOpen", reactorFirstOpen);
    v("LearningCompReady", LearningCompReady);
    v("RewiewJoin", RewiewJoin);
    v("gamerewiev", gamerewiev);
    v("goldCardCyrcle", goldCardCyrcle);
  }

  // Fills the payload from the settings store: the given "SVM" text, each integer key (0 when
  // absent) and whether each flag key exists.
  void SaveDatas(const std::string& text);
  // Writes the integer keys back, and the flag keys whose member is true (a false flag deletes
  // nothing, so a flag set on this device stays set).
  void LoadDatas() const;
  // Compact JSON, members in order.
  std::string ToJson() const;
};
