/*
 * Adds a MenuPanel to the settings screen and gives it two opening buttons and two confirmation
 * sub-panels, one pair for saving and one for loading. A shared helper builds each sub-panel
 * hidden and returns its parts, which are then copied into the MenuPanel's fields. The hub
 * receives the finished panel, and its language, if there is one, receives the captions to write.
 * At run time the opening buttons go through MenuPanel, the close buttons just hide their
 * sub-panel, and the confirm buttons call the games-service bridge directly.
 */
#include "Scenes/BuildCloudMenu.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MenuPanel.h"
#include "Scenes/SaveWiring.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using namespace Palette;

const Color kCloud{0.22f, 0.40f, 0.70f, 1.0f};

// Carries the parts of one sub-panel out of the helper; it is dropped once BuildCloudMenu has
// copied the pointers into MenuPanel, the language fields and the listeners.
struct SubPanel {
  GameObject* panel = nullptr;
  Engine::Text* header = nullptr;
  Engine::Text* description = nullptr;
  Engine::Button* close = nullptr;
  Engine::Button* confirm = nullptr;
  GameObject* progress = nullptr;
  Engine::Text* progressText = nullptr;
};

// A confirmation sub-panel over the whole settings screen, with its progress window on top.
SubPanel BuildSubPanel(SceneKit& kit, GameObject* menu, const std::string& name,
                       const TranslateData::Text TranslateData::*confirmCaption) {
  SubPanel s;
  s.panel = kit.Stretch(menu, name);
  kit.Img(s.panel, "panel_window", kWindow, true);
  s.header = kit.Label(s.panel, "Header", {0.0f, 430.0f}, {760.0f, 110.0f}, 66);
  s.close = kit.Button(s.panel, "Close", {400.0f, 480.0f}, {100.0f, 100.0f}, "icon_close");
  s.description = kit.Label(s.panel, "Description", {0.0f, 170.0f}, {800.0f, 300.0f}, 44, kDim);
  Engine::Text* label = nullptr;
  s.confirm = kit.Button(s.panel, "Confirm", {0.0f, -200.0f}, {480.0f, 130.0f}, "button_panel", kBuy, &label, 52);
  TextBinding::On(label, confirmCaption);

  // Built after the header and the buttons, so it is drawn over them; its picture takes the taps,
  // which keeps the confirm button beneath out of reach while it is shown.
  s.progress = kit.Stretch(s.panel, "ProgressWindow");
  kit.Img(s.progress, "panel_window", Color{0.05f, 0.06f, 0.12f, 0.94f}, true);
  s.progressText = kit.Label(s.progress, "Text", {0.0f, 0.0f}, {820.0f, 240.0f}, 54);
  // The progress window is switched off on its own as well, so that showing the sub-panel brings
  // up the confirmation and not the progress text.
  s.progress->SetActive(false);
  s.panel->SetActive(false);
  return s;
}

}  // namespace

MenuPanel* BuildCloudMenu(Engine::Scene& scene, LnObj& hub, GameObject* menu, Engine::Button* close) {
  // Without a settings screen nothing is built, and hub.menuPanel keeps the value it had.
  if (!menu) return nullptr;
  SceneKit kit{scene};
  GPServises* bridge = GamesServiceBridge(scene);
  auto* panel = menu->AddComponent<MenuPanel>();
  hub.menuPanel = panel;
  panel->close = close;

  // The two buttons sit between the title and the language choice.
  Engine::Text* saveLabel = nullptr;
  Engine::Text* loadLabel = nullptr;
  panel->saveBttn = kit.Button(menu, "CloudSave", {-200.0f, 352.0f}, {340.0f, 80.0f}, "button_panel", kCloud,
                               &saveLabel, 38);
  panel->loadBttn = kit.Button(menu, "CloudLoad", {200.0f, 352.0f}, {340.0f, 80.0f}, "button_panel", kCloud,
                               &loadLabel, 38);

  const SubPanel save = BuildSubPanel(kit, menu, "SavePanel", &TranslateData::saveButtonText_MN);
  const SubPanel load = BuildSubPanel(kit, menu, "LoadPanel", &TranslateData::loadButtonText_MN);
  panel->savePanel = save.panel;
  panel->closeSavePan = save.close;
  panel->saveCloudBttn = save.confirm;
  panel->saveProgressWindow = save.progress;
  panel->saveProgresstext = save.progressText;
  panel->loadPanel = load.panel;
  panel->closeLoadPan = load.close;
  panel->laodCloudBttn = load.confirm;
  panel->loadProgressWindow = load.progress;
  panel->loadProgresstext = load.progressText;

  // The hub's language must be set before this call for the headers and descriptions to be handed
  // over; the button captions can fall back to bindings of their own.
  if (Language* language = hub.language) {
    language->saveButtonText_MN = saveLabel;
    language->loadButtonText_MN = loadLabel;
    language->savePanelHeaderText_MN = save.header;
    language->loadPanelHeaderText_MN = load.header;
    language->savePanelDescriptionText_MN = save.description;
    language->loadPanelDescriptionText_MN = load.description;
  } else {
    TextBinding::On(saveLabel, &TranslateData::saveButtonText_MN);
    TextBinding::On(loadLabel, &TranslateData::loadButtonText_MN);
  }

  panel->saveBttn->onClick.AddListener(panel, [panel] { panel->PressSave(); });
  panel->loadBttn->onClick.AddListener(panel, [panel] { panel->PressLoad(); });
  // Taken out as plain pointers so that each close listener copies the one pointer it needs and
  // refers to nothing local to this function.
  GameObject* savePanel = save.panel;
  GameObject* loadPanel = load.panel;
  save.close->onClick.AddListener(panel, [savePanel] { savePanel->SetActive(false); });
  load.close->onClick.AddListener(panel, [loadPanel] { loadPanel->SetActive(false); });
  save.confirm->onClick.AddListener(bridge, [bridge] { bridge->SaveDatas(); });
  load.confirm->onClick.AddListener(bridge, [bridge] { bridge->LoadData(); });
  return panel;
}
