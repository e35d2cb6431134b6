#include "Scenes/LanguageBindings.h"

#include "Math-Text-UI/NumberFormat.h"

#include <string>

#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/MainScene.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

const Color kInk{0.93f, 0.95f, 1.0f, 1.0f};
const Color kDim{0.70f, 0.76f, 0.90f, 1.0f};

GameObject* Ui(Engine::Scene& scene, GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos,
               Vector2 size) {
  GameObject* o = scene.CreateObject(name, parent);
  o->rect.anchorMin = o->rect.anchorMax = anchor;
  o->rect.anchoredPosition = pos;
  o->rect.sizeDelta = size;
  return o;
}

Engine::Image* Img(GameObject* o, const std::string& sprite, Color color) {
  auto* img = o->AddComponent<Engine::Image>();
  img->sprite = sprite;
  img->color = color;
  return img;
}

Engine::Text* Label(Engine::Scene& scene, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                    int fontSize, Engine::TextAnchor align, Color color) {
  auto* t = Ui(scene, parent, name, {0.5f, 0.5f}, pos, size)->AddComponent<Engine::Text>();
  t->fontSize = fontSize;
  t->alignment = align;
  t->color = color;
  t->raycastTarget = false;
  return t;
}

Engine::Button* IconButton(Engine::Scene& scene, GameObject* parent, const std::string& name, Vector2 pos,
                           Vector2 size, const std::string& sprite) {
  GameObject* o = Ui(scene, parent, name, {0.5f, 0.5f}, pos, size);
  auto* button = o->AddComponent<Engine::Button>();
  button->targetGraphic = Img(o, sprite, kInk);
  return button;
}

// One settings screen: title, language caption, the flag between the two arrows, a close button.
LanguageBindings::Settings BuildSettings(Engine::Scene& scene, GameObject* canvas, const std::string& name,
                                         Language* language) {
  LanguageBindings::Settings s;
  s.panel = Ui(scene, canvas, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {940.0f, 1100.0f});
  Img(s.panel, "panel_settings", Color{0.10f, 0.12f, 0.22f, 0.97f});
  s.title = Label(scene, s.panel, "Title", {0.0f, 460.0f}, {800.0f, 110.0f}, 72, Engine::TextAnchor::MiddleCenter, kInk);
  s.close = IconButton(scene, s.panel, "Close", {400.0f, 480.0f}, {100.0f, 100.0f}, "icon_close");
  s.languageCaption = Label(scene, s.panel, "LanguageCaption", {0.0f, 260.0f}, {860.0f, 80.0f}, 46,
                            Engine::TextAnchor::MiddleCenter, kDim);
  GameObject* flag = Ui(scene, s.panel, "Flag", {0.5f, 0.5f}, {0.0f, 110.0f}, {240.0f, 160.0f});
  s.flag = Img(flag, "flag_ru", Color{1.0f, 1.0f, 1.0f, 1.0f});
  s.flag->raycastTarget = false;
  s.previous = IconButton(scene, s.panel, "PreviousLanguage", {-270.0f, 110.0f}, {130.0f, 130.0f}, "icon_arrow_left");
  s.next = IconButton(scene, s.panel, "NextLanguage", {270.0f, 110.0f}, {130.0f, 130.0f}, "icon_arrow_right");
  // The arrow steps: one language back, one forward.
  s.previous->onClick.AddListener(language, [language] { language->LanguageActivationBttn(-1); });
  s.next->onClick.AddListener(language, [language] { language->LanguageActivationBttn(1); });

  // The number-format option: two buttons showing one number in each style, a marker on the
  // chosen one.
  s.numberFormatCaption = Label(scene, s.panel, "NumberFormatCaption", {0.0f, -80.0f}, {860.0f, 70.0f}, 42,
                                Engine::TextAnchor::MiddleCenter, kDim);
  auto* format = s.panel->AddComponent<NumberFormat>();
  auto option = [&](const char* name, float x, const char* sample, Engine::GameObject** marker) {
    Engine::Button* b = IconButton(scene, s.panel, name, {x, -200.0f}, {300.0f, 110.0f}, "button_option");
    if (auto* img = b->gameObject()->GetComponent<Engine::Image>()) img->color = Color{0.25f, 0.35f, 0.65f, 1.0f};
    Label(scene, b->gameObject(), "Label", {0.0f, 0.0f}, {300.0f, 110.0f}, 44, Engine::TextAnchor::MiddleCenter, kInk)
        ->text = sample;
    *marker = Ui(scene, b->gameObject(), "Chosen", {0.5f, 0.0f}, {0.0f, -10.0f}, {220.0f, 12.0f});
    Img(*marker, "bar_marker", Color{0.55f, 0.85f, 1.0f, 1.0f})->raycastTarget = false;
    return b;
  };
  s.scientific = option("Scientific", -170.0f, "1.23E+6", &format->fake1);
  s.letters = option("Letters", 170.0f, "1.23M", &format->fake2);
  s.scientific->onClick.AddListener(format, [format] { format->ChangeFormat(1); });
  s.letters->onClick.AddListener(format, [format] { format->ChangeFormat(2); });
  s.panel->SetActive(false);
  return s;
}

}  // namespace

LanguageBindings LanguageBindings::Build(Engine::Scene& scene, MainScene& main) {
  LanguageBindings out;
  LnObj* hub = main.hub;
  Language* language = hub->language;

  // The energy caption of the header, over the energy figure.
  if (GameObject* header = main.hudCanvas ? main.hudCanvas->Find("Header") : nullptr) {
    out.energyCaption = Label(scene, header, "EnergyCaption", {40.0f, 105.0f}, {820.0f, 44.0f}, 32,
                              Engine::TextAnchor::MiddleLeft, kDim);
    language->energy_mainTxt = out.energyCaption;
  }

  // The auto-merge caption over its button.
  if (main.autoMergeButton) {
    GameObject* button = main.autoMergeButton->gameObject();
    out.autoMergeCaption = Label(scene, button, "Caption", {0.0f, 110.0f}, {260.0f, 44.0f}, 28,
                                 Engine::TextAnchor::MiddleCenter, kInk);
    out.autoMergeCaption->gameObject()->AddComponent<TextBinding>()->Bind(out.autoMergeCaption,
                                                                           &TranslateData::manualMerge);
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
    canvas->matchWidthOrHeight = 1.0f;
  }

  out.settings = BuildSettings(scene, out.menuCanvas, "menuPanel", language);
  out.settingsIOS = BuildSettings(scene, out.menuCanvas, "menuPanel_IOS", language);
  language->topText_MN = out.settings.title;
  language->languageText_MN = out.settings.languageCaption;
  language->mainImage = out.settings.flag;
  language->numberFormat_MN = out.settings.numberFormatCaption;
  language->numberFormat_MN_IOS = out.settingsIOS.numberFormatCaption;
  language->topText_MN_IOS = out.settingsIOS.title;
  language->languageText_MN_IOS = out.settingsIOS.languageCaption;
  language->mainImage_IOS = out.settingsIOS.flag;

  OpenClosePanels* panels = hub->openClosePanels;
  if (panels) {
    panels->menuPanel = out.settings.panel;
    panels->menuPanel_IOS = out.settingsIOS.panel;
    out.settings.close->onClick.AddListener(panels, [panels] { panels->CloseMenuPanal(); });
    out.settingsIOS.close->onClick.AddListener(panels, [panels] { panels->CloseMenuPanal_IOS(); });
  }

  // The settings button, at the right end of the header.
  if (main.hudCanvas) {
    out.settingsButton = IconButton(scene, main.hudCanvas, "SettingsButton", {0.0f, 0.0f}, {110.0f, 110.0f},
                                    "icon_settings");
    GameObject* o = out.settingsButton->gameObject();
    // Below the header, on the left; the upgrade button sits on the right.
    o->rect.anchorMin = o->rect.anchorMax = {0.5f, 1.0f};
    o->rect.anchoredPosition = {-430.0f, -345.0f};
    if (panels) out.settingsButton->onClick.AddListener(panels, [panels] { panels->OpenMenuPanel(); });
  }
  return out;
}
