/*
 * Builds the field in code in two stages. The constructor creates the camera, database, slots with
 * their atoms, creator, merger and dragged copy, links them to the hub and runs the managers'
 * creation stage; Start() then runs the second stage, and tests act on the field after that. The
 * remaining helpers set and read levels, queue random outcomes, collect sounds and move the clock.
 * The members only point at objects created through the scene and are never deleted here.
 */
#pragma once
// The hub scene plus the main field: 20 slots in a 4 x 5 grid of world units, the creator and
// merger, the dragged copy, a main camera and the field's sound player.
#include <string>
#include <vector>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/Corefuser.h"
#include "Atoms/FakeObj.h"
#include "Atoms/FieldSound.h"
#include "Atoms/MergeAnim.h"
#include "Atoms/Slot.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/Animator.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"

// The constructor sets the random seed, language and screen size globally, and AtomCreater's
// counters are static too, so two of these alive at once would disturb each other.
struct FieldScene : HubScene {
  static constexpr int slotCount = 20;
  static constexpr int columns = 4;
  // World units between neighbouring slots: wider than twice the same-level reach (1.45).
  static constexpr float spacing = 3.0f;

  DataBase* db = nullptr;
  AtomCreater* creater = nullptr;
  Corefuser* fuser = nullptr;
  FakeObj* fake = nullptr;
  FieldSound* sound = nullptr;
  Engine::Camera* camera = nullptr;
  Engine::Image* fillImage = nullptr;
  Engine::Image* glow = nullptr;
  Engine::Text* chosenName = nullptr;
  Engine::ParticleSystem* particles = nullptr;
  std::vector<Slot*> slot;
  std::vector<Atom*> atom;

  // Puts a T on a new child object and returns the component; the object itself is reached through
  // gameObject().
  template <class T>
  T* Child(Engine::GameObject* parent, const std::string& name) {
    return scene->CreateObject(name, parent)->AddComponent<T>();
  }

  explicit FieldScene(bool withSave = false) : HubScene(withSave) {
    // A fixed seed makes draws that no test has queued repeat from run to run.
    Engine::Random::InitState(12345);
    Language::langv = 1;  // English names
    Engine::Screen::SetResolution(1080, 1920);

    auto* camObj = scene->CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camera = camObj->AddComponent<Engine::Camera>();
    // Half the visible height in world units, with 100 pixels to a unit: 1920 / 200 = 9.6. The
    // resolution has to be set before this line.
    camera->orthographicSize = static_cast<float>(Engine::Screen::height) / 200.0f;

    db = Make<DataBase>("DataBase");
    hub->dataBase = db;

    sound = Make<FieldSound>("Sounds");

    // The slots become children of the AllSlots object. That is the only link made here between
    // them, as its own lists aren't filled by hand.
    Engine::GameObject* field = slots->gameObject();
    for (int i = 0; i < slotCount; ++i) {
      Engine::GameObject* so = scene->CreateObject("Slot" + std::to_string(i), field);
      const int col = i % columns;
      const int row = i / columns;
      // Centres the grid on the origin: columns lie at x = -4.5, -1.5, 1.5 and 4.5, rows at y = 6
      // down to -6. Slot 6 is column 2, row 1, so it sits at (1.5, 3).
      so->transform.localPosition = {(static_cast<float>(col) - 1.5f) * spacing,
                                     (2.0f - static_cast<float>(row)) * spacing, 0.0f};
      Slot* s = so->AddComponent<Slot>();
      s->progBarImg = Child<Engine::Image>(so, "Bar0");
      s->progBarImg1 = Child<Engine::Image>(so, "Bar1");
      s->progBarImg2 = Child<Engine::Image>(so, "Bar2");
      s->fakeSlotUp_Obj = scene->CreateObject("SlotUp", so);
      Engine::GameObject* ao = scene->CreateObject("Atom", so);
      Atom* a = ao->AddComponent<Atom>();
      a->atomImge = ao->AddComponent<Engine::Image>();
      a->atomTxt = Child<Engine::Text>(ao, "Symbol");
      a->shineImge = Child<Engine::Image>(ao, "Shine");
      a->atomImgeLattice = scene->CreateObject("Lattice", ao);
      a->conturImg = scene->CreateObject("Contour", ao);
      a->conturImg->SetActive(false);
      // The name label lives inside the contour: hiding the contour hides the label too.
      a->conturForTextImg = scene->CreateObject("NameFrame", a->conturImg);
      a->atomChosenNameTxt = Child<Engine::Text>(a->conturForTextImg, "Name");
      a->sameObjImg = scene->CreateObject("Same", ao);
      a->sameObjImg->SetActive(false);
      a->profirEffect = scene->CreateObject("ProfitEffect", ao);
      a->profitTXT = Child<Engine::Text>(ao, "Profit");
      a->numTXT = Child<Engine::Text>(ao, "Number");
      s->atom = a;
      MergeAnim* m = so->AddComponent<MergeAnim>();
      m->mergeAnim = so->AddComponent<Engine::Animator>();
      s->mergeAnim = m;
      // Both lists grow together, so atom[i] is the atom of slot[i]; the index helpers below rely
      // on this.
      slot.push_back(s);
      atom.push_back(a);
    }

    auto* fuserObj = scene->CreateObject("Corefuser");
    creater = fuserObj->AddComponent<AtomCreater>();
    fuser = fuserObj->AddComponent<Corefuser>();
    creater->fillingImage = Child<Engine::Image>(fuserObj, "Timer");
    creater->tapButtonGlow = Child<Engine::Image>(fuserObj, "Glow");
    fillImage = creater->fillingImage;
    glow = creater->tapButtonGlow;
    fuser->allSlots = slots;
    chosenName = Child<Engine::Text>(fuserObj, "ChosenName");
    fuser->atomNameChoosenText = chosenName;
    particles = Child<Engine::ParticleSystem>(fuserObj, "MergePS");
    // Keeps the merge effect from starting by itself with the scene.
    particles->playOnAwake = false;
    fuser->mergePS = particles;
    hub->atomCreater = creater;
    hub->corefuser = fuser;

    auto* fakeObj = scene->CreateObject("FakeObj");
    fake = fakeObj->AddComponent<FakeObj>();
    fake->fakeDragOdj = fakeObj;
    fake->fakeImg = fakeObj->AddComponent<Engine::Image>();
    fake->fakeImg->SetEnabled(false);
    fake->fakeTxt = Child<Engine::Text>(fakeObj, "Symbol");
    fake->glow = Child<Engine::Image>(fakeObj, "Glow");
    fake->atomNameGO = scene->CreateObject("Name", fakeObj);
    fake->atomNameTr = Child<Engine::Text>(fake->atomNameGO, "Text");
    hub->fakeObj = fake;

    // The labels exist before the creation stage below, so text written during it has somewhere to
    // go.
    info->scoreNowTxt = Make<Engine::Text>("ScoreTxt");
    info->tapsTxt = Make<Engine::Text>("TapsTxt");
    info->moneySpeed = Make<Engine::Text>("MoneySpeedTxt");
    info->autoMergingTxt = Make<Engine::Text>("AutoMergingTxt");
    info->antimaterNowTxt = Make<Engine::Text>("AntimatterTxt");

    // Creation stage, in the loader's order for these managers.
    db->StartBlock();
    mn->StartBlock();
    slots->StartBlock();
    // Comes last because energy per second is the sum of the atoms' profits, so the field has to
    // be set up first.
    mn->ChangeMoneySpeed();
  }

  // The second start-up stage and the first frame.
  void Start() {
    Begin();
    // The creator isn't part of the creation stage above; it starts here, after Begin().
    creater->StartBlock();
  }

  int Level(int i) const { return atom[static_cast<size_t>(i)]->number; }
  std::vector<int> Levels() const {
    std::vector<int> out;
    for (const Atom* a : atom) out.push_back(a->number);
    return out;
  }
  // Sets the levels of the whole field and recounts the filled slots.
  void Layout(const std::vector<int>& levels) {
    // A short list empties the slots it doesn't reach and surplus levels are ignored: {0, 5} fills
    // two slots and clears the other eighteen.
    for (size_t i = 0; i < atom.size(); ++i) atom[i]->AtomData(i < levels.size() ? levels[i] : -1);
    creater->CheckFillingSlots();
    // Raised after the atoms have their new levels, so the energy per second is worked out from
    // the new field and not the old one.
    EventMaster::moneySpeed_event.Raise();
  }
  void Fill(int level) { Layout(std::vector<int>(slotCount, level)); }

  // Screen pixel over a world point (the camera sits at the origin).
  Engine::Vector2 ScreenAt(Engine::Vector3 world) const {
    Engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Engine::Vector3 SlotPos(int i) const { return slot[static_cast<size_t>(i)]->gameObject()->WorldPosition(); }

  // A percent roll that succeeds (draw 0) or fails (draw 100, above any chance below 100).
  static void Roll(bool success) { Engine::Random::QueueFloat(success ? 0.0f : 100.0f); }
  // Outcomes are queued in the order given, so they must match the order in which the tested code
  // draws: {true, false} queues 0 and then 100.
  static void Rolls(std::initializer_list<bool> outcomes) {
    for (bool b : outcomes) Roll(b);
  }

  // Keys started on the field's sound player since the last call, oldest first.
  static std::vector<std::string> Played() {
    std::vector<std::string> keys;
    // Draining empties the queue and drops commands other than Play as well. Call this once before
    // the action under test to discard earlier sounds.
    for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
      if (c.kind == Engine::AudioCommand::Kind::Play) keys.push_back(c.key);
    return keys;
  }
  static int Count(const std::vector<std::string>& keys, const std::string& key) {
    int n = 0;
    for (const std::string& k : keys) n += k == key ? 1 : 0;
    return n;
  }

  // Frames of dt seconds until `seconds` have passed.
  void RunFor(double seconds, double dt = 0.05) {
    // The small tolerance stops rounding in the summed steps from adding a frame: one second at
    // 0.05 is 20 frames. A time that isn't a multiple of dt is rounded up, so 0.12 takes three.
    for (double t = 0; t + 1e-9 < seconds; t += dt) Step(dt);
  }
};
