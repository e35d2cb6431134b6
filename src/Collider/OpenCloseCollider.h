/*
 * Gives each collider panel an open and a close call that pass through one private pair, so the
 * backdrop and sound are handled in one place. The panels share one backdrop and no record is kept
 * of which is open, so closing any of them hides it.
 */
#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The collider's own panel switchboard: each panel opens over the collider's backdrop.
class OpenCloseCollider : public Engine::Component {
 public:
  static inline OpenCloseCollider* instance = nullptr;

  Engine::GameObject* byTrapsInfo = nullptr;
  Engine::GameObject* upTrapsInfo = nullptr;
  Engine::GameObject* byAttemptInfo = nullptr;
  Engine::GameObject* boxInfo = nullptr;
  Engine::GameObject* carriageInfo = nullptr;
  Engine::GameObject* autoColliderInfo = nullptr;
  Engine::GameObject* lerningInfo = nullptr;
  Engine::GameObject* fakePanel = nullptr;

  // The first object to call this becomes the shared instance; later ones leave it alone. Until
  // then ParticleMan and Trap fall back to the pointer held by LnObj.
  void StartBlock() {
    if (!instance) instance = this;
  }

  void OpenByTrapsPanel() { Open(byTrapsInfo); }
  void CloseByTrapsPanel() { Close(byTrapsInfo); }
  void OpenUpTrapsPanel() { Open(upTrapsInfo); }
  void CloseUpTrapsPanel() { Close(upTrapsInfo); }
  void OpenByAttemptPanel() { Open(byAttemptInfo); }
  void CloseByAttemptPanel() { Close(byAttemptInfo); }
  void OpenBoxPanel() { Open(boxInfo); }
  void CloseBoxPanel() { Close(boxInfo); }
  void OpenCarriagePanel() { Open(carriageInfo); }
  void CloseCarriagePanel() { Close(carriageInfo); }
  void OpenAutoCollPanel() { Open(autoColliderInfo); }
  void CloseAutoCollPanel() { Close(autoColliderInfo); }
  void OpenLearningPanel() { Open(lerningInfo); }
  void CloseLearningPanel() { Close(lerningInfo); }

  void OpenSound();
  void CloseSound();

  static void ResetStatics() { instance = nullptr; }

 protected:
  // Destroying a duplicate must not clear the pointer to the registered object.
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  // The panel and the backdrop shown, "menuopen" played.
  void Open(Engine::GameObject* panel);
  // The panel and the backdrop hidden, "button" played.
  void Close(Engine::GameObject* panel);
};
