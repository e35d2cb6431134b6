/*
 * Starting it stores the LearningEnd key at once and hides the panel and canvas, either of which
 * may be null, while a game reset only writes a log line and leaves that key alone.
 */
#include "Main_Singlton/StartLearning/LearningStartMan.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/StartLearning/LeraningPanel.h"

void LearningStartMan::StartBlock() {
  using Engine::PlayerPrefs;
  PlayerPrefs::SetFlag(endKey);
  if (!PlayerPrefs::HasKey(endKey)) return;
  if (panel && panel->gameObject()) panel->gameObject()->SetActive(false);
  if (learningCanvas) learningCanvas->SetActive(false);
  PlayerPrefs::SetFlag(endKey);
}

void LearningStartMan::ResetGame() { Engine::Debug::Log("LearningStartMan: сброс игры, обучение не запускается"); }
