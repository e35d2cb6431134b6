// The quant lock: quant-spending buttons stay unpressable, each under its lock picture, until
// the player opens the lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "OnlineFirstEvent/QuantaLock.h"
#include "SceneHarness.h"

namespace {

// Each test calls Build once with the list sizes it needs, then drives the lock and compares the
// whole state with ExpectState. The press counter shows whether clicks really reach the listeners.
struct QuantaLockTest : ::testing::Test {
  SceneHarness h;
  QuantaLock* lock = nullptr;
  std::vector<Engine::Button*> buttons;
  int presses = 0;

  // A lock over `pictures` lock pictures and `quantButtons` buttons.
  void Build(int pictures, int quantButtons) {
    h.NewScene();
    Engine::GameObject* root = h.scene->CreateObject("QuantaLock");
    lock = root->AddComponent<QuantaLock>();
    lock->lockCloseIcon = h.scene->CreateObject("close", root);
    lock->lockOpenIcon = h.scene->CreateObject("open", root);
    // The layout may leave the icons in any state; creation sets them.
    lock->lockCloseIcon->SetActive(false);
    // Every flag and picture starts opposite to the locked state, so ExpectState(true) right after
    // Build can only pass if creation set them.
    lock->lockClose = false;
    for (int i = 0; i < pictures; ++i) {
      Engine::GameObject* p = h.scene->CreateObject("lock" + std::to_string(i), root);
      p->SetActive(false);
      lock->lockImageList.push_back(p);
    }
    for (int i = 0; i < quantButtons; ++i) {
      Engine::GameObject* b = h.scene->CreateObject("buy" + std::to_string(i), root);
      auto* button = b->AddComponent<Engine::Button>();
      button->onClick.AddListener([this] { ++presses; });
      buttons.push_back(button);
      lock->QuantaButtonsList.push_back(b);
    }
    // Begin comes last because creation applies the closed state to the lists, which have to be
    // filled by then.
    h.Begin();
  }

  void ExpectState(bool closed) {
    EXPECT_EQ(lock->lockClose, closed);
    EXPECT_EQ(lock->lockCloseIcon->activeSelf(), closed);
    EXPECT_EQ(lock->lockOpenIcon->activeSelf(), !closed);
    for (Engine::GameObject* p : lock->lockImageList) EXPECT_EQ(p->activeSelf(), closed) << p->name;
    for (Engine::Button* b : buttons) EXPECT_EQ(b->interactable, !closed) << b->gameObject()->name;
  }
};

TEST_F(QuantaLockTest, StartsClosedWithEveryButtonUnderItsPicture) {
  Build(3, 3);
  ExpectState(true);
  // Press returns false for a button that is not interactable and does not call its listener.
  for (Engine::Button* b : buttons) EXPECT_FALSE(b->Press());
  EXPECT_EQ(presses, 0);
}

TEST_F(QuantaLockTest, TheSwitchOpensAndClosesAgain) {
  Build(3, 3);
  lock->LockButton();
  ExpectState(false);
  for (Engine::Button* b : buttons) EXPECT_TRUE(b->Press());
  EXPECT_EQ(presses, 3);

  lock->LockButton();
  ExpectState(true);
  for (Engine::Button* b : buttons) EXPECT_FALSE(b->Press());
  // The count is still the 3 from the open phase, so closing again really stops the clicks.
  EXPECT_EQ(presses, 3);
}

TEST_F(QuantaLockTest, LockCloseAndLockOpenSetTheirStateWhateverItWas) {
  Build(2, 2);
  lock->LockClose();
  ExpectState(true);
  lock->LockOpen();
  // The second call must leave the lock open; a toggle here would close it.
  lock->LockOpen();
  ExpectState(false);
  lock->LockClose();
  ExpectState(true);
}

TEST_F(QuantaLockTest, ListsOfUnequalLengthLockEveryButtonPresent) {
  // With one picture for three buttons, a loop bounded by the shorter list would leave two buttons
  // pressable.
  Build(1, 3);
  ExpectState(true);
  lock->LockButton();
  ExpectState(false);
  // An empty slot in the list has to be skipped without stopping the others from being locked.
  lock->QuantaButtonsList.push_back(nullptr);
  lock->LockButton();
  ExpectState(true);
}

}  // namespace
