/*
 * Builds a small playable merge field with a HUD and a settings panel, and runs its rules.
 * BuildDemoScene creates the objects, stores pointers to them in DemoField and connects the
 * buttons, while DemoSlot passes drags on to the same field. The levels array is the real state
 * and the views only show it, so code that changes a level during play calls Show afterwards. Taps
 * and drags are two ways into Merge, and Update adds the energy, runs the creation timer and fades
 * the panel in.
 */
#include "demo/DemoScene.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/Animator.h"
#include "Engine/Media/AudioMixer.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Main_Singlton/DataBase.h"
#include "frontend/ScreenMapping.h"

namespace Frontend::Demo {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// The index is the atom's level: level 0 is H and level 35 is Kr.
constexpr const char* kSymbols[] = {"H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg",
                                    "Al", "Si", "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr",
                                    "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr"};
constexpr int kSymbolCount = static_cast<int>(sizeof kSymbols / sizeof kSymbols[0]);

// Merge sets no upper limit on levels, so level 36 and above can occur and show as "?" instead of
// reading past the table. The same goes for -1, the mark of an empty slot.
const char* Symbol(int level) { return level >= 0 && level < kSymbolCount ? kSymbols[level] : "?"; }

// With equal anchors the size is the object's own size. With anchors set apart it is added to the
// span between them, so a negative value leaves a margin.
GameObject* Make(Engine::Scene& s, const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                 Vector2 pos = {}, Vector2 size = {}, Vector2 pivot = {0.5f, 0.5f}) {
  GameObject* o = s.CreateObject(name, parent);
  o->rect.anchorMin = anchorMin;
  o->rect.anchorMax = anchorMax;
  o->rect.anchoredPosition = pos;
  o->rect.sizeDelta = size;
  o->rect.pivot = pivot;
  return o;
}

// The inset is taken off both sides, hence the factor of two: 22 gives a size of -44, which leaves
// 22 free at each edge around the centred pivot.
GameObject* Stretch(Engine::Scene& s, const char* name, GameObject* parent, float inset = 0.0f) {
  return Make(s, name, parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-2.0f * inset, -2.0f * inset});
}

Engine::Image* AddImage(GameObject* o, const char* sprite, Color color = Color::white()) {
  auto* img = o->AddComponent<Engine::Image>();
  img->sprite = sprite;
  img->color = color;
  return img;
}

Engine::Text* AddText(GameObject* o, const std::string& text, int size, Color color,
                      Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  auto* t = o->AddComponent<Engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  // A label lies on top of its button or slot, so it must not catch the pointer in their place.
  t->raycastTarget = false;
  return t;
}

// Divides by 1000 until the value is below 1000 or the last suffix is reached: 1234567 takes two
// steps and gives "1.23M", while 1e15 stops after four and gives "1000.00T". Below 1000 the
// fraction is cut off, so 999.9 reads "999".
std::string FormatEnergy(double v) {
  static constexpr const char* kSuffix[] = {"", "K", "M", "B", "T"};
  int i = 0;
  while (v >= 1000.0 && i < 4) {
    v /= 1000.0;
    ++i;
  }
  char buf[32];
  if (i == 0)
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(v));
  else
    std::snprintf(buf, sizeof buf, "%.2f%s", v, kSuffix[i]);
  return buf;
}

// Keeps the camera's size at screen height / 200 as the window changes, like the game's
// screen fitter does once at start.
class DemoCameraFit : public Engine::Component {
 public:
  Engine::Camera* camera = nullptr;

 protected:
  void Update(float) override {
    if (camera != nullptr) camera->orthographicSize = MainCameraSizeFor(Engine::Screen::height);
  }
};

constexpr Color kInk = Color::FromBytes(0x1E, 0x24, 0x3A);
constexpr Color kPaper = Color::FromBytes(0xF4, 0xF6, 0xFB);
constexpr Color kAccent = Color::FromBytes(0x3A, 0x86, 0xFF);
constexpr Color kGold = Color::FromBytes(0xFF, 0xD1, 0x66);

}  // namespace

// Only the start of a drag carries the slot index. The field remembers it, so the later calls need
// just the pointer position.
void DemoSlot::OnBeginDrag(Engine::Vector2 p) {
  if (field != nullptr) field->BeginDrag(index, p);
}
void DemoSlot::OnDrag(Engine::Vector2 p) {
  if (field != nullptr) field->Drag(p);
}
void DemoSlot::OnEndDrag(Engine::Vector2 p) {
  if (field != nullptr) field->EndDrag(p);
}

// An empty slot is -1. The zeros the array starts with would mean a level 0 atom in every slot.
DemoField::DemoField() { levels.fill(-1); }

int DemoField::AtomCount() const {
  int n = 0;
  for (int l : levels) n += l >= 0 ? 1 : 0;
  return n;
}

// Draws the levels that BuildDemoScene wrote straight into the array, and hides the drag copy,
// which is built active.
void DemoField::Start() {
  for (int i = 0; i < kSlots; ++i) Show(i);
  if (dragCopy != nullptr) dragCopy->SetActive(false);
}

void DemoField::Play(const char* key) {
  if (sounds != nullptr) sounds->PlayOneShot(key);
}

// Brings one slot's objects in line with its level. An emptied slot is just hidden and keeps its
// old sprite and texts until an atom appears there again.
void DemoField::Show(int i) {
  SlotView& v = views[static_cast<std::size_t>(i)];
  const int level = levels[static_cast<std::size_t>(i)];
  // Only atom is tested, so disc, symbol and number must be set whenever atom is.
  if (v.atom == nullptr) return;
  v.atom->SetActive(level >= 0);
  if (level < 0) return;
  char sprite[32];
  // Four neighbouring levels share a disc, and the discs repeat after cyrcleCount. Level 9 gives 9
  // / 4 = 2, so it uses atom_cycle_02 if there are more than two discs.
  std::snprintf(sprite, sizeof sprite, "atom_cycle_%02d", (level / 4) % DataBase::cyrcleCount);
  v.disc->sprite = sprite;
  v.disc->color = Color::white();
  v.symbol->text = Symbol(level);
  char num[16];
  // The number shown counts from 1, so level 0 reads "1".
  std::snprintf(num, sizeof num, "%d", level + 1);
  v.number->text = num;
}

// Fills the lowest free slot. On a full field it returns false and changes nothing, not even the
// timer.
bool DemoField::Create() {
  for (int i = 0; i < kSlots; ++i) {
    if (levels[static_cast<std::size_t>(i)] < 0) {
      levels[static_cast<std::size_t>(i)] = 0;
      Show(i);
      ++created;
      // A new atom has level 0, so it can only set a record when there was none yet.
      if (highest < 0) highest = 0;
      Play("atomborn");
      if (views[static_cast<std::size_t>(i)].animator != nullptr)
        views[static_cast<std::size_t>(i)].animator->SetTrigger("Born");
      // Creating by button also restarts the wait, so the next timed atom comes a full
      // kCreateSeconds later.
      timer_ = 0.0f;
      return true;
    }
  }
  return false;
}

// Moves the contour to the given slot and marks the other slots of equal level as possible
// partners. A slot of -1 clears both kinds of mark.
void DemoField::Select(int slot) {
  for (int i = 0; i < kSlots; ++i) {
    SlotView& v = views[static_cast<std::size_t>(i)];
    if (v.contour != nullptr) v.contour->SetActive(i == slot);
    // The test for slot >= 0 has to come first, because levels is indexed with slot further on and
    // -1 would read outside the array.
    const bool same = slot >= 0 && i != slot && levels[static_cast<std::size_t>(i)] >= 0 &&
                      levels[static_cast<std::size_t>(i)] == levels[static_cast<std::size_t>(slot)];
    if (v.same != nullptr) v.same->SetActive(same);
  }
  selected_ = slot;
}

// The first tap selects an atom and a tap on another of the same level merges the selected one
// into it. A tap on the selected atom or on an empty slot clears the selection, and a tap on a
// different level moves it there.
void DemoField::TapSlot(int slot) {
  ++taps;
  if (levels[static_cast<std::size_t>(slot)] < 0) {
    Select(-1);
    return;
  }
  if (selected_ >= 0 && selected_ != slot &&
      levels[static_cast<std::size_t>(selected_)] == levels[static_cast<std::size_t>(slot)]) {
    // Select(-1) overwrites selected_, so the source slot is saved before the marks are cleared.
    const int from = selected_;
    Select(-1);
    Merge(from, slot);
    return;
  }
  Select(slot == selected_ ? -1 : slot);
  // Quiet when the tap has just removed the selection.
  if (selected_ >= 0) Play("chosencell");
}

// Empties from and raises to by one: two atoms of level 3 leave one of level 4 in to. The levels
// are not compared here, so callers check that they match. The slots must differ as well, or a
// single atom would rise by itself.
void DemoField::Merge(int from, int to) {
  const int level = levels[static_cast<std::size_t>(to)] + 1;
  levels[static_cast<std::size_t>(from)] = -1;
  levels[static_cast<std::size_t>(to)] = level;
  Show(from);
  Show(to);
  ++merges;
  SlotView& v = views[static_cast<std::size_t>(to)];
  if (v.burst != nullptr) v.burst->Emit(16);
  if (v.animator != nullptr) v.animator->SetTrigger("Merge_it");
  // Only a level above the highest so far gets the "newatom" sound; with highest at 4, another
  // level 4 plays "corefuse".
  if (level > highest) {
    highest = level;
    Play("newatom");
  } else {
    Play("corefuse");
  }
}

// Converts the pointer position for each slot in turn and returns the first one that contains it,
// or -1 for a point in a gap or off the field. Slots without an object are passed over.
int DemoField::SlotAt(Engine::Vector2 screen) const {
  for (int i = 0; i < kSlots; ++i) {
    const GameObject* s = views[static_cast<std::size_t>(i)].slot;
    if (s == nullptr) continue;
    if (Engine::RectUtility::ContainsCanvasPoint(*s, Engine::RectUtility::ScreenToCanvas(*s, screen))) return i;
  }
  return -1;
}

void DemoField::BeginDrag(int slot, Engine::Vector2 screen) {
  // A drag from an empty slot leaves dragging_ at -1, which makes Drag and EndDrag ignore the rest
  // of the gesture.
  if (levels[static_cast<std::size_t>(slot)] < 0) return;
  dragging_ = slot;
  Select(-1);
  SlotView& v = views[static_cast<std::size_t>(slot)];
  // The atom stays in its slot, faded, until EndDrag sets the colour back to white. Its level does
  // not change before the drop.
  v.disc->color = Color{1.0f, 1.0f, 1.0f, 0.3f};
  if (dragCopy != nullptr) {
    dragCopy->SetActive(true);
    // dragDisc and dragSymbol are used without a test, so they must be set together with dragCopy.
    dragDisc->sprite = v.disc->sprite;
    dragSymbol->text = v.symbol->text;
  }
  // Puts the copy under the pointer at once, as it would otherwise show where the last drag ended.
  // This call counts in dragMoves too.
  Drag(screen);
}

void DemoField::Drag(Engine::Vector2 screen) {
  if (dragging_ < 0) return;
  ++dragMoves;
  // Without a main camera the last world position is kept.
  if (Engine::Camera* cam = Engine::Camera::main()) lastDragWorld = ScreenToWorld(*cam, screen);
  if (dragCopy != nullptr)
    dragCopy->rect.anchoredPosition = Engine::RectUtility::ScreenToCanvas(*dragCopy, screen);
}

// Dropping on an equal level merges, dropping on any other slot swaps the two, and dropping
// outside the slots or on the starting one changes no level.
void DemoField::EndDrag(Engine::Vector2 screen) {
  if (dragging_ < 0) return;
  const int from = dragging_;
  // The drag state, the copy and the faded disc are put back before the early return below, so a
  // drop that leads nowhere still ends the drag fully.
  dragging_ = -1;
  if (dragCopy != nullptr) dragCopy->SetActive(false);
  views[static_cast<std::size_t>(from)].disc->color = Color::white();
  const int to = SlotAt(screen);
  if (to < 0 || to == from) return;
  int& a = levels[static_cast<std::size_t>(from)];
  int& b = levels[static_cast<std::size_t>(to)];
  if (b == a) {
    Merge(from, to);
  } else {
    // An empty target holds -1, so the swap doubles as a move: level 3 dropped on an empty slot
    // leaves -1 behind and 3 in the target.
    std::swap(a, b);
    Show(from);
    Show(to);
    Play("button");
  }
}

void DemoField::OpenPanel() {
  // Pressing the menu button with the panel already open must not restart the fade.
  if (panelCanvas == nullptr || panelCanvas->activeSelf()) return;
  panelCanvas->SetActive(true);
  // Update raises the alpha from 0 using panelTime_, so both start again at each opening.
  panelTime_ = 0.0f;
  if (panelGroup != nullptr) panelGroup->alpha = 0.0f;
  Play("menuopen");
}

// Returns whether there was an open panel to close, so the caller can tell if the request was used
// up.
bool DemoField::ClosePanel() {
  if (!panelOpen()) return false;
  panelCanvas->SetActive(false);
  Play("button");
  return true;
}

bool DemoField::panelOpen() const { return panelCanvas != nullptr && panelCanvas->activeSelf(); }

void DemoField::Update(float dt) {
  // An atom of level l yields 2.15 to the power l per second. Levels 0, 0 and 2 give 1 + 1 +
  // 4.6225 = 6.6225. The sum is taken before the timer runs, so an atom created in this frame
  // starts to count in the next.
  double perSecond = 0.0;
  for (int l : levels)
    if (l >= 0) perSecond += std::pow(2.15, l);
  energy += perSecond * dt;
  if (energyText != nullptr) {
    energyText->text = "<color=#FFD166>" + FormatEnergy(energy) + "</color> energy   <size=32><color=#9FB4D8>+" +
                       FormatEnergy(perSecond) + "/s</color></size>";
  }
  if (autoCreate) {
    timer_ += dt;
    if (timer_ >= kCreateSeconds) {
      // Reset here as well as in Create, which leaves the timer alone on a full field. Without
      // this the ring would stay full and Create would be tried again in every frame.
      timer_ = 0.0f;
      Create();
    }
  }
  // The ring shows the share of the wait that has passed: 1.5 of 3 seconds fills half.
  if (createFill != nullptr) createFill->SetFillAmount(timer_ / kCreateSeconds);
  if (panelOpen() && panelGroup != nullptr && panelGroup->alpha < 1.0f) {
    // Unscaled time keeps the fade at 0.18 seconds whatever the game's time scale; after 0.09
    // seconds the alpha is 0.5.
    panelTime_ += Engine::Time::unscaledDeltaTime;
    panelGroup->alpha = std::min(1.0f, panelTime_ / 0.18f);
  }
}

std::vector<std::string> DemoTexts() {
  std::vector<std::string> t = {"energy", "+", "Menu", "Settings", "Настройки · 設定 · 설정", "Sound effects",
                                "Music", "Name", "Your name…", "Locked", "Close", "Elements", "Ядро", "原子", "원자"};
  // Taken from the table itself, so an element added there is included here too.
  for (const char* s : kSymbols) t.push_back(s);
  return t;
}

DemoScene BuildDemoScene(Engine::Scene& scene) {
  DemoScene d;
  // Camera and field canvas.
  GameObject* camObj = scene.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform.localPosition = {0.0f, 0.0f, -10.0f};
  d.camera = camObj->AddComponent<Engine::Camera>();
  // Set here too, so the size is right before DemoCameraFit has its first Update.
  d.camera->orthographicSize = MainCameraSizeFor(Engine::Screen::height);
  d.camera->backgroundColor = Color::FromBytes(0x14, 0x1B, 0x2D);
  camObj->AddComponent<DemoCameraFit>()->camera = d.camera;

  GameObject* fieldCanvas = scene.CreateObject("FieldCanvas");
  auto* canvas = fieldCanvas->AddComponent<Engine::Canvas>();
  canvas->worldCamera = d.camera;
  canvas->sortingOrder = 0;
  AddImage(Stretch(scene, "Background", fieldCanvas), "", Color::FromBytes(0x1B, 0x24, 0x40));
  d.field = fieldCanvas->AddComponent<DemoField>();
  DemoField& f = *d.field;
  GameObject* soundsObj = scene.CreateObject("Sounds", fieldCanvas);
  f.sounds = soundsObj->AddComponent<Engine::AudioSource>();
  f.sounds->playOnAwake = false;
  GameObject* musicObj = scene.CreateObject("Music", fieldCanvas);
  auto* music = musicObj->AddComponent<Engine::AudioSource>();
  music->clip = "music";
  music->loop = true;
  music->volume = 0.35f;
  // The music slider below changes the mixer value of this same name, so the two strings must stay
  // equal.
  music->outputMixerGroup = "MusicFX";

  // Room for all kSlots cells: four columns need 4 * 230 + 3 * 20 = 980 of the 1000 width, and
  // five rows need 5 * 230 + 4 * 20 = 1230 of the 1250 height. More slots or larger cells need a
  // larger rect.
  GameObject* grid = Make(scene, "Field", fieldCanvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f}, {1000.0f, 1250.0f});
  auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
  layout->cellSize = {230.0f, 230.0f};
  layout->spacing = {20.0f, 20.0f};
  layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->SetConstraintCount(4);
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  for (int i = 0; i < DemoField::kSlots; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Slot%02d", i);
    GameObject* slot = Make(scene, name, grid, {0.0f, 1.0f}, {0.0f, 1.0f}, {}, {230.0f, 230.0f});
    AddImage(slot, "slot_base", Color{0.72f, 0.78f, 0.91f, 0.14f});
    auto* button = slot->AddComponent<Engine::Button>();
    auto* ds = slot->AddComponent<DemoSlot>();
    ds->field = d.field;
    ds->index = i;
    // Captures the field pointer and the index by value, because d, f and i are locals that are
    // gone by the time a tap arrives.
    button->onClick.AddListener([field = d.field, i] { field->TapSlot(i); });
    DemoField::SlotView& v = f.views[static_cast<std::size_t>(i)];
    v.slot = slot;
    v.animator = slot->AddComponent<Engine::Animator>();
    v.animator->AddState("Idle");
    v.animator->SetDefaultState("Idle");
    // The trigger names must match those that Merge and Create set.
    v.animator->AddTransition("Merge_it", "Merge", 0.25f);
    v.animator->AddTransition("Born", "Born", 0.2f);
    v.burst = slot->AddComponent<Engine::ParticleSystem>();
    v.burst->playOnAwake = false;
    v.burst->loop = false;
    // No particles flow by themselves; they come from the Emit call in Merge.
    v.burst->emission.rateOverTime = 0.0f;
    v.burst->startLifetime = 0.5f;

    v.contour = Stretch(scene, "Contour", slot, 4.0f);
    // Images laid over the slot do not take the pointer, so taps and drags reach the slot's own
    // Button and DemoSlot.
    AddImage(v.contour, "atom_contour", kGold)->raycastTarget = false;
    v.contour->SetActive(false);
    v.atom = Stretch(scene, "Atom", slot, 22.0f);
    v.disc = AddImage(v.atom, "atom_cycle_00");
    v.disc->raycastTarget = false;
    GameObject* shine = Stretch(scene, "Shine", v.atom);
    AddImage(shine, "atom_shine", Color{1, 1, 1, 0.6f})->raycastTarget = false;
    v.symbol = AddText(Stretch(scene, "Symbol", v.atom), "", 72, Color::white());
    v.symbol->supportRichText = false;
    GameObject* num = Make(scene, "Number", v.atom, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 34.0f}, {0.0f, 50.0f});
    v.number = AddText(num, "", 30, Color{1, 1, 1, 0.8f});
    v.same = Make(scene, "Same", slot, {0.0f, 0.0f}, {1.0f, 1.0f});
    AddImage(v.same, "atom_same", kGold)->raycastTarget = false;
    v.same->SetActive(false);
    d.slots.push_back(slot);
  }
  // Two equal atoms make a merge possible from the first moment. Create is not used for them, so
  // created and highest are set by hand to match. Start draws them later.
  f.levels[0] = 0;
  f.levels[1] = 0;
  f.created = 2;
  f.highest = 0;

  // The copy that follows the pointer while dragging, above the field.
  f.dragCopy = Make(scene, "DragCopy", fieldCanvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200.0f, 200.0f});
  GameObject* glow = Make(scene, "Glow", f.dragCopy, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {320.0f, 320.0f});
  AddImage(glow, "atom_glow", Color{0.55f, 0.75f, 1.0f, 0.7f})->raycastTarget = false;
  f.dragDisc = AddImage(Stretch(scene, "Disc", f.dragCopy), "atom_cycle_00");
  f.dragDisc->raycastTarget = false;
  f.dragSymbol = AddText(Stretch(scene, "Symbol", f.dragCopy), "", 72, Color::white());

  // HUD.
  GameObject* hud = scene.CreateObject("HudCanvas");
  // The HUD sorts above the field at 0 and below the panel at 2.
  hud->AddComponent<Engine::Canvas>()->sortingOrder = 1;
  GameObject* bar = Make(scene, "TopBar", hud, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -90.0f}, {-40.0f, 150.0f});
  AddImage(bar, "hud_panel", Color::FromBytes(0x26, 0x31, 0x55));
  GameObject* energy = Make(scene, "Energy", bar, {0.0f, 0.0f}, {1.0f, 1.0f}, {-60.0f, 0.0f}, {-200.0f, 0.0f});
  f.energyText = AddText(energy, "", 52, Color::white(), Engine::TextAnchor::MiddleLeft);
  GameObject* menu = Make(scene, "Menu", bar, {1.0f, 0.5f}, {1.0f, 0.5f}, {-110.0f, 0.0f}, {180.0f, 100.0f});
  AddImage(menu, "button_menu", kAccent);
  d.menuButton = menu->AddComponent<Engine::Button>();
  d.menuButton->onClick.AddListener([field = d.field] { field->OpenPanel(); });
  AddText(Stretch(scene, "Label", menu), "Menu", 40, Color::white());

  GameObject* create = Make(scene, "CreateButton", hud, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 170.0f}, {230.0f, 230.0f});
  AddImage(create, "create_disc", Color::FromBytes(0x26, 0x31, 0x55));
  d.createButton = create->AddComponent<Engine::Button>();
  d.createButton->onClick.AddListener([field = d.field] {
    // The tap sound comes before the attempt, so it is heard on a full field too, where Create
    // plays nothing.
    field->Play("tapButton");
    field->Create();
  });
  GameObject* fill = Stretch(scene, "Fill", create, 10.0f);
  f.createFill = AddImage(fill, "create_ring", kAccent);
  // A radial fill that starts at the top and runs clockwise; Update sets its amount from the
  // creation timer.
  f.createFill->type = Engine::Image::ImageType::Filled;
  f.createFill->fillMethod = Engine::Image::FillMethod::Radial360;
  f.createFill->fillOrigin = Engine::Image::Origin360Top;
  f.createFill->fillClockwise = true;
  f.createFill->raycastTarget = false;
  AddText(Stretch(scene, "Plus", create), "+", 120, Color::white());

  // The panel layer, closed.
  GameObject* panelCanvas = scene.CreateObject("PanelCanvas");
  panelCanvas->AddComponent<Engine::Canvas>()->sortingOrder = 2;
  f.panelCanvas = panelCanvas;
  f.panelGroup = panelCanvas->AddComponent<Engine::CanvasGroup>();
  AddImage(Stretch(scene, "Darkening", panelCanvas), "panel_darkening", Color{0.0f, 0.0f, 0.02f, 0.62f});
  GameObject* win = Make(scene, "Window", panelCanvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900.0f, 1340.0f});
  AddImage(win, "panel_window", kPaper);
  d.title = AddText(Make(scene, "Title", win, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f}, {-80.0f, 100.0f}),
                    "<b>Settings</b>\n<size=34><color=#6B7A99>Настройки · 設定 · 설정</color></size>", 56, kInk);

  // Makes a settings row measured down from the window's top edge. The rows are 100 high and set
  // 120 apart, which leaves gaps of 20.
  auto row = [&](const char* name, float y) {
    return Make(scene, name, win, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, y}, {-100.0f, 100.0f});
  };
  GameObject* toggleRow = row("SoundRow", -240.0f);
  AddText(Make(scene, "Label", toggleRow, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}), "Sound effects", 44, kInk,
          Engine::TextAnchor::MiddleLeft);
  GameObject* toggleObj = Make(scene, "Toggle", toggleRow, {1.0f, 0.5f}, {1.0f, 0.5f}, {-50.0f, 0.0f}, {90.0f, 90.0f});
  auto* toggleBg = AddImage(toggleObj, "toggle_box", Color::FromBytes(0xD9, 0xE1, 0xF0));
  GameObject* check = Stretch(scene, "Check", toggleObj, 14.0f);
  auto* checkImg = AddImage(check, "toggle_check", kAccent);
  d.soundToggle = toggleObj->AddComponent<Engine::Toggle>();
  d.soundToggle->targetGraphic = toggleBg;
  d.soundToggle->graphic = checkImg;
  // Sets the starting state without running a listener, so building the scene does not write to
  // the mixer. The slider's first value is set in the same way.
  d.soundToggle->SetIsOnWithoutNotify(true);
  d.soundToggle->onValueChanged.AddListener([](bool on) {
    // 0 dB leaves the effects at their own level.
    Engine::AudioMixer::Main().SetFloat("SoundFX", on ? 0.0f : Engine::AudioMixer::kSilenceDb);
  });

  GameObject* sliderRow = row("MusicRow", -360.0f);
  AddText(Make(scene, "Label", sliderRow, {0.0f, 0.0f}, {0.4f, 1.0f}, {}, {}), "Music", 44, kInk,
          Engine::TextAnchor::MiddleLeft);
  GameObject* sliderObj = Make(scene, "Slider", sliderRow, {0.4f, 0.5f}, {1.0f, 0.5f}, {}, {0.0f, 60.0f});
  AddImage(Make(scene, "Track", sliderObj, {0.0f, 0.35f}, {1.0f, 0.65f}), "slider_track", Color::FromBytes(0xD9, 0xE1, 0xF0));
  // Has the same anchors as Track, so the fill lies exactly over it.
  GameObject* fillArea = Make(scene, "FillArea", sliderObj, {0.0f, 0.35f}, {1.0f, 0.65f});
  GameObject* fillObj = Stretch(scene, "Fill", fillArea);
  AddImage(fillObj, "slider_fill", kAccent)->raycastTarget = false;
  GameObject* handleArea = Stretch(scene, "HandleArea", sliderObj);
  GameObject* handle = Make(scene, "Handle", handleArea, {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {60.0f, 0.0f});
  AddImage(handle, "slider_handle_disc", Color::white());
  d.musicSlider = sliderObj->AddComponent<Engine::Slider>();
  d.musicSlider->fillRect = fillObj;
  d.musicSlider->handleRect = handle;
  d.musicSlider->SetValueWithoutNotify(0.7f);
  d.musicSlider->onValueChanged.AddListener([](float v) {
    // The slider is linear but the mixer takes decibels, so the value is converted first.
    Engine::AudioMixer::Main().SetFloat("MusicFX", Engine::AudioMixer::LinearToDb(v));
  });

  GameObject* inputRow = row("NameRow", -480.0f);
  GameObject* inputObj = Make(scene, "Input", inputRow, {0.0f, 0.0f}, {1.0f, 1.0f});
  AddImage(inputObj, "input_round", Color::FromBytes(0xE6, 0xEB, 0xF5));
  d.nameField = inputObj->AddComponent<Engine::InputField>();
  d.nameField->characterLimit = 18;
  d.nameField->textComponent =
      AddText(Stretch(scene, "Text", inputObj, 24.0f), "", 42, kInk, Engine::TextAnchor::MiddleLeft);
  d.nameField->placeholder =
      AddText(Stretch(scene, "Placeholder", inputObj, 24.0f), "Your name…", 42, Color{0.42f, 0.48f, 0.6f, 1.0f},
              Engine::TextAnchor::MiddleLeft);

  // The window is 900 by 1340, so this comes out 800 wide and 360 high. It spans 380 to 740 above
  // the window's bottom, between the buttons, which end at 155, and the name row, which starts at
  // 810.
  GameObject* scrollObj = Make(scene, "Scroll", win, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -110.0f}, {-100.0f, -980.0f});
  AddImage(scrollObj, "scroll_round", Color::FromBytes(0xE6, 0xEB, 0xF5));
  d.scroll = scrollObj->AddComponent<Engine::ScrollRect>();
  d.scroll->horizontal = false;
  GameObject* viewport = Stretch(scene, "Viewport", scrollObj, 10.0f);
  viewport->AddComponent<Engine::RectMask2D>();
  AddImage(viewport, "", Color{0, 0, 0, 0});
  // Anchor and pivot sit at the top edge, so the list grows downwards as its height increases and
  // the first row stays at the top.
  GameObject* content = Make(scene, "Content", viewport, {0.0f, 1.0f}, {1.0f, 1.0f}, {}, {0.0f, 0.0f}, {0.5f, 1.0f});
  auto* vlg = content->AddComponent<Engine::VerticalLayoutGroup>();
  vlg->spacing = 8.0f;
  vlg->padding = Engine::RectOffset{10, 10, 10, 10};
  vlg->childForceExpandHeight = false;
  // The height follows from the rows: 16 * 86 for the rows, 15 * 8 for the gaps and 20 for the
  // padding make 1516, far more than the 340 of the viewport, so there is something to scroll.
  content->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 16; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Row%02d", i);
    GameObject* r = scene.CreateObject(name, content);
    r->AddComponent<Engine::LayoutElement>()->preferredHeight = 86.0f;
    AddImage(r, "row_round", i % 2 == 0 ? Color::white() : Color::FromBytes(0xF0, 0xF3, 0xFA));
    char label[64];
    // For i = 5 this reads 6, C, cycle 1, using the same division by four that picks the disc in
    // Show.
    std::snprintf(label, sizeof label, "%d  <b>%s</b>  <color=#3A86FF>cycle %d</color>", i + 1, Symbol(i), i / 4);
    AddText(Stretch(scene, "Label", r, 12.0f), label, 38, kInk, Engine::TextAnchor::MiddleLeft);
  }
  d.scroll->content = content;
  d.scroll->viewport = viewport;

  GameObject* locked = Make(scene, "Locked", win, {0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 100.0f}, {-80.0f, 110.0f});
  locked->rect.anchoredPosition = {0.0f, 100.0f};
  AddImage(locked, "button_locked", kAccent);
  d.lockedButton = locked->AddComponent<Engine::Button>();
  // Has no listener and cannot be pressed; it is there to show a disabled button.
  d.lockedButton->interactable = false;
  AddText(Stretch(scene, "Label", locked), "Locked", 42, Color::white());
  GameObject* close = Make(scene, "Close", win, {0.5f, 0.0f}, {1.0f, 0.0f}, {0.0f, 100.0f}, {-80.0f, 110.0f});
  AddImage(close, "button_close", Color::FromBytes(0xEF, 0x47, 0x6F));
  d.closeButton = close->AddComponent<Engine::Button>();
  d.closeButton->onClick.AddListener([field = d.field] { field->ClosePanel(); });
  AddText(Stretch(scene, "Label", close), "Close", 42, Color::white());
  // Closed only after everything in it is built. OpenPanel does nothing while the canvas is
  // active, so it has to start inactive.
  panelCanvas->SetActive(false);
  return d;
}

}  // namespace Frontend::Demo
