// The module generator's screen on its location canvas: generator level and drawings, the three
// card slots, the new card beside the selected slot's card, the start control with its prices,
// the countdown block, the chooser of drawings per start and the drawings shop.
#include <cmath>
#include <cstdio>
#include <string>

#include "Card_Generator/BonusBlockInTotatPanel.h"
#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/ChooseGeneratorQuaPanel.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/EnergoCardVisual.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/ModuleChangeAnimStart.h"
#include "Card_Generator/ProbabilityScaleCell.h"
#include "Card_Generator/ProbalityLaerningPanel.h"
#include "Card_Generator/ProbalityScaleCellinPanel.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Card_Generator/TotalBonusPanel.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Little/CardBlockTranslate.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/BuildCardGenerator.h"
#include "Scenes/SceneKit.h"
#include "Scenes/ShownHidden.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kCard{0.16f, 0.12f, 0.28f, 1.0f};
// Despite its name this colours the discs of the chance dials and the swatches of the help panel,
// not a slot frame.
const Color kSlotFree{0.20f, 0.18f, 0.34f, 1.0f};
const Color kLockTint{1.0f, 0.75f, 0.35f, 1.0f};
const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
const Color kDrawing{0.55f, 0.85f, 1.0f, 1.0f};
const Color kMore{0.45f, 1.0f, 0.55f, 1.0f};
const Color kLoss{1.0f, 0.45f, 0.40f, 1.0f};
const Color kStep{0.25f, 0.30f, 0.55f, 1.0f};
const Color kQuantButton{0.20f, 0.45f, 0.85f, 1.0f};
const Color kReward{0.75f, 0.45f, 0.15f, 1.0f};
// Bonus rows built into each card view. The summed-bonus panel's row count, fifteen, is three
// cards times this number, so the two have to change together.
constexpr int kRows = 5;

// A scanner's beam sweeping down and up its card while the scanner is shown.
class ScanSweep : public Engine::Component {
 public:
  Engine::GameObject* beam = nullptr;
  float height = 0.0f;

 protected:
  // Restarting the clock puts the beam at the top of its path each time the scanner is shown,
  // because cos(0) is 1.
  void OnEnable() override { t_ = 0.0f; }
  void Update(float deltaTime) override {
    if (!beam) return;
    t_ += deltaTime;
    // The cosine swings the beam around the centre by half the height. With height 330 it starts
    // at +165, reaches -165 after pi/7, about 0.45 s, and is back at the top after about 0.9 s.
    beam->rect.anchoredPosition = {0.0f, 0.5f * height * std::cos(t_ * 7.0f)};
  }

 private:
  float t_ = 0.0f;
};

// The screen's translator writes the captions it has a label for; any further one has a binding
// of its own.
CardBlockTranslate* gTr = nullptr;

// Makes a label and gives it exactly one source of translated text. The first label offered for an
// empty translator field takes that field, and entry is then unused. A label without a field, or
// whose field is already taken, is bound to entry instead. That lets the same text appear in
// several places although the translator holds one label per field. gTr has to be set before the
// first call, or the label falls back to a binding.
Engine::Text* Caption(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font,
                      const TranslateData::Text TranslateData::*entry, Color color = kDim,
                      Engine::Text* CardBlockTranslate::*field = nullptr) {
  Engine::Text* label = ui.Label(parent, name, pos, size, font, color);
  if (gTr && field && !(gTr->*field)) {
    gTr->*field = label;
    return label;
  }
  return TextBinding::On(label, entry);
}

// Builds a dim track with a stretched fill inside it and returns the fill, not the track. The
// caller keeps that image and changes its fill amount to show progress; it starts empty so that no
// stale value shows before the first update.
Engine::Image* Bar(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color tint) {
  GameObject* o = ui.Box(parent, name, pos, size);
  ui.Img(o, "bar_back", Color{1.0f, 1.0f, 1.0f, 0.15f});
  Engine::Image* fill = ui.Img(ui.Stretch(o, "Fill"), "bar_fill", tint);
  fill->type = Engine::Image::ImageType::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->SetFillAmount(0.0f);
  return fill;
}

// A card's view: its rank on top and five bonus rows, each a name over its value.
EnergoCardVisual* CardView(SceneKit& ui, GameObject* view, float width, float top, float rowHeight, int font) {
  // The visual's icon, name, value and row lists are filled in step, so index k means the same row
  // in all four. A change that skips one of the pushes would shift the later rows against each
  // other.
  auto* v = view->AddComponent<EnergoCardVisual>();
  v->thisGo = view;
  v->cardLvl_TextVal = ui.Label(view, "Rank", {0.0f, top}, {width - 20.0f, 46.0f}, 32, kAccent);
  for (int k = 0; k < kRows; ++k) {
    // Rows run downwards from 50 below the rank. With top 140 and rowHeight 60 the first row is at
    // 90 and the fifth at -150; the box itself is 4 shorter than the step, which leaves a gap
    // between rows.
    const float y = top - 50.0f - rowHeight * static_cast<float>(k);
    GameObject* row = ui.Box(view, "Bonus" + std::to_string(k), {0.0f, y}, {width - 16.0f, rowHeight - 4.0f});
    ui.Img(row, "panel_row_bg", Color{1.0f, 1.0f, 1.0f, 0.06f});
    const float half = (rowHeight - 4.0f) * 0.5f;
    // The kind's icon on the left; name and value beside it.
    const float icon = rowHeight - 14.0f;
    // Name and value give up this width on the left to the icon and move right by half of it, so
    // they stay centred in what is left. For a width of 320 and a rowHeight of 60 the icon is 46,
    // the inset 54 and the text 242 wide, shifted by 27.
    const float inset = icon + 8.0f;
    v->mainImage.push_back(ui.Img(ui.Box(row, "Icon", {-(width - 16.0f) * 0.5f + 4.0f + icon * 0.5f, 0.0f}, {icon, icon}),
                                  "card_bonus_00", kAccent));
    v->allbonuses_TextVal.push_back(
        ui.Label(row, "Name", {inset * 0.5f, half * 0.5f}, {width - 24.0f - inset, half}, font, kInk));
    v->allbonuses_Val.push_back(
        ui.Label(row, "Value", {inset * 0.5f, -half * 0.5f}, {width - 24.0f - inset, half}, font, kInk));
    // Rows start hidden, so a card with fewer bonuses than rows shows no empty lines; whoever
    // fills the card turns on the rows it uses.
    row->SetActive(false);
    v->allbonuses_Go.push_back(row);
  }
  return v;
}

// One slot: its frame that selects it, the card's view, the empty and the locked frames, the
// marker of the selected slot and the panel that sells it.
void BuildSlot(SceneKit& ui, GameObject* row, GameObject* layer, SlotForEnergoCard& slot, int i) {
  // Centres fall at -350, 0 and 350 for slots 0, 1 and 2. At a width of 320 that leaves 30 between
  // neighbours and keeps the outer edges at 510, inside the row's half width of 520.
  GameObject* frame = ui.Box(row, "Slot" + std::to_string(i), {-350.0f + 350.0f * static_cast<float>(i), 0.0f},
                             {320.0f, 400.0f});
  Engine::Button* tap = ui.AddButton(frame, ui.Img(frame, "card_box", kCard, true));
  // The lambda copies the slot's address, because the reference parameter is gone once this
  // function returns. The slot therefore has to live as long as the button can be pressed.
  tap->onClick.AddListener(&slot, [s = &slot] { s->PressSLot(); });

  slot.choosingCard = ui.Stretch(frame, "Selected");
  ui.Img(slot.choosingCard, "rod_choose", kAccent);
  slot.choosingCard->SetActive(false);

  GameObject* view = ui.Stretch(frame, "Card");
  // The slot now shows and hides this view instead of the bare object it was created with. The
  // card component itself is not replaced, it only receives the visual, so the card's data stays
  // where it was. The caller has already checked that slot.card is set.
  slot.card_Go = view;
  slot.card->thisCardVisual = CardView(ui, view, 320.0f, 140.0f, 60.0f, 22);
  view->SetActive(false);

  slot.cardFree_Go = ui.Stretch(frame, "Empty");
  Caption(ui, slot.cardFree_Go, "Label", {0.0f, 0.0f}, {280.0f, 120.0f}, 30, &TranslateData::available_Txt, kDim,
          i == 0 ? &CardBlockTranslate::available_Txt : nullptr);
  // The card, empty and locked frames are all built inactive, so the slot shows just its box until
  // other code turns on the one that fits its state.
  slot.cardFree_Go->SetActive(false);

  slot.cardPaid_GO = ui.Stretch(frame, "Locked");
  ui.Img(ui.Box(slot.cardPaid_GO, "Lock", {0.0f, 60.0f}, {90.0f, 90.0f}), "icon_lock", kLockTint);
  // Slots 1 and 2 each have a translator field for this caption. Slot 0 passes no field and gets a
  // binding to the same entry, so its label is still translated.
  Caption(ui, slot.cardPaid_GO, "Label", {0.0f, -60.0f}, {280.0f, 110.0f}, 28, &TranslateData::openNewSlot1_Txt,
          kLockTint,
          i == 1   ? &CardBlockTranslate::openNewSlot1_Txt
          : i == 2 ? &CardBlockTranslate::openNewSlot2_Txt
                   : nullptr);
  slot.cardPaid_GO->SetActive(false);

  slot.scannerEff_L = ui.Stretch(frame, "Scanner");
  ui.Img(slot.scannerEff_L, "shop_scanner", Color{0.55f, 0.85f, 1.0f, 0.35f});
  slot.scannerEff_L->SetActive(false);

  // The sale of slots 1 and 2 for antimatter.
  if (i == 0 || !layer) return;
  // Slot 0 is never offered for sale, and without the panel layer there is nowhere to put the
  // window. In both cases bySLotPanelGo keeps the object it already had, and the frames above are
  // complete.
  GameObject* window = nullptr;
  GameObject* panel = ui.Overlay(layer, "BuyCardSlot" + std::to_string(i), {860.0f, 620.0f}, &window);
  Caption(ui, window, "Question", {0.0f, 170.0f}, {760.0f, 170.0f}, 42, &TranslateData::openNewSlot2_Txt, kInk,
          i == 1 ? &CardBlockTranslate::openNewSlot3_Txt : &CardBlockTranslate::openNewSlot4_Txt);
  ui.Img(ui.Box(window, "AntimatterIcon", {-120.0f, 0.0f}, {70.0f, 70.0f}), "icon_antimatter", kAntimatter);
  Engine::Text* price = ui.Label(window, "Price", {60.0f, 0.0f}, {280.0f, 80.0f}, 48, kAntimatter,
                                 TextAnchor::MiddleLeft);
  // The price is looked up by slot number and written once, while the screen is built. A cost
  // changed later would not reach this label by itself.
  price->text = std::to_string(DataBaseCardGenerator::costToOpenCardSlot[static_cast<size_t>(i)]);
  Engine::Text* buyLabel = nullptr;
  Engine::Button* buy =
      ui.Button(window, "Buy", {0.0f, -190.0f}, {480.0f, 130.0f}, "button_panel", kBuy, &buyLabel, 40);
  // ui.Button creates this label itself, so it cannot go through Caption and is bound directly.
  // The translator's field for the same text belongs to the locked frame of slot 1.
  TextBinding::On(buyLabel, &TranslateData::openNewSlot1_Txt);
  buy->onClick.AddListener(&slot, [s = &slot] { s->BySlot(); });
  ui.Button(window, "Close", {370.0f, 250.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(&slot, [panel] { panel->SetActive(false); });
  slot.bySLotPanelGo = panel;
}

// A small button with its text.
Engine::Button* Step(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                     const std::string& text, int font = 34) {
  Engine::Text* label = nullptr;
  Engine::Button* b = ui.Button(parent, name, pos, size, "button_panel", kStep, &label, font);
  label->text = text;
  return b;
}

}  // namespace

void BuildCardGeneratorScreen(Engine::Scene& scene, LnObj& hub) {
  // Without the canvas, CardProgress or its generator panel nothing is built, and no translator is
  // left set. BuildCardGenerator has to have run first, since it creates the panel and the slots
  // that are bound here.
  GameObject* root = scene.Find("ModuleGenerator");
  CardProgress* progress = hub.cardProgress;
  if (!root || !progress || !progress->generatorPanel) return;
  SceneKit ui{scene};
  GeneratorCardPanel& panel = *progress->generatorPanel;
  // May be null. The slot sale windows, the rank explanation, the bonus sum and the chances help
  // are then left out, while the rest of the screen is still built.
  GameObject* layer = scene.Find("InfoCanvas");

  if (DataBaseCardGenerator* tables = hub.dataCardGener) {
    tables->standartColor = kInk;
    tables->meaning_MoreColor = kMore;
    tables->meaning_LossColor = kLoss;
    tables->tranparent_Color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    // One icon per bonus kind, drawn by the front end from the kind's number.
    tables->iconBonus_Sprt.clear();
    // The list was just cleared, so building again does not append a second set. A kind's number
    // is also its index here: kind 7 is entry 7 and gets the name "card_bonus_07". The buffer
    // holds numbers of up to four digits.
    for (int k = 0; k < TotalCardBonus::kindCount; ++k) {
      char name[16];
      std::snprintf(name, sizeof name, "card_bonus_%02d", k);
      tables->iconBonus_Sprt.emplace_back(name);
    }
  }

  // Everything lies in the reference rect's middle, under the title and the legendary seat and
  // left of the location menu's toggle.
  GameObject* screen = ui.Box(root, "Screen", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  // From here until the reset at the end, Caption hands labels to this translator. It has to be
  // set before the first Caption call, including those inside BuildSlot.
  gTr = screen->AddComponent<CardBlockTranslate>();
  auto* hooks = screen->AddComponent<ShownHidden>();
  // The panel is told when its screen appears and disappears through these two hooks. They hold a
  // raw pointer, so the panel must outlive the screen object.
  hooks->onShown = [p = &panel] { p->ScreenShown(); };
  hooks->onHidden = [p = &panel] { p->ScreenHidden(); };

  // Drawings owned and granted per five atom levels; the generator's level and progress.
  GameObject* head = ui.Box(screen, "Head", {0.0f, 690.0f}, {1000.0f, 150.0f});
  ui.Img(ui.Box(head, "DrawingIcon", {-450.0f, 25.0f}, {70.0f, 70.0f}), "icon_book", kDrawing);
  panel.allDrawings_Txt = ui.Label(head, "Drawings", {-290.0f, 25.0f}, {230.0f, 70.0f}, 44, kDrawing,
                                   TextAnchor::MiddleLeft);
  panel.boxValue_Txt = ui.Label(head, "PerFiveLevels", {-290.0f, -40.0f}, {230.0f, 50.0f}, 30, kDim,
                                TextAnchor::MiddleLeft);
  Caption(ui, head, "LevelCaption", {90.0f, 40.0f}, {420.0f, 60.0f}, 32, &TranslateData::generatorLvl_Txt, kDim,
          &CardBlockTranslate::generatorLvl_Txt);
  panel.generatorLvl_Txt = ui.Label(head, "Level", {370.0f, 40.0f}, {120.0f, 60.0f}, 44, kAccent);
  panel.reactorProgress_Filling_Img = Bar(ui, head, "Progress", {200.0f, -35.0f}, {560.0f, 50.0f}, kAccent);
  panel.generatorProgress_Txt = ui.Label(head, "ProgressText", {200.0f, -35.0f}, {540.0f, 46.0f}, 28, kInk);

  // The three slots.
  Caption(ui, screen, "SlotsCaption", {0.0f, 590.0f}, {800.0f, 50.0f}, 32, &TranslateData::totalCardBonus_Txt, kDim,
          &CardBlockTranslate::totalCardBonus_Txt);
  // The button gets its listener further down, together with the panel it opens. That panel needs
  // the panel layer, so without the layer the button is drawn but has no listener.
  Engine::Button* totalBttn = ui.Button(screen, "TotalBonusBttn", {450.0f, 590.0f}, {70.0f, 70.0f}, "icon_list", kInk);
  GameObject* slots = ui.Box(screen, "Slots", {0.0f, 360.0f}, {1040.0f, 400.0f});
  // A slot that is missing or has no card is skipped, because BuildSlot writes the visual through
  // slot.card without checking it. The others keep their own positions, which depend on the index
  // and not on how many were built.
  for (int i = 0; i < DataBaseCardGenerator::allcard_MaxQuanity; ++i)
    if (SlotForEnergoCard* slot = progress->allCardCells.allSlots[static_cast<size_t>(i)]; slot && slot->card)
      BuildSlot(ui, slots, layer, *slot, i);

  // The selected slot's card and the new card beside it.
  GameObject* cards = ui.Box(screen, "Cards", {0.0f, -50.0f}, {1000.0f, 460.0f});
  Caption(ui, cards, "ActualCaption", {-240.0f, 205.0f}, {420.0f, 46.0f}, 30, &TranslateData::actualModule_Txt, kDim,
          &CardBlockTranslate::actualModule_Txt);
  Caption(ui, cards, "NewCaption", {230.0f, 205.0f}, {420.0f, 46.0f}, 30, &TranslateData::newModule_Txt, kDim,
          &CardBlockTranslate::newModule_Txt);
  ui.Img(ui.Box(cards, "CompareFrame", {-240.0f, -20.0f}, {420.0f, 400.0f}), "card_box", kCard);
  ui.Img(ui.Box(cards, "NewFrame", {230.0f, -20.0f}, {420.0f, 400.0f}), "card_box", kCard);
  if (progress->card_ForCompare) {
    GameObject* view = ui.Box(cards, "CompareCard", {-240.0f, -20.0f}, {420.0f, 400.0f});
    // This view has the same size as the new card's, so the two can be read side by side. It
    // starts hidden, which leaves just the frame behind it visible while there is nothing to
    // compare.
    progress->card_ForCompare->thisCardVisual = CardView(ui, view, 420.0f, 170.0f, 60.0f, 22);
    view->SetActive(false);
  }
  if (progress->newCard) {
    // The apply control and the rank offer lie on the new card's view: while a generation runs
    // there is no new card, so neither can be reached.
    GameObject* view = ui.Box(cards, "NewCard", {230.0f, -20.0f}, {420.0f, 400.0f});
    // Rows of 50 instead of the 60 on the compare card make room below for the points line and the
    // two buttons. The fifth row lands at -80 here, against -120 there, and the buttons sit at
    // -160.
    EnergoCardVisual* v = CardView(ui, view, 420.0f, 170.0f, 50.0f, 20);
    // What the card gives the generator when the next start breaks it.
    ui.Img(ui.Box(view, "DestroyIcon", {-40.0f, -105.0f}, {32.0f, 32.0f}), "icon_star", Color{1.0f, 0.78f, 0.35f, 1.0f});
    v->quaToDestory_TextVal =
        ui.Label(view, "DestroyPoints", {50.0f, -105.0f}, {140.0f, 36.0f}, 24, kDim, TextAnchor::MiddleLeft);
    Engine::Text* applyLabel = nullptr;
    panel.applyCardBttn =
        ui.Button(view, "Apply", {-100.0f, -160.0f}, {190.0f, 64.0f}, "button_panel", kBuy, &applyLabel, 30);
    // The button made this label itself, so it is put straight into the translator's field instead
    // of going through Caption.
    gTr->apply_Txt = applyLabel;
    // Starts disabled, so a press does nothing until the panel decides there is a card to apply.
    panel.applyCardBttn->interactable = false;
    panel.applyCardBttn->onClick.AddListener(&panel, [p = &panel] { p->ApplyCard(); });

    GameObject* up = ui.Box(view, "UpRank", {100.0f, -160.0f}, {190.0f, 64.0f});
    Engine::Button* upButton = ui.AddButton(up, ui.Img(up, "button_quant", kQuantButton, true));
    Caption(ui, up, "Label", {-35.0f, 0.0f}, {120.0f, 58.0f}, 24, &TranslateData::up_Txt, kInk, &CardBlockTranslate::up_Txt);
    ui.Img(ui.Box(up, "QuantIcon", {50.0f, 0.0f}, {34.0f, 34.0f}), "icon_quant", kInk);
    panel.upCardOneLvl.costText = ui.Label(up, "Price", {82.0f, 0.0f}, {40.0f, 50.0f}, 24, kInk);
    upButton->onClick.AddListener(&panel, [p = &panel] { p->PressToUpCard(); });
    up->SetActive(false);
    // The panel keeps the whole offer, background, icon and price, under this one object, so
    // switching it on or off is enough to show or withdraw the offer.
    panel.upCardOneLvl.bttn_GO = up;
    progress->newCard->thisCardVisual = v;
    view->SetActive(false);
  }
  // The two glows and the fragments hang on the cards box and not on the new card's view. They can
  // therefore play while that view is hidden, for instance after the card has gone. Each starts
  // inactive and is handed to the panel.
  panel.upLvlAnim = ui.Box(cards, "UpRankGlow", {230.0f, -20.0f}, {440.0f, 420.0f});
  ui.Img(panel.upLvlAnim, "button_glow", Color{0.55f, 0.85f, 1.0f, 0.35f});
  panel.upLvlAnim->SetActive(false);
  panel.destroyModuleAnim = ui.Box(cards, "DestroyGlow", {230.0f, -20.0f}, {440.0f, 420.0f});
  ui.Img(panel.destroyModuleAnim, "button_glow", Color{1.0f, 0.45f, 0.40f, 0.30f});
  panel.destroyModuleAnim->SetActive(false);
  panel.genFragmentsAnim = ui.Box(cards, "Fragments", {230.0f, -20.0f}, {200.0f, 200.0f});
  ui.Img(panel.genFragmentsAnim, "icon_star", Color{1.0f, 0.78f, 0.35f, 0.6f});
  panel.genFragmentsAnim->SetActive(false);

  // The swap: both cards swell while a scanner runs over each; with an empty pending card only
  // the slot's side is scanned. The animation's own events call back and hide the scanners.
  {
    auto* swap = cards->AddComponent<ModuleChangeAnimStart>();
    // Builds one hidden scanner over a card frame. The beam is 90 high and its centre moves
    // between +165 and -165, so its edges reach 210 and just pass the ends of the 400 high box
    // before it turns back.
    auto scanner = [&](const std::string& name, float x) {
      GameObject* o = ui.Box(cards, name, {x, -20.0f}, {420.0f, 400.0f});
      auto* sweep = o->AddComponent<ScanSweep>();
      sweep->beam = ui.Box(o, "Beam", {0.0f, 0.0f}, {440.0f, 90.0f});
      sweep->height = 330.0f;
      ui.Img(sweep->beam, "shop_scanner", Color{0.55f, 0.85f, 1.0f, 0.8f});
      o->SetActive(false);
      return o;
    };
    swap->scannerEff_L = scanner("ScannerLeft", -240.0f);
    swap->scannerEff_R = scanner("ScannerRight", 230.0f);
    auto* anim = cards->AddComponent<Engine::Animator>();
    // Change scans both sides and OneModuleAnim just the left one, while Idle is the resting
    // state. The triggers for the two animations carry the names of their states; Stop leads back
    // to Idle.
    anim->AddState("Idle");
    anim->AddState("Change", 1.0f);
    anim->AddState("OneModuleAnim", 0.7f);
    anim->AddTransition("Change", "Change");
    anim->AddTransition("OneModuleAnim", "OneModuleAnim");
    anim->AddTransition("Stop", "Idle");
    anim->AddStateEvent("Change", 0.0f, [swap] { swap->ScannerEff(); });
    // Both stop events lie before the end of their state, 0.9 against a length of 1.0 and 0.6
    // against 0.7. Keep that order when changing a length, or the event that ends the scan could
    // fall outside its state.
    anim->AddStateEvent("Change", 0.9f, [swap] { swap->StopAnim(); });
    anim->AddStateEvent("OneModuleAnim", 0.0f, [swap] { swap->ScannerEff_L(); });
    anim->AddStateEvent("OneModuleAnim", 0.6f, [swap] { swap->StopAnim(); });
    // Hiding the scanners on entry to Idle gives one place that clears both sides, whichever
    // animation ran before. It also puts them in a known state when the animator starts, since
    // Idle is the default.
    anim->AddStateEvent("Idle", 0.0f, [swap] {
      if (swap->scannerEff_L) swap->scannerEff_L->SetActive(false);
      if (swap->scannerEff_R) swap->scannerEff_R->SetActive(false);
    });
    anim->SetDefaultState("Idle");
    // Set before the event subscription that follows, so the animator is already in place when the
    // first applied card starts an animation.
    swap->animStart = anim;
    // Played for every card that reaches a slot.
    EventMaster::applyCard_Event.Add(swap, &ModuleChangeAnimStart::StartAnim);
  }

  // The start control with its two prices, its highlight behind it.
  // The chance of each card level per start; a row keeps the shown run of eleven together.
  GameObject* chances = ui.Box(screen, "Chances", {-35.0f, -322.0f}, {970.0f, 84.0f});
  // Size control and expansion are both off, so the group only places the cells and keeps their
  // own width. Eleven cells of 86 with ten gaps of 2 take 966, which just fits the row's 970; a
  // wider cell or gap would overflow it.
  auto* chanceRow = chances->AddComponent<Engine::HorizontalLayoutGroup>();
  chanceRow->spacing = 2.0f;
  chanceRow->childAlignment = TextAnchor::MiddleCenter;
  chanceRow->childControlWidth = false;
  chanceRow->childControlHeight = false;
  chanceRow->childForceExpandWidth = false;
  chanceRow->childForceExpandHeight = false;
  // A cell is built for every place in the panel's array, more than fit in the row at once if the
  // array is longer than eleven. Index i stands for card level i + 1, as the label in the dial
  // shows.
  for (size_t i = 0; i < panel.allPrbabilityCell_UI.size(); ++i) {
    GameObject* cellGo = ui.Box(chances, "Cell" + std::to_string(i), {0.0f, 0.0f}, {86.0f, 84.0f});
    auto* cell = cellGo->AddComponent<ProbabilityScaleCell>();
    cell->thisGO = cellGo;
    cell->rate = 60.0f;
    // Colours by position from 0 to 1: grey blue at the bottom, light blue at 0.3 and gold at the
    // top. The help panel below repeats these stops, so change both to keep a chance the same
    // colour in both places.
    cell->barGradient.keys = {{0.0f, Color{0.55f, 0.60f, 0.80f, 1.0f}},
                              {0.3f, Color{0.45f, 0.85f, 1.0f, 1.0f}},
                              {1.0f, Color{1.0f, 0.80f, 0.35f, 1.0f}}};
    GameObject* dial = ui.Box(cellGo, "Dial", {0.0f, 14.0f}, {54.0f, 54.0f});
    cell->image_Transparency = ui.Img(dial, "disc", kSlotFree);
    cell->barValueCircle = ui.Img(ui.Box(dial, "Bar", {0.0f, 0.0f}, {54.0f, 54.0f}), "ring_chance", kAccent);
    cell->barValueCircle->type = Engine::Image::ImageType::Filled;
    cell->barValueCircle->SetFillAmount(0.0f);
    // The ring serves as both the bar and the coloured image, so its fill and its tint are changed
    // on the same object.
    cell->barColor = cell->barValueCircle;
    cell->cardNumVal_Txt = ui.Label(dial, "Level", {0.0f, 0.0f}, {44.0f, 40.0f}, 24, kInk, TextAnchor::MiddleCenter,
                                    std::to_string(i + 1));
    cell->probabilityVal_Txt = ui.Label(cellGo, "Chance", {0.0f, -28.0f}, {84.0f, 28.0f}, 20, kInk);
    panel.allPrbabilityCell_UI[i] = cell;
  }

  // As with the bonus list button, the listener is added below with the help panel and depends on
  // the panel layer.
  Engine::Button* chanceHelp =
      ui.Button(screen, "ChanceHelp", {487.0f, -322.0f}, {70.0f, 70.0f}, "icon_info", kInk);

  GameObject* start = ui.Box(screen, "Start", {0.0f, -470.0f}, {1000.0f, 200.0f});
  panel.startGenerationAnim = ui.Box(start, "Highlight", {0.0f, 0.0f}, {680.0f, 190.0f});
  ui.Img(panel.startGenerationAnim, "button_glow", Color{0.45f, 1.0f, 0.55f, 0.45f});
  panel.startGenerationAnim->SetActive(false);
  panel.startGenerationBttn = ui.Button(start, "StartButton", {0.0f, 0.0f}, {620.0f, 160.0f}, "button_panel", kBuy);
  // Captions, icons and prices are attached to the button's own object, so they move and hide with
  // it.
  GameObject* sb = panel.startGenerationBttn->gameObject();
  Caption(ui, sb, "Label", {0.0f, 40.0f}, {580.0f, 60.0f}, 38, &TranslateData::createModule_Txt, kInk,
          &CardBlockTranslate::createModule_Txt);
  ui.Img(ui.Box(sb, "AntimatterIcon", {-250.0f, -35.0f}, {50.0f, 50.0f}), "icon_antimatter", kAntimatter);
  panel.startGenAntimaterCost_ValTxt =
      ui.Label(sb, "AntimatterPrice", {-110.0f, -35.0f}, {220.0f, 56.0f}, 34, kInk, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(sb, "DrawingIcon", {90.0f, -35.0f}, {50.0f, 50.0f}), "icon_book", kDrawing);
  panel.startGenDrawingCostCost_ValTxt =
      ui.Label(sb, "DrawingPrice", {200.0f, -35.0f}, {160.0f, 56.0f}, 34, kInk, TextAnchor::MiddleLeft);
  // Disabled until the panel enables it, so a start cannot be pressed before the panel has looked
  // at the prices.
  panel.startGenerationBttn->interactable = false;
  panel.startGenerationBttn->onClick.AddListener(&panel, [p = &panel] { p->GeneratorStart(); });

  // The countdown block over the start control while a generation runs.
  GenerationPogressPanel& count = panel.generationPanel;
  // As large as the start box and created after the button, so it covers the start control
  // completely while it is shown.
  count.thisGO = ui.Box(start, "Countdown", {0.0f, 0.0f}, {1000.0f, 200.0f});
  ui.Img(count.thisGO, "panel_window", kWindow, true);
  Caption(ui, count.thisGO, "Caption", {-110.0f, 60.0f}, {560.0f, 50.0f}, 30, &TranslateData::moduleGenerationProcess_Txt,
          kDim, &CardBlockTranslate::moduleGenerationProcess_Txt);
  count.filling = Bar(ui, count.thisGO, "Bar", {-110.0f, -5.0f}, {560.0f, 56.0f}, kAccent);
  count.timer_Txt = ui.Label(count.thisGO, "Timer", {-110.0f, -5.0f}, {540.0f, 52.0f}, 34, kInk);
  Engine::Text* rewardLabel = nullptr;
  count.rwrdBttn = ui.Button(count.thisGO, "Reward", {-250.0f, -70.0f}, {280.0f, 56.0f}, "button_reward", kReward,
                             &rewardLabel, 26);
  gTr->speedUp_Txt = rewardLabel;
  count.rwrdBttn->onClick.AddListener(&panel, [p = &panel] { p->ShowRewardAds(); });
  Engine::Button* skip = ui.Button(count.thisGO, "Skip", {350.0f, 0.0f}, {260.0f, 170.0f}, "button_quant", kQuantButton);
  GameObject* skipGo = skip->gameObject();
  Caption(ui, skipGo, "Label", {0.0f, 40.0f}, {240.0f, 60.0f}, 30, &TranslateData::instantly_Txt, kInk,
          &CardBlockTranslate::instantly_Txt);
  ui.Img(ui.Box(skipGo, "QuantIcon", {-40.0f, -35.0f}, {50.0f, 50.0f}), "icon_quant", kInk);
  count.quantQuanityTxt = ui.Label(skipGo, "Price", {40.0f, -35.0f}, {100.0f, 56.0f}, 36, kInk, TextAnchor::MiddleLeft);
  skip->onClick.AddListener(&panel, [p = &panel] { p->SkipTimerForQuant(); });
  // Hidden once its parts are in place; the panel switches the whole block through thisGO.
  count.thisGO->SetActive(false);

  // Drawings per start.
  GameObject* chooser = ui.Box(screen, "Chooser", {0.0f, -635.0f}, {1000.0f, 130.0f});
  auto* choose = chooser->AddComponent<ChooseGeneratorQuaPanel>();
  // CardProgress gets the chooser here, which is how code outside the screen reaches the number of
  // drawings per start.
  progress->quaDrawingObj = choose;
  Caption(ui, chooser, "Caption", {0.0f, 45.0f}, {700.0f, 40.0f}, 26, &TranslateData::changeNSnumberText, kDim,
          &CardBlockTranslate::changeNSnumberText);
  choose->lowBttn20 = Step(ui, chooser, "Minus20", {-420.0f, -20.0f}, {110.0f, 76.0f}, "-20");
  // The 2 in lowBttn2 and upBttn2 marks the second button and not a step of two: they change the
  // number by five. The plain names step by one and those ending in 20 by twenty.
  choose->lowBttn2 = Step(ui, chooser, "Minus5", {-300.0f, -20.0f}, {110.0f, 76.0f}, "-5");
  choose->lowBttn = Step(ui, chooser, "Minus1", {-180.0f, -20.0f}, {110.0f, 76.0f}, "-1");
  choose->upBttn = Step(ui, chooser, "Plus1", {180.0f, -20.0f}, {110.0f, 76.0f}, "+1");
  choose->upBttn2 = Step(ui, chooser, "Plus5", {300.0f, -20.0f}, {110.0f, 76.0f}, "+5");
  choose->upBttn20 = Step(ui, chooser, "Plus20", {420.0f, -20.0f}, {110.0f, 76.0f}, "+20");
  // The two numbers are aligned towards the slash, so they stay close to it whatever their length.
  // The current one ends at -15, the slash spans -10 to 10 and the maximum starts at 15.
  choose->nowrawingInOneTime_Txt = ui.Label(chooser, "Now", {-55.0f, -20.0f}, {80.0f, 70.0f}, 44, kInk,
                                            TextAnchor::MiddleRight);
  ui.Label(chooser, "Slash", {0.0f, -20.0f}, {20.0f, 70.0f}, 40, kDim, TextAnchor::MiddleCenter, "/");
  choose->maxDrawingInOneTime_Txt = ui.Label(chooser, "Max", {55.0f, -20.0f}, {80.0f, 70.0f}, 36, kDim,
                                             TextAnchor::MiddleLeft);
  choose->lowBttn20->onClick.AddListener(choose, [choose] { choose->MinusQua20(); });
  choose->lowBttn2->onClick.AddListener(choose, [choose] { choose->MinusQua5(); });
  choose->lowBttn->onClick.AddListener(choose, [choose] { choose->MinusQua1(); });
  choose->upBttn->onClick.AddListener(choose, [choose] { choose->PlusQua1(); });
  choose->upBttn2->onClick.AddListener(choose, [choose] { choose->PlusQua5(); });
  choose->upBttn20->onClick.AddListener(choose, [choose] { choose->PlusQua20(); });
  // No step is possible until the chooser enables the buttons that its current and maximum numbers
  // allow.
  for (Engine::Button* b : {choose->lowBttn20, choose->lowBttn2, choose->lowBttn, choose->upBttn, choose->upBttn2,
                            choose->upBttn20})
    b->interactable = false;

  // The drawings shop: how many, for knowledge or for quants.
  GameObject* shopRow = ui.Box(screen, "DrawingShop", {0.0f, -830.0f}, {1000.0f, 150.0f});
  // The shop was created along with the generator panel and may be null here. Its caption is then
  // still drawn, but the amount, the two step buttons and both buy buttons are left out.
  ByDrawForKnow* shop = panel.byDrawForKnow;
  Caption(ui, shopRow, "Caption", {0.0f, 55.0f}, {700.0f, 40.0f}, 26, &TranslateData::pressToByNeo_Info1_Txt, kDim,
          &CardBlockTranslate::pressToByNeo_Info1_Txt);
  if (shop) {
    shop->minusDrawToBy_Bttn = Step(ui, shopRow, "Less", {-440.0f, -20.0f}, {90.0f, 80.0f}, "-");
    shop->quaDrawingByNow_ValTxt = ui.Label(shopRow, "Amount", {-345.0f, -20.0f}, {100.0f, 70.0f}, 40, kDrawing);
    // Both step buttons call the same method with a signed amount. Only the minus button is stored
    // in the shop, so the shop can switch that one off, while this one is reached through its
    // listener alone.
    Engine::Button* more = Step(ui, shopRow, "More", {-250.0f, -20.0f}, {90.0f, 80.0f}, "+");
    shop->minusDrawToBy_Bttn->onClick.AddListener(shop, [shop] { shop->ChangeQuaDrawingToBy(-1); });
    more->onClick.AddListener(shop, [shop] { shop->ChangeQuaDrawingToBy(1); });

    shop->pressBttn = ui.Button(shopRow, "ForKnowledge", {30.0f, -20.0f}, {330.0f, 90.0f}, "button_panel", kBuy);
    ui.Img(ui.Box(shop->pressBttn->gameObject(), "Icon", {-120.0f, 0.0f}, {56.0f, 56.0f}), "icon_knowledge_star",
           Color{0.55f, 1.0f, 0.65f, 1.0f});
    shop->costVal_ValTxt = ui.Label(shop->pressBttn->gameObject(), "Price", {35.0f, 0.0f}, {230.0f, 70.0f}, 34, kInk,
                                    TextAnchor::MiddleLeft);
    shop->pressBttn->onClick.AddListener(shop, [shop] { shop->ByDrawing(); });

    Engine::Button* forQuants =
        ui.Button(shopRow, "ForQuants", {330.0f, -20.0f}, {230.0f, 90.0f}, "button_quant", kQuantButton);
    ui.Img(ui.Box(forQuants->gameObject(), "Icon", {-70.0f, 0.0f}, {50.0f, 50.0f}), "icon_quant", kInk);
    shop->costVal_Quant_ValTxt = ui.Label(forQuants->gameObject(), "Price", {30.0f, 0.0f}, {130.0f, 70.0f}, 34, kInk,
                                          TextAnchor::MiddleLeft);
    // Both buy buttons act on the one amount shown on the left; they differ in the currency and in
    // the method they call, and each has its own price label.
    forQuants->onClick.AddListener(shop, [shop] { shop->ByForQuant(); });
  }

  // The explanation of the rank offer before its first use.
  if (layer) {
    GameObject* window = nullptr;
    GameObject* info = ui.Overlay(layer, "UpCardInfo", {860.0f, 760.0f}, &window);
    Caption(ui, window, "Title", {0.0f, 300.0f}, {700.0f, 70.0f}, 46, &TranslateData::upModule_Txt, kInk,
          &CardBlockTranslate::upModule_Txt);
    Caption(ui, window, "Text", {0.0f, 60.0f}, {760.0f, 360.0f}, 34, &TranslateData::moduleRaknDescript_Txt, kDim,
          &CardBlockTranslate::moduleRaknDescript_Txt);
    Engine::Text* upLabel = nullptr;
    ui.Button(window, "Up", {-200.0f, -270.0f}, {340.0f, 110.0f}, "button_quant", kQuantButton, &upLabel, 36)
        ->onClick.AddListener(&panel, [p = &panel] { p->UpCardLvlForQuants(); });
    // The translator's field for this text belongs to the offer button on the new card, so this
    // second label has a binding of its own.
    TextBinding::On(upLabel, &TranslateData::up_Txt);
    Engine::Text* closeLabel = nullptr;
    ui.Button(window, "Close", {200.0f, -270.0f}, {340.0f, 110.0f}, "button_panel", kStep, &closeLabel, 36)
        ->onClick.AddListener(&panel, [p = &panel] { p->CloseInfoPanel(); });
    gTr->close_Txt = closeLabel;
    Engine::Text* neverLabel = nullptr;
    ui.Button(window, "NoShowMore", {0.0f, -150.0f}, {560.0f, 80.0f}, "button_panel", kStep, &neverLabel, 28)
        ->onClick.AddListener(&panel, [p = &panel] { p->NoShowMore(); });
    gTr->noShowMore_Txt = neverLabel;
    // Handing the window to the panel lets the panel open it when the offer is pressed. The three
    // buttons above call back into the panel, which keeps the decision to buy, close or stop
    // showing the text in one place.
    panel.upCardOneLvl.infoAboutUpCard = info;
  }
  // The summed bonuses of the equipped cards, one row per kind.
  if (layer) {
    GameObject* window = nullptr;
    GameObject* sumPanel = ui.Overlay(layer, "TotalBonusPanel", {900.0f, 1500.0f}, &window);
    auto* total = sumPanel->AddComponent<TotalBonusPanel>();
    // No field is passed, because the caption above the slots already holds the translator's label
    // for this text.
    Caption(ui, window, "Title", {0.0f, 680.0f}, {700.0f, 80.0f}, 44, &TranslateData::totalCardBonus_Txt, kInk);
    ui.Button(window, "Close", {400.0f, 700.0f}, {90.0f, 90.0f}, "icon_close")
        ->onClick.AddListener(total, [sumPanel, ocp = hub.openClosePanels] {
          if (ocp) ocp->ClosePanel(sumPanel);
          else sumPanel->SetActive(false);
        });
    constexpr int kSumRows = 15;  // three cards carry at most fifteen kinds
    for (int i = 0; i < kSumRows; ++i) {
      // Rows are 85 apart. The first sits at 580 and the fifteenth at -610, inside the window's
      // half height of 750. They are stored from top to bottom, so filling the list in order fills
      // the panel from the top.
      GameObject* rowGo = ui.Box(window, "Row" + std::to_string(i), {0.0f, 580.0f - 85.0f * static_cast<float>(i)},
                                 {840.0f, 80.0f});
      auto* row = rowGo->AddComponent<BonusBlockInTotatPanel>();
      row->thisGo = rowGo;
      row->iconImg = ui.Img(ui.Box(rowGo, "Icon", {-380.0f, 0.0f}, {64.0f, 64.0f}), "card_bonus_00", kAccent);
      row->bonusName = ui.Label(rowGo, "Name", {-80.0f, 0.0f}, {500.0f, 76.0f}, 28, kInk, TextAnchor::MiddleLeft);
      row->bonusValue = ui.Label(rowGo, "Value", {300.0f, 0.0f}, {220.0f, 76.0f}, 32, kAccent, TextAnchor::MiddleRight);
      total->allBonusLine.push_back(row);
    }
    // Through the switchboard, which raises the panel layer with it.
    totalBttn->onClick.AddListener(total, [sumPanel, ocp = hub.openClosePanels] {
      if (ocp) ocp->OpenPanels(sumPanel);
      else sumPanel->SetActive(true);
    });
  }
  // The chances now and one generator level higher, with the same drawings per start.
  if (layer) {
    GameObject* window = nullptr;
    GameObject* helpGo = ui.Overlay(layer, "ProbabilityHelp", {900.0f, 1500.0f}, &window);
    auto* help = helpGo->AddComponent<ProbalityLaerningPanel>();
    Caption(ui, window, "Title", {-30.0f, 650.0f}, {740.0f, 130.0f}, 36, &TranslateData::chanceModuleCreate_Txt, kInk);
    ui.Button(window, "Close", {400.0f, 700.0f}, {90.0f, 90.0f}, "icon_close")
        ->onClick.AddListener(help, [helpGo, ocp = hub.openClosePanels] {
          if (ocp) ocp->ClosePanel(helpGo);
          else helpGo->SetActive(false);
        });
    // Column heads: the generator level now and the next one, written when the panel opens.
    Engine::Text* headNow = ui.Label(window, "HeadNow", {30.0f, 545.0f}, {250.0f, 80.0f}, 24, kDim);
    Engine::Text* headNext = ui.Label(window, "HeadNext", {300.0f, 545.0f}, {250.0f, 80.0f}, 24, kAccent);
    const ProbabilityScaleCell::ColorGradient gradient{{{0.0f, Color{0.55f, 0.60f, 0.80f, 1.0f}},
                                                        {0.3f, Color{0.45f, 0.85f, 1.0f, 1.0f}},
                                                        {1.0f, Color{1.0f, 0.80f, 0.35f, 1.0f}}}};
    // Used for both columns, so the current and the next chance look alike and differ just in
    // position. It captures local variables by reference and must not be kept beyond this block.
    auto cellIn = [&](GameObject* row, const std::string& name, float x) {
      GameObject* c = ui.Box(row, name, {x, 0.0f}, {250.0f, 74.0f});
      auto* cell = c->AddComponent<ProbalityScaleCellinPanel>();
      ui.Img(c, "panel_row_bg", Color{1.0f, 1.0f, 1.0f, 0.06f});
      // A swatch of the chance's colour; an empty level's goes transparent and reads "-".
      cell->barColor = ui.Img(ui.Box(c, "Swatch", {-95.0f, 0.0f}, {40.0f, 40.0f}), "disc", kSlotFree);
      cell->barGradient = gradient;
      cell->probabilityVal_Txt = ui.Label(c, "Chance", {25.0f, 0.0f}, {190.0f, 70.0f}, 30, kInk);
      return cell;
    };
    // Each row adds one cell to both lists, so index i means card level i + 1 in either. The level
    // label is fixed here, while the chances are written by the help panel.
    for (int i = 0; i < DataBaseCardGenerator::maxLvl_energo_Card; ++i) {
      GameObject* row = ui.Box(window, "Level" + std::to_string(i), {0.0f, 470.0f - 80.0f * static_cast<float>(i)},
                               {840.0f, 76.0f});
      ui.Label(row, "Level", {-300.0f, 0.0f}, {180.0f, 70.0f}, 32, kInk, TextAnchor::MiddleCenter, std::to_string(i + 1));
      help->allCellsNow.push_back(cellIn(row, "Now", 30.0f));
      help->allCellsLvlPlus.push_back(cellIn(row, "Next", 300.0f));
    }
    auto* hook = helpGo->AddComponent<ShownHidden>();
    // The heads are written on each showing, so they follow the generator's level and the language
    // at that moment. The translations are read through LnObj::sin at that time too, and without
    // them the heads show bare numbers.
    hook->onShown = [progress, headNow, headNext] {
      const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
      const int l = Language::langv;
      // A language number outside the table falls back to English instead of reading past its
      // ends.
      const std::string caption =
          td ? td->generatorLvl_Txt[static_cast<size_t>(l >= 0 && l < TranslateData::languageCount ? l : TranslateData::english)]
             : std::string();
      // generatorLvl counts from 0 and the player sees it from 1. With a stored 4 the heads read 5
      // and 6. Once the next level would pass maxGeneratorLvl the second head is left empty.
      headNow->text = caption + std::to_string(progress->generatorLvl + 1);
      const int next = progress->generatorLvl + 2;
      headNext->text = next <= DataBaseCardGenerator::maxGeneratorLvl ? caption + std::to_string(next) : std::string();
    };
    chanceHelp->onClick.AddListener(help, [helpGo, help, ocp = hub.openClosePanels] {
      // While the panel is open a press goes to the panel itself; otherwise it opens it, through
      // the switchboard if there is one.
      if (helpGo->activeSelf()) {
        help->Press();
        return;
      }
      if (ocp) ocp->OpenPanels(helpGo);
      else helpGo->SetActive(true);
    });
  }
  // Clears the file-wide pointer, so a later build cannot hand its labels to this screen's
  // translator, which may be gone by then.
  gTr = nullptr;
}
