#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ProfitBlockAtoms;

// One element's card: symbol in its cycle colours, number, Latin and translated names, facts and
// the profit breakdown. Two instances: the atom info panel (a double tap on the field or the
// encyclopedia) and the new-element panel that greets each new element of the first cycle.
class InfoPanelAtoms : public Engine::Component {
 public:
  Engine::Image* mainImge = nullptr;
  Engine::Text* mainTxt = nullptr;
  Engine::Text* numberTxt = nullptr;
  Engine::Text* latinNameTxt = nullptr;
  Engine::Text* translateNameTxt = nullptr;
  Engine::Text* aboutElementTxt = nullptr;
  ProfitBlockAtoms* profitBlockAtoms = nullptr;
  // Shown while the energy boost runs.
  Engine::GameObject* rewardBonusSing = nullptr;

  static constexpr const char* noNewElementKey = "NoInfoPanelEachNewElement";

  // Fills the atom info panel for level num and opens it.
  void StartBlock_AtomInfo(int num);
  // The same for the new-element panel.
  void StartBlock_NEWAtomInfo(int num);
  void RewardBonusSing();
  void ClosePanel();
  // Closes the new-element panel and lets the auto-merge go on.
  void ClosePanelNewAtom();
  // The player turns the new-element panel off for good.
  void NoInfoPanelEachNewElement();

  // The level shown last (-1 before the first fill).
  int LevelShown() const { return levelShown_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Everything both panels show for level num; false (nothing written) for a level that is no
  // atom, which a damaged save can hand over.
  bool Fill(int num);
  // Names and facts in the current language (also on a language switch while shown).
  void WriteElementTexts();

  int levelShown_ = -1;
  // This instance greets new elements: hiding it, by whatever path, ends the auto-merge's wait.
  bool greetsNewElements_ = false;
};
