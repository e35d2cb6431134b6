/*
 * Creates each manager only if the hub has none yet, so a repeated call adds no second one; the
 * new object goes under managersParent and its component pointer into the hub.
 */
#include "Scenes/BuildAILab.h"

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Main_Singlton/LnObj.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AI/DataBaseAI.h"

void BuildAILab(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent) {
  if (!hub.ai_frame) hub.ai_frame = scene.CreateObject("AIFrame", managersParent)->AddComponent<AIFrame>();
  if (!hub.dataAI) hub.dataAI = scene.CreateObject("DataBaseAI", managersParent)->AddComponent<DataBaseAI>();
  // If hub.ai is null, the two managers above are still created.
  if (hub.ai) hub.ai->EnsureLines();
}

void BuildOnlineIdentity(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent) {
  if (!hub.authentificoation) {
    hub.authentificoation =
        scene.CreateObject("AuthentificoationForOnline", managersParent)->AddComponent<AuthentificoationForOnline>();
  }
}
