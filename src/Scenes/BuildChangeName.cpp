// The name change on the event screen: a button beside the player's name, shown with the rating
// list, opens a panel that shows the current name; its change button opens the editing area
// with the input field, the length hint and the accept button.
#include "Scenes/BuildChangeName.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Language/Little/OnlineFirstTR.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "OnlineControl/ChangePlayerNameOnline.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kField{0.90f, 0.93f, 0.98f, 1.0f};
const Color kFieldInk{0.10f, 0.12f, 0.20f, 1.0f};
constexpr Vector2 kPanelSize{900.0f, 700.0f};

// The screen's translator writes the caption when it has no label for it yet; otherwise the
// label gets a binding of its own.
Engine::Text* Caption(OnlineFirstTR* tr, Engine::Text* OnlineFirstTR::*field, Engine::Text* label,
                      const TranslateData::Text TranslateData::*entry) {
  if (tr && !(tr->*field)) {
    tr->*field = label;
    return label;
  }
  return TextBinding::On(label, entry);
}

}  // namespace

void BuildChangeName(Engine::Scene& scene, LnObj& hub) {
  GameObject* screen = scene.Find("OnlineEvent/Screen");
  GameObject* buttons = scene.Find("OnlineEvent/Screen/Rating/Buttons");
  GameObject* boardGo = scene.Find("OnlineEvent/Screen/Rating/Board");
  LeaderBoardPanel* board = boardGo ? boardGo->GetComponent<LeaderBoardPanel>() : nullptr;
  if (!screen || !buttons || !board) {
    Engine::Debug::LogWarning("BuildChangeName: the event screen's rating list is missing");
    return;
  }
  SceneKit ui{scene};
  OnlineFirstTR* tr = screen->GetComponent<OnlineFirstTR>();

  // The panel over the whole event screen.
  GameObject* window = nullptr;
  GameObject* panelGo = ui.Overlay(screen, "ChangeName", kPanelSize, &window);
  auto* panel = panelGo->AddComponent<ChangePlayerNameOnline>();
  board->changeName = panelGo;
  if (hub.mnPr_Online1) panel->server = hub.mnPr_Online1->server;
  Caption(tr, &OnlineFirstTR::changeName_OnlineBonus,
          ui.Label(window, "Title", {0.0f, 275.0f}, {660.0f, 80.0f}, 44, kInk), &TranslateData::changeName_OnlineBonus);
  ui.Button(window, "Close", {kPanelSize.x * 0.5f - 60.0f, kPanelSize.y * 0.5f - 60.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(panelGo, [board] { board->OpenClose_ChangeName(); });

  // Showing the name.
  panel->playerName_Txt = ui.Box(window, "Show", {0.0f, -40.0f}, {860.0f, 520.0f});
  panel->currentName_Text = ui.Label(panel->playerName_Txt, "Name", {0.0f, 110.0f}, {800.0f, 100.0f}, 52, kAccent);
  panel->currentName_Text->supportRichText = false;
  Engine::Text* change = nullptr;
  ui.Button(panel->playerName_Txt, "Change", {0.0f, -100.0f}, {520.0f, 120.0f}, "button_round", kMax, &change, 36)
      ->onClick.AddListener(panel, [panel] { panel->NewPLayerName(); });
  TextBinding::On(change, &TranslateData::changeName_OnlineBonus);

  // Editing: what to type, the field, how long it may be, and the accept button.
  panel->newPLaeyrName_Txt = ui.Box(window, "Edit", {0.0f, -40.0f}, {860.0f, 520.0f});
  Caption(tr, &OnlineFirstTR::enterYuorName_OnlineBonus,
          ui.Label(panel->newPLaeyrName_Txt, "Prompt", {0.0f, 200.0f}, {780.0f, 70.0f}, 34, kDim),
          &TranslateData::enterYuorName_OnlineBonus);
  GameObject* fieldGo = ui.Box(panel->newPLaeyrName_Txt, "Field", {0.0f, 90.0f}, {720.0f, 110.0f});
  auto* field = fieldGo->AddComponent<Engine::InputField>();
  field->targetGraphic = ui.Img(fieldGo, "input_round", kField, true);
  field->characterLimit = ChangePlayerNameOnline::maxNameLength;
  field->textComponent = ui.Label(fieldGo, "Text", {0.0f, 0.0f}, {660.0f, 100.0f}, 44, kFieldInk, TextAnchor::MiddleLeft);
  field->textComponent->supportRichText = false;
  panel->nameInputField = field;
  Caption(tr, &OnlineFirstTR::noMore11symbols_OnlineBonus,
          ui.Label(panel->newPLaeyrName_Txt, "Hint", {0.0f, -5.0f}, {720.0f, 50.0f}, 26, kDim),
          &TranslateData::noMore11symbols_OnlineBonus);
  Engine::Text* accept = nullptr;
  ui.Button(panel->newPLaeyrName_Txt, "Accept", {0.0f, -140.0f}, {460.0f, 120.0f}, "button_round", kBuy, &accept, 36)
      ->onClick.AddListener(panel, [panel] { panel->AcceptName(); });
  Caption(tr, &OnlineFirstTR::apply, accept, &TranslateData::apply);
  panel->newPLaeyrName_Txt->SetActive(false);

  // The way in: beside the player's name on the main panel, shown with the rating list.
  Engine::Text* open = nullptr;
  ui.Button(buttons, "ChangeName", {225.0f, 310.0f}, {270.0f, 60.0f}, "button_round", kMax, &open, 24)
      ->onClick.AddListener(board, [board] { board->OpenClose_ChangeName(); });
  TextBinding::On(open, &TranslateData::changeName_OnlineBonus);
}
