#include "Scenes/BuildScienceLab.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Scenes/SceneKit.h"
#include "Sciens/OpenCloseSciensPanels.h"

ScienceLabWiring BuildScienceLab(Engine::Scene& scene, LnObj& hub) {
  SceneKit ui{scene};
  ScienceLabWiring out;
  out.root = scene.Find("ScienceLab");
  OpenCloseSciensPanels* ocp = hub.openCloseSciens;
  if (!out.root || !ocp) return out;

  // The panels lie over everything of the screen, its location menu included.
  out.panels = ui.Stretch(out.root, "Panels");
  ocp->fakePanel = ui.Stretch(out.panels, "fakePanel");
  ui.Img(ocp->fakePanel, "panel_dim", Engine::Color{0.0f, 0.0f, 0.0f, 0.6f}, true);
  ocp->fakePanel->SetActive(false);

  out.shell = BuildScienceLabPanels(scene, hub, out.root, out.panels);
  return out;
}
