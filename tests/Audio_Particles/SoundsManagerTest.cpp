/*
 * Checks the sound manager, its two switches and the parts that play through it, plus the energy
 * pulse, the captions and the particle register. A test builds a SoundScene, prepares stored
 * switches if it needs them, calls Begin, acts, and reads the started keys with Plays, which
 * empties the queue, so each call reports only what is new. The key names mislead: "music" stores
 * the effects switch (musicOn, level SoundFX), while "musicStat" stores the background music
 * switch (musicMUSOn, level MusicFX).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Atoms/FieldSound.h"
#include "SoundScene.h"

namespace {

using Strings = std::vector<std::string>;

// The stored value of a switch key: absent, or an int.
struct Stored {
  bool present;
  // Not used when present is false.
  int value;
};

// An absent value writes nothing, so the key stays missing instead of becoming 0, which would mean
// off.
void Store(const char* key, Stored s) {
  if (s.present) Engine::PlayerPrefs::SetInt(key, s.value);
}

}  // namespace

TEST(SoundsManager, StartTakesEachSwitchFromItsKeyAndSetsItsLevel) {
  struct Case {
    Stored effects;
    Stored music;
    bool effectsOn;
    bool musicOn;
  };
  // A missing key means on, and only a stored 0 means off. Other values, such as 2 and -1 in the
  // last row, count as on.
  const Case cases[] = {
      {{false, 0}, {false, 0}, true, true},  {{true, 0}, {false, 0}, false, true},
      {{false, 0}, {true, 0}, true, false},  {{true, 0}, {true, 0}, false, false},
      {{true, 1}, {true, 1}, true, true},    {{true, 2}, {true, -1}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "effects " << c.effects.present << "/" << c.effects.value << ", music "
                                    << c.music.present << "/" << c.music.value);
    SoundScene f;
    // The keys have to be written between the constructor, which installs an empty store, and
    // Begin, where the manager reads them.
    Store("music", c.effects);
    Store("musicStat", c.music);
    f.Begin();
    EXPECT_EQ(f.manager().musicOn, c.effectsOn);
    EXPECT_EQ(f.manager().musicMUSOn, c.musicOn);
    EXPECT_EQ(SoundScene::Level("SoundFX"), c.effectsOn ? 0.0f : -80.0f);
    EXPECT_EQ(SoundScene::Level("MusicFX"), c.musicOn ? 0.0f : -80.0f);
    // Starting reads the keys; it never writes them.
    EXPECT_EQ(Engine::PlayerPrefs::HasKey("music"), c.effects.present);
    EXPECT_EQ(Engine::PlayerPrefs::HasKey("musicStat"), c.music.present);
    // The value is compared only where one was stored; for a missing key GetInt could only return
    // a default.
    if (c.effects.present) {
      EXPECT_EQ(Engine::PlayerPrefs::GetInt("music"), c.effects.value);
    }
    if (c.music.present) {
      EXPECT_EQ(Engine::PlayerPrefs::GetInt("musicStat"), c.music.value);
    }
    // Both settings screens carry their own pair of toggles, and each pair must show the stored
    // state.
    for (bool ios : {false, true}) {
      ASSERT_NE(f.Toggle(ios, false), nullptr);
      ASSERT_NE(f.Toggle(ios, true), nullptr);
      EXPECT_EQ(f.Toggle(ios, false)->isOn(), c.effectsOn) << "ios " << ios;
      EXPECT_EQ(f.Toggle(ios, true)->isOn(), c.musicOn) << "ios " << ios;
    }
    // Setting the toggles to the stored state must not count as a player's flip or play a sound.
    EXPECT_TRUE(SoundScene::Plays().empty());
  }
}

// Goes through each route to an effect: the manager's Play in both forms, CheckMusicStatus, button
// handlers, the field's helper and a panel opening. The switch has to be honoured behind all of
// them, not in a single caller.
TEST(SoundsManager, EveryWayOfPlayingIsSilentWhileEffectsAreOff) {
  SoundScene f;
  Engine::PlayerPrefs::SetInt("music", 0);
  f.Begin();
  SoundsManager& m = f.manager();
  m.Play("button");
  m.Play("Online_Impulse", true);
  m.CheckMusicStatus("upparams");
  m.ButtonSound_Menuopen();
  m.ButtonSound_LocationMenu();
  FieldSound::Play("atomborn");
  f.panels->OpenMenuPanel();  // the switchboard's "menuopen"
  f.Step(0.1);
  EXPECT_TRUE(SoundScene::Plays().empty());
  // The sources are checked as well as the queue, so a sound that runs without a Play command is
  // also caught.
  for (const Sounds& s : m.sounds) EXPECT_FALSE(s.source->isPlaying()) << s.name;
  // The music is another switch: it keeps playing.
  EXPECT_TRUE(f.sound.music->isPlaying());
}

TEST(SoundsManager, PlayStartsTheFirstRecordOfTheExactKey) {
  struct Case {
    const char* key;
    // Tells which form of Play to call. Without the second argument the sound plays regardless of
    // location; with it, false suppresses the sound, as the two "Online_Crit" rows show.
    bool locationGiven;
    bool locationOpen;
    Strings plays;
  };
  const Case cases[] = {
      {"corefuse", false, false, {"corefuse"}},
      {"Online_Crit", true, true, {"Online_Crit"}},
      {"Online_Crit", true, false, {}},
      {"Corefuse", false, false, {}},  // keys are case-sensitive
      {"no-such-sound", false, false, {}},
      {"", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SoundScene f;
    f.Begin();
    if (c.locationGiven)
      f.manager().Play(c.key, c.locationOpen);
    else
      f.manager().Play(c.key);
    EXPECT_EQ(SoundScene::Plays(), c.plays);
  }
}

TEST(SoundsManager, ButtonHandlersPlayTheirKeys) {
  SoundScene f;
  f.Begin();
  SoundsManager& m = f.manager();
  m.ButtonSound_PressButton();
  m.ButtonSound_PressButton2();
  m.ButtonSound_Upgrade();
  m.ButtonSound_CompUpButton();
  m.ButtonSound_ModuleFinish();
  m.ButtonSound_Menuopen();
  m.ButtonSound_LocationMenu();
  // The queue is read once, oldest first, so this one comparison covers the keys, their order and
  // that no handler plays twice.
  EXPECT_EQ(SoundScene::Plays(),
            (Strings{"button", "Button_2", "upparams", "CompUpButton", "moduleFinish", "menuopen", "LocationMenu"}));
}

TEST(SoundsManager, PlayRestartsAPlayingSoundAndStopWorksWhateverTheSwitch) {
  SoundScene f;
  f.Begin();
  SoundsManager& m = f.manager();
  Engine::AudioSource* source = m.Source("newatom");
  ASSERT_NE(source, nullptr);
  m.Play("newatom");
  // Time has to pass here, or a position of 0 after the second Play would prove nothing about a
  // restart.
  f.Step(0.2);
  ASSERT_TRUE(source->isPlaying());
  EXPECT_GT(source->time(), 0.0f);
  m.Play("newatom");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);

  // Switching off does not end a sound already running, so Stop must still work with effects off;
  // otherwise it would run on until its end.
  m.ChangeMusicStatus();  // effects off while it plays
  ASSERT_FALSE(m.musicOn);
  m.Stop("newatom");
  EXPECT_FALSE(source->isPlaying());
  std::vector<Engine::AudioCommand::Kind> kinds;
  // Only this source's commands are kept. A restart shows up as a second Play with no Stop between
  // the two.
  for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
    if (c.sourceId == source->id()) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<Engine::AudioCommand::Kind>{Engine::AudioCommand::Kind::Play,
                                                              Engine::AudioCommand::Kind::Play,
                                                              Engine::AudioCommand::Kind::Stop}));
  // An unknown key stops nothing and does not fail.
  m.Stop("no-such-sound");
  EXPECT_TRUE(Engine::AudioEvents::Pending().empty());
}

TEST(SoundsManager, EachChangeFlipsOneSwitchStoresItAndSetsItsLevel) {
  struct Case {
    const char* name;
    // Pointers to members let one test body run against either switch, so both are held to the
    // same rules.
    void (SoundsManager::*change)();
    bool SoundsManager::*flag;
    const char* key;
    const char* level;
    // The level of the switch that is not touched; it has to stay at 0 dB.
    const char* otherLevel;
  };
  const Case cases[] = {
      {"effects", &SoundsManager::ChangeMusicStatus, &SoundsManager::musicOn, "music", "SoundFX", "MusicFX"},
      {"music", &SoundsManager::ChangeMusicMUSStatus, &SoundsManager::musicMUSOn, "musicStat", "MusicFX", "SoundFX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundScene f;
    f.Begin();
    SoundsManager& m = f.manager();
    const bool music = std::string(c.name) == "music";
    (m.*c.change)();
    EXPECT_FALSE(m.*c.flag);
    EXPECT_EQ(SoundScene::Level(c.level), -80.0f);
    EXPECT_EQ(SoundScene::Level(c.otherLevel), 0.0f);
    // The default of -1 separates a key that was never written from a stored 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(c.key, -1), 0);
    EXPECT_FALSE(f.Toggle(false, music)->isOn());
    EXPECT_FALSE(f.Toggle(true, music)->isOn());
    // The neighbouring toggle on the same screen belongs to the other switch and must not follow.
    EXPECT_TRUE(f.Toggle(false, !music)->isOn());

    (m.*c.change)();
    EXPECT_TRUE(m.*c.flag);
    EXPECT_EQ(SoundScene::Level(c.level), 0.0f);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(c.key, -1), 1);
    EXPECT_TRUE(f.Toggle(false, music)->isOn());
    EXPECT_TRUE(f.Toggle(true, music)->isOn());
  }
}

// A flip updates the same switch's toggle on the other screen too. If that update were handled as
// another player's flip, the switch would turn straight back on, and the first check of the flag
// would fail.
TEST(SoundsManager, APlayersFlipOfEitherScreensToggleChangesTheSwitchOnce) {
  for (bool ios : {false, true}) {
    for (bool music : {false, true}) {
      SCOPED_TRACE(testing::Message() << "ios " << ios << ", music " << music);
      SoundScene f;
      f.Begin();
      SoundsManager& m = f.manager();
      bool SoundsManager::*flag = music ? &SoundsManager::musicMUSOn : &SoundsManager::musicOn;
      const char* key = music ? "musicStat" : "music";
      const char* level = music ? "MusicFX" : "SoundFX";

      ASSERT_TRUE(f.Press(ios, music));
      EXPECT_FALSE(m.*flag);
      EXPECT_EQ(SoundScene::Level(level), -80.0f);
      EXPECT_EQ(Engine::PlayerPrefs::GetInt(key, -1), 0);
      // The other screen's toggle shows the same switch.
      EXPECT_FALSE(f.Toggle(!ios, music)->isOn());
      EXPECT_TRUE(f.Toggle(ios, !music)->isOn());

      // The way back goes through the other screen, which proves its toggle was really in step: a
      // stale one would flip in the wrong direction.
      ASSERT_TRUE(f.Press(!ios, music));
      EXPECT_TRUE(m.*flag);
      EXPECT_EQ(SoundScene::Level(level), 0.0f);
      EXPECT_EQ(Engine::PlayerPrefs::GetInt(key, -1), 1);
      EXPECT_TRUE(f.Toggle(ios, music)->isOn());
    }
  }
}

// The inner block ends the first run before the second scene is built, as both share the static
// manager, mixer and store.
TEST(SoundsManager, SwitchesSetByThePlayerHoldInTheNextRun) {
  {
    SoundScene first;
    first.Begin();
    // The effects are switched off on one screen and the music on the iOS one, so the two screens
    // must write to the same keys.
    ASSERT_TRUE(first.Press(false, false));
    ASSERT_TRUE(first.Press(true, true));
  }
  // The teardown put the mixer back to 0 dB; the next run must silence both again.
  ASSERT_EQ(SoundScene::Level("SoundFX"), 0.0f);
  // Passing false keeps the settings store of the first run; a fresh one would turn both switches
  // back on.
  SoundScene second(false);
  second.Begin();
  EXPECT_FALSE(second.manager().musicOn);
  EXPECT_FALSE(second.manager().musicMUSOn);
  EXPECT_EQ(SoundScene::Level("SoundFX"), -80.0f);
  EXPECT_EQ(SoundScene::Level("MusicFX"), -80.0f);
  for (bool ios : {false, true}) {
    EXPECT_FALSE(second.Toggle(ios, false)->isOn());
    EXPECT_FALSE(second.Toggle(ios, true)->isOn());
  }
  second.manager().Play("button");
  EXPECT_TRUE(SoundScene::Plays().empty());
}

TEST(SoundsManager, SwitchesStoredAgainAfterAWipeHoldInTheNextRun) {
  {
    SoundScene first;
    first.Begin();
    first.manager().ChangeMusicStatus();
    // A full reset empties the store under the running game.
    Engine::PlayerPrefs::DeleteAll();
    // The running game keeps its state in memory, so emptying the store does not change the
    // switch.
    EXPECT_FALSE(first.manager().musicOn);
    // Writes both switches, including the music one that was never touched, hence the stored 1
    // below. Without this call the next run would find no keys and start with effects on.
    first.manager().StoreSwitches();
  }
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("music", -1), 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("musicStat", -1), 1);
  SoundScene second(false);
  second.Begin();
  EXPECT_FALSE(second.manager().musicOn);
  EXPECT_TRUE(second.manager().musicMUSOn);
}

TEST(SoundsManager, TheMusicLoopsFromTheStartAndItsSwitchSilencesAndRestoresIt) {
  SoundScene f;
  f.Begin();
  Engine::AudioSource* music = f.sound.music;
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clip, kBackgroundMusicClip);
  EXPECT_EQ(music->outputMixerGroup, "MusicFX");
  EXPECT_TRUE(music->loop);
  // Ten minutes pass on the manual clock in one step; a source that did not loop would stop at the
  // end of its clip.
  f.Step(600.0);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(Engine::AudioMixer::Main().GroupGain("MusicFX"), 1.0f);

  f.manager().ChangeMusicMUSStatus();
  // The switch's -80 dB has to give a gain of exactly 0. Plain conversion, 10^(-80/20), would
  // leave 0.0001.
  EXPECT_EQ(Engine::AudioMixer::Main().GroupGain("MusicFX"), 0.0f);
  EXPECT_EQ(Engine::AudioMixer::Main().GroupGain("SoundFX"), 1.0f);
  f.manager().Play("button");  // effects stay on
  EXPECT_EQ(SoundScene::Plays(), Strings{"button"});

  f.manager().ChangeMusicMUSStatus();
  EXPECT_EQ(Engine::AudioMixer::Main().GroupGain("MusicFX"), 1.0f);
  // The effects switch leaves the music's level alone.
  f.manager().ChangeMusicStatus();
  EXPECT_EQ(Engine::AudioMixer::Main().GroupGain("MusicFX"), 1.0f);
  EXPECT_EQ(Engine::AudioMixer::Main().GroupGain("SoundFX"), 0.0f);
  EXPECT_TRUE(music->isPlaying());
}

// Each record owns a source set up from it. The record's volume stays on the source, while the
// switch acts on the shared SoundFX group, so turning effects off and on cannot lose the balance
// between sounds.
TEST(SoundsManager, EffectsSourcesPlayOnTheEffectsLevelWithTheirRecord) {
  SoundScene f;
  f.Begin();
  for (const Sounds& s : f.manager().sounds) {
    ASSERT_NE(s.source, nullptr) << s.name;
    EXPECT_EQ(s.source->clip, s.clip) << s.name;
    EXPECT_EQ(s.source->outputMixerGroup, "SoundFX") << s.name;
    EXPECT_EQ(s.source->volume, s.volume) << s.name;
    EXPECT_FALSE(s.source->isPlaying()) << s.name;
  }
}

TEST(SoundsManager, ASecondManagerDestroysItselfAndTheFirstKeepsPlaying) {
  SoundScene f;
  f.Begin();
  SoundsManager* first = SoundsManager::instance;
  ASSERT_EQ(first, f.sound.manager);
  Engine::GameObject* copy = f.scene->CreateObject("SoundsManager2");
  auto* second = copy->AddComponent<SoundsManager>();
  // The copy gets a full sound list before its first frame, so it has to give way because another
  // manager exists and not because it is empty.
  second->sounds = SoundList();
  // The copy is gone after this step, so the pointer to it must not be used from here on.
  f.Step(0.02);
  EXPECT_EQ(SoundsManager::instance, first);
  EXPECT_EQ(f.scene->Find("SoundsManager2"), nullptr);
  first->Play("button");
  EXPECT_EQ(SoundScene::Plays(), Strings{"button"});
}

TEST(SoundsManager, FieldSoundGoesThroughTheManager) {
  SoundScene f;
  f.Begin();
  // The same source object, not a second one with an equal clip: sounds started on the field are
  // the ones the manager can stop.
  EXPECT_EQ(FieldSound::Source("corefuse"), f.manager().Source("corefuse"));
  FieldSound::Play("corefuse");
  EXPECT_TRUE(f.manager().Source("corefuse")->isPlaying());
  FieldSound::Stop("corefuse");
  EXPECT_FALSE(f.manager().Source("corefuse")->isPlaying());
  f.manager().ChangeMusicStatus();
  // Drops the commands of the play and stop above, so the last check sees only the call made with
  // effects off.
  Engine::AudioEvents::Clear();
  FieldSound::Play("corefuse");
  EXPECT_TRUE(SoundScene::Plays().empty());
}

TEST(EnergyGenPulsing, TheBeatSoundsOnlyOverTheUncoveredField) {
  struct Case {
    bool reactorOpen;
    bool panelOpen;
    bool sounds;
  };
  const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reactor " << c.reactorOpen << ", panel " << c.panelOpen);
    SoundScene f;
    f.Begin();
    ASSERT_NE(f.sound.generator, nullptr);
    EXPECT_NE(f.sound.generator->animator, nullptr);
    // Set after the scene is built, since its setup resets the static flag. Either flag alone is
    // enough to silence the beat.
    DataBaseReactor::reactorOpen = c.reactorOpen;
    f.panels->infoPanelOpen = c.panelOpen;
    // Called directly with no frame stepped, so the header's own animation cannot add a beat to
    // the queue.
    f.sound.generator->EnergyGenSound();
    EXPECT_EQ(SoundScene::Plays(), c.sounds ? Strings{"EnergyGen"} : Strings{});
  }
}

TEST(EnergyGenPulsing, TheHeaderPulseSoundsOncePerBeat) {
  SoundScene f;
  f.Begin();
  int beats = 0;
  // Three beats in steps of 0.02 s, 50 to a second: a beat of 2 s would take 3 * 50 * 2 = 300
  // steps. The cast drops a fraction, so the count holds for a beat of whole seconds.
  for (int i = 0; i < 3 * 50 * static_cast<int>(kEnergyGenBeat); ++i) {
    f.Step(0.02);
    // The comparison adds 1 for a match and 0 otherwise; other sounds in the queue are ignored.
    for (const std::string& key : SoundScene::Plays()) beats += key == "EnergyGen";
  }
  EXPECT_EQ(beats, 3);
}

TEST(SoundSwitches, CaptionsFollowTheLanguage) {
  SoundScene f;
  f.Begin();
  ASSERT_NE(f.lang->sound_MN, nullptr);
  ASSERT_NE(f.lang->music_MN_IOS, nullptr);
  for (Engine::Text* t : {f.lang->sound_MN, f.lang->sound_MN_IOS}) EXPECT_EQ(t->text, "SOUND");
  for (Engine::Text* t : {f.lang->music_MN, f.lang->music_MN_IOS}) EXPECT_EQ(t->text, "MUSIC");
  f.lang->LanguageActivationBttn(-1);  // Russian
  // The translated wording is not fixed here, only that it changed and that both screens agree.
  EXPECT_NE(f.lang->sound_MN->text, "SOUND");
  EXPECT_EQ(f.lang->sound_MN->text, f.lang->sound_MN_IOS->text);
}

TEST(ParticlesManager, ListsTheSceneEmittersAndRegistersTheFirst) {
  SoundScene f;
  f.Begin();
  EXPECT_EQ(ParticlesManager::instance, f.sound.particles);
  ASSERT_EQ(f.sound.particles->particles, std::vector<Engine::ParticleSystem*>{f.mergeBurst});
  ASSERT_EQ(f.sound.particles->transforms.size(), 1u);
  // The two lists run in parallel: transforms[i] belongs to particles[i].
  EXPECT_EQ(f.sound.particles->transforms[0], &f.mergeBurst->gameObject()->transform);
  auto* later = f.scene->CreateObject("ParticlesManager2")->AddComponent<ParticlesManager>();
  f.Step(0.02);
  EXPECT_EQ(ParticlesManager::instance, f.sound.particles);
  // Only the pointer's value is compared. It is never followed, so the check holds whether or not
  // the later manager still exists.
  EXPECT_NE(later, ParticlesManager::instance);
}
