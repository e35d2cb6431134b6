#include "Scenes/LanguageBindings.h"

#include "Math-Text-UI/NumberFormat.h"

#include <string>

#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Audio_Particles/SoundBttn.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/BuildCloudMenu.h"
#include "Scenes/BuildSounds.h"
#include "Scenes/MainScene.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;

using namespace Palette;

// One settings screen: title, language caption, the flag between the two arrows, a close button.
LanguageBindings::Settings BuildSettings(SceneKit& kit, GameObject* canvas, const std::string& name,
                                         Language* language) {
  LanguageBindings::Settings s;
  s.panel = kit.Box(canvas, name, {0.0f, 0.0f}, {940.0f, 1100.0f});
  kit.Img(s.panel, "panel_settings", Color{0.10f, 0.12f, 0.22f, 0.97f}, true);
  s.title = kit.Label(s.panel, "Title", {0.0f, 460.0f}, {800.0f, 110.0f}, 72);
  s.close = kit.Button(s.panel, "Close", {400.0f, 480.0f}, {100.0f, 100.0f}, "icon_close");
  s.languageCaption = kit.Label(s.panel, "LanguageCaption", {0.0f, 260.0f}, {860.0f, 80.0f}, 46, kDim);
  s.flag =
      kit.Img(kit.Box(s.panel, "Flag", {0.0f, 110.0f}, {240.0f, 160.0f}), "flag_ru", Color{1.0f, 1.0f, 1.0f, 1.0f});
  s.previous = kit.Button(s.panel, "PreviousLanguage", {-270.0f, 110.0f}, {130.0f, 130.0f}, "icon_arrow_left");
  s.next = kit.Button(s.panel, "NextLanguage", {270.0f, 110.0f}, {130.0f, 130.0f}, "icon_arrow_right");
  // The arrow steps: one language back, one forward.
  s.previous->onClick.AddListener(language, [language] { language->LanguageActivationBttn(-1); });
  s.next->onClick.AddListener(language, [language] { language->LanguageActivationBttn(1); });

  // The number-format option: two buttons showing one number in each style, a marker on the
  // chosen one.
  // The lower half stacks the number format, the two switches and the reset button with room
  // to spare above the frame's bottom edge.
  s.numberFormatCaption = kit.Label(s.panel, "NumberFormatCaption", {0.0f, -60.0f}, {860.0f, 60.0f}, 42, kDim);
  auto* format = s.panel->AddComponent<NumberFormat>();
  auto option = [&](const char* name, float x, const char* sample, Engine::GameObject** marker) {
    Engine::Text* label = nullptr;
    Engine::Button* b = kit.Button(s.panel, name, {x, -165.0f}, {300.0f, 100.0f}, "button_option", kMax, &label, 44);
    label->text = sample;
    *marker = kit.Box(b->gameObject(), "Chosen", {0.0f, -10.0f}, {220.0f, 12.0f}, SceneKit::kBottom);
    kit.Img(*marker, "bar_marker", kAccent);
    return b;
  };
  s.scientific = option("Scientific", -170.0f, "1.23E+6", &format->fake1);
  s.letters = option("Letters", 170.0f, "1.23M", &format->fake2);
  s.scientific->onClick.AddListener(format, [format] { format->ChangeFormat(1); });
  s.letters->onClick.AddListener(format, [format] { format->ChangeFormat(2); });
  s.panel->SetActive(false);
  return s;
}

// The captions of the two sound switches of one settings screen.
struct SwitchCaptions {
  Engine::Text* sound = nullptr;
  Engine::Text* music = nullptr;
};

// One switch row: its caption on the left, the toggle on the right. The toggle's flips go to the
// sound manager; the manager shows its state on the toggle.
Engine::Text* SwitchRow(SceneKit& kit, GameObject* panel, const std::string& name, float y, void (*toggled)(bool)) {
  Engine::Text* caption = kit.Label(panel, name + "Caption", {-120.0f, y}, {560.0f, 80.0f}, 44, kDim,
                                    Engine::TextAnchor::MiddleLeft);
  GameObject* box = kit.Box(panel, name + "Toggle", {290.0f, y}, {88.0f, 88.0f});
  Engine::Image* background = kit.Img(box, "toggle_box", Color{0.85f, 0.88f, 0.94f, 1.0f}, true);
  GameObject* check = kit.Box(box, "Check", {0.0f, 0.0f}, {62.0f, 62.0f});
  Engine::Image* mark = kit.Img(check, "toggle_check", kAccent);
  auto* toggle = box->AddComponent<Engine::Toggle>();
  toggle->targetGraphic = background;
  toggle->graphic = mark;
  toggle->SetIsOnWithoutNotify(true);
  box->AddComponent<SoundBttn>()->togle = toggle;
  toggle->onValueChanged.AddListener(toggle, [toggled](bool on) { toggled(on); });
  return caption;
}

SwitchCaptions BuildSoundSwitches(SceneKit& kit, GameObject* panel) {
  SwitchCaptions c;
  c.sound = SwitchRow(kit, panel, "Sound", -285.0f, &SoundBttn::EffectsToggled);
  c.music = SwitchRow(kit, panel, "Music", -380.0f, &SoundBttn::MusicToggled);
  return c;
}

}  // namespace

LanguageBindings LanguageBindings::Build(Engine::Scene& scene, MainScene& main) {
  SceneKit kit{scene};
  LanguageBindings out;
  LnObj* hub = main.hub;
  Language* language = hub->language;

  // The energy caption of the header, over the energy figure.
  if (GameObject* header = main.hudCanvas ? main.hudCanvas->Find("Header") : nullptr) {
    out.energyCaption =
        kit.Label(header, "EnergyCaption", {40.0f, 105.0f}, {820.0f, 44.0f}, 32, kDim, Engine::TextAnchor::MiddleLeft);
    language->energy_mainTxt = out.energyCaption;
  }

  // The auto-merge caption over its button.
  if (main.autoMergeButton) {
    GameObject* button = main.autoMergeButton->gameObject();
    // Wide enough for the longest one-word caption ("AUTOSAMMANSLAGNING").
    out.autoMergeCaption = kit.Label(button, "Caption", {0.0f, 110.0f}, {300.0f, 44.0f}, 24);
    TextBinding::On(out.autoMergeCaption, &TranslateData::manualMerge);
  }

  // The settings screens are panels of the panel layer (over its darkening backdrop) once the
  // layer exists; otherwise they get a canvas of their own above the HUD.
  OpenClosePanels* layerOwner = hub->openClosePanels;
  if (layerOwner && layerOwner->infoCanvas) {
    out.menuCanvas = layerOwner->infoCanvas->gameObject();
  } else {
    out.menuCanvas = scene.CreateObject("MenuCanvas");
    auto* canvas = out.menuCanvas->AddComponent<Engine::Canvas>();
    canvas->worldCamera = main.camera;
    canvas->sortingOrder = 30;
    canvas->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
  }

  out.settings = BuildSettings(kit, out.menuCanvas, "menuPanel", language);
  out.settingsIOS = BuildSettings(kit, out.menuCanvas, "menuPanel_IOS", language);
  language->topText_MN = out.settings.title;
  language->languageText_MN = out.settings.languageCaption;
  language->mainImage = out.settings.flag;
  language->numberFormat_MN = out.settings.numberFormatCaption;
  language->numberFormat_MN_IOS = out.settingsIOS.numberFormatCaption;
  language->topText_MN_IOS = out.settingsIOS.title;
  language->languageText_MN_IOS = out.settingsIOS.languageCaption;
  language->mainImage_IOS = out.settingsIOS.flag;

  // The sound and music switches of both screens, captioned in the current language.
  const SwitchCaptions switches = BuildSoundSwitches(kit, out.settings.panel);
  const SwitchCaptions switchesIOS = BuildSoundSwitches(kit, out.settingsIOS.panel);
  language->sound_MN = switches.sound;
  language->music_MN = switches.music;
  language->sound_MN_IOS = switchesIOS.sound;
  language->music_MN_IOS = switchesIOS.music;
  WireSoundToggles(scene);

  OpenClosePanels* panels = hub->openClosePanels;
  if (panels) {
    panels->menuPanel = out.settings.panel;
    panels->menuPanel_IOS = out.settingsIOS.panel;
    out.settings.close->onClick.AddListener(panels, [panels] { panels->CloseMenuPanal(); });
    out.settingsIOS.close->onClick.AddListener(panels, [panels] { panels->CloseMenuPanal_IOS(); });

    // The full reset, behind its warning panel: the settings screen makes way for it.
    auto resetRow = [&](LanguageBindings::Settings& s, void (OpenClosePanels::*closeMenu)()) {
      Engine::Text* label = nullptr;
      Engine::Button* b = kit.Button(s.panel, "ResetGame", {0.0f, -478.0f}, {520.0f, 76.0f}, "button_panel",
                                     Color{0.55f, 0.22f, 0.25f, 1.0f}, &label, 32);
      b->onClick.AddListener(panels, [panels, closeMenu] {
        (panels->*closeMenu)();
        panels->OpenWarningResetPanel();
      });
      return label;
    };
    language->resetGameText_MN = resetRow(out.settings, &OpenClosePanels::CloseMenuPanal);
    language->resetGameText_MN_IOS = resetRow(out.settingsIOS, &OpenClosePanels::CloseMenuPanal_IOS);
  }

  // The cloud save and load, on the games-service platform's screen.
  BuildCloudMenu(scene, *hub, out.settings.panel, out.settings.close);

  // The settings button, at the right end of the header.
  if (main.hudCanvas) {
    // Below the header, on the left; the upgrade button sits on the right.
    out.settingsButton = kit.Button(main.hudCanvas, "SettingsButton", {-430.0f, -345.0f}, {110.0f, 110.0f},
                                    "icon_settings", kInk, SceneKit::kTop);
    if (panels) out.settingsButton->onClick.AddListener(panels, [panels] { panels->OpenMenuPanel(); });
  }
  return out;
}
