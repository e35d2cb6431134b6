// The shots and the antimatter field together: what a shot releases for the carriages, what
// a catch pays, which carriages research shows, and the two physics worlds kept apart.
#include <gtest/gtest.h>

#include <vector>

#include "Collider/AntimaterCreator.h"
#include "Collider/AntmParticle.h"
#include "Collider/Carriage.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Main_Singlton/EventMaster.h"
#include "ShotField.h"

namespace {

struct JoinField : ShotField {
  std::vector<float> caught;

  explicit JoinField(bool shown = true) : ShotField(shown) {
    clearRandomQueue = true;
    EventMaster::CaughtAntimatter_Event.Add(this, &JoinField::OnCatch);
    collider().box_Filling_Now = 0;
    collider().generatorLvl = 0;
    collider().attemtQua = 30;
  }
  ~JoinField() { EventMaster::CaughtAntimatter_Event.Remove(this, &JoinField::OnCatch); }
  void OnCatch(float injections) { caught.push_back(injections); }

  AntimaterCreator& creator() const { return *pm().antimaterPart; }
  Carriage& carriage(int k) const { return *creator().allCarriage[static_cast<size_t>(k)]; }
  std::vector<AntmParticle*> Released() const {
    std::vector<AntmParticle*> out;
    for (Engine::GameObject* o : creator().startTransph->children())
      if (auto* p = o->GetComponent<AntmParticle>(); p && o->activeSelf() && !o->destroying()) out.push_back(p);
    return out;
  }
  void SetBaseInjections(float n) {
    ingections->total_Bonus = n;
    EventMaster::ai_Ups_Event.Raise();
  }
  void Research(int carriageLvl) {
    research->carriage_lvl = carriageLvl;
    research->CalcNewValues();
  }
  void Frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) Step(1.0 / 60.0);
  }
};

TEST(ColliderJoin, AShotReleasesTheCarriagesParticlesAndEachCatchPaysItsOwnShot) {
  JoinField s;
  s.SetAllTraps(true);
  s.Research(2);
  s.SetBaseInjections(2);
  for (int a : {30, 150, 270}) Engine::Random::QueueInt(a);
  s.pm().ParticlesGO();
  ASSERT_EQ(s.Released().size(), 3u);
  for (AntmParticle* p : s.Released()) EXPECT_EQ(p->injections, 2.0f);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(s.carriage(k).catchActive) << k;

  // Injections raised while the particles fly are the next shot's.
  s.SetBaseInjections(7);
  s.Frames(1.2);
  ASSERT_FALSE(s.caught.empty());
  for (float injections : s.caught) EXPECT_EQ(injections, 2.0f);
  EXPECT_EQ(s.collider().box_Filling_Now,
            static_cast<float>(s.caught.size()) * s.collider().volume_N13 * 2.0f);
  EXPECT_TRUE(s.Released().empty());
}

TEST(ColliderJoin, ResearchLevelsShowTheirCarriages) {
  JoinField s;
  for (int lvl : {0, 1, 2, 3, 4, 2, 0}) {
    s.Research(lvl);
    for (size_t k = 0; k < s.creator().allCarriage.size(); ++k)
      EXPECT_EQ(s.carriage(static_cast<int>(k)).gameObject()->activeSelf(), static_cast<int>(k) <= lvl)
          << "level " << lvl << " carriage " << k;
    // A shot keeps what research shows.
    s.pm().ParticlesGO();
    EXPECT_EQ(s.creator().angles.size(), static_cast<size_t>(lvl + 1));
    for (size_t k = 0; k < s.creator().allCarriage.size(); ++k)
      EXPECT_EQ(s.carriage(static_cast<int>(k)).gameObject()->activeSelf(), static_cast<int>(k) <= lvl);
  }
}

TEST(ColliderJoin, TheTrapGridAndTheAntimatterFieldNeitherMoveNorStrikeEachOthersObjects) {
  JoinField s;
  s.SetAllTraps(true);
  // At rest below the centre the carriage lies over the boxes of the two middle traps of the
  // bottom row: in one world it would be pushed out of them and strike them.
  Carriage& c = s.carriage(0);
  c.catchActive = false;
  c.gameObject()->transform.localRotationZ = 0;
  c.PlaceOnOrbit();
  const Engine::Vector2 at = c.gameObject()->rect.anchoredPosition;
  const std::vector<double> profits = s.Profits();
  s.Frames(0.5);
  EXPECT_EQ(c.gameObject()->rect.anchoredPosition.x, at.x);
  EXPECT_EQ(c.gameObject()->rect.anchoredPosition.y, at.y);
  EXPECT_EQ(c.gameObject()->GetComponent<Engine::Rigidbody2D>()->velocity.magnitude(), 0.0f);
  EXPECT_EQ(s.Profits(), profits);

  // A shot's particle flown straight through the carriage keeps its course and catches nothing.
  s.SetAllTraps(false);
  s.burst->aim = Engine::Rect{at.x - 1.0f, at.y - 1.0f, 2.0f, 2.0f};
  s.burst->Fire(1, 1);
  ASSERT_EQ(s.burst->inFlight(), 1);
  ShotParticle* p = nullptr;
  for (ShotParticle* q : s.burst->pool())
    if (q->gameObject()->activeSelf()) p = q;
  ASSERT_NE(p, nullptr);
  const Engine::Vector2 v = p->rb->velocity;
  for (int i = 0; i < 20; ++i) s.Step(0.02);
  EXPECT_EQ(p->rb->velocity.x, v.x);
  EXPECT_EQ(p->rb->velocity.y, v.y);
  EXPECT_TRUE(s.caught.empty());
  EXPECT_EQ(c.gameObject()->rect.anchoredPosition.y, at.y);
}

TEST(ColliderJoin, TheAntimatterFieldIsDrawnOverTheTrapsAndUnderThePanels) {
  JoinField s;
  Engine::GameObject* field = s.creator().startTransph;
  ASSERT_EQ(field->parent(), s.w.root);
  EXPECT_GT(field->GetSiblingIndex(), s.w.root->Find("Traps")->GetSiblingIndex());
  EXPECT_LT(field->GetSiblingIndex(), s.w.root->Find("Panels")->GetSiblingIndex());
}

TEST(ColliderJoin, OffTheScreenShotsReleaseNoAntimatterParticles) {
  JoinField s(false);
  s.SetAllTraps(true);
  s.Research(4);
  const size_t objects = s.scene->objectCount();
  for (int i = 0; i < 5; ++i) s.pm().ParticlesGO();
  s.Step(0.1);
  EXPECT_EQ(s.scene->objectCount(), objects);
  EXPECT_EQ(s.creator().angles.size(), 5u);
  EXPECT_TRUE(s.caught.empty());
  EXPECT_EQ(s.collider().box_Filling_Now, 0.0f);
  // The traps are still paid: their hits settle off the screen.
  EXPECT_GT(s.ProfitSum(), 16.0);
}

}  // namespace
