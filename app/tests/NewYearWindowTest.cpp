// The New Year panel in a real window: the shared announcement document opens it with the
// greeting, the gift is taken with the mouse once, and a change of the document turns it into the
// operators' message, shown as it came. Screenshots under build/frontend-test-output/new-year-*.png.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Engine/Cloud/DocumentService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "GameWindowTest.h"
#include "Language/Little/HappyNYPanelTr.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/NewYearEvent.h"

namespace {

using Engine::Cloud::DocumentService;
using Engine::Cloud::Fields;

class NewYearWindow : public FrontendTest::GameWindowTest {
 protected:
  // Takes a plain function pointer, so the lambdas passed in cannot capture and reach the game
  // through LnObj::sin. The condition is tested before each frame: if it already holds, no frame
  // runs. The last call also catches a condition met by the final frame.
  bool StepUntil(bool (*done)(), int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Steps(1);
    return done();
  }
};

TEST_F(NewYearWindow, TheDocumentOpensTheGreetingTheGiftIsTakenOnceAndAMessageFollows) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    // At a quarter of a game second per frame, the limit of 200 frames used below allows 50 game
    // seconds for the panel to react to the document.
    Start(w, h, 0.25);
    const Engine::Cloud::DocumentReference doc{"DefensePr", "Status"};
    ASSERT_NE(DocumentService::Store(), nullptr);
    // Written straight to the store the game reads, so the panel has to open through the game's
    // own handling of the document and not through a call from the test.
    DocumentService::Store()->Set(doc, Fields{{"NeedProtect", "NeedProtected"}});
    ASSERT_TRUE(StepUntil([] { return LnObj::sin->openClosePanels->HappyNYPanel->activeInHierarchy(); }, 200));
    // The argument true includes inactive objects in the search.
    auto* sw = session->scene().FindObjectOfType<NewYearEvent>(true);
    auto* tr = LnObj::sin->openClosePanels->HappyNYPanel->GetComponent<HappyNYPanelTr>();
    EXPECT_TRUE(tr->boxNY->activeInHierarchy());
    EXPECT_FALSE(tr->boxD->activeInHierarchy());
    EXPECT_EQ(tr->newYearTr->text, "HAPPY NEW YEAR!!!");
    Capture("new-year-greeting-" + shape + ".png");

    // Read just before the clicks, so the check measures the gift alone, whatever the session
    // started with.
    const int before = LnObj::sin->mnPr->quant;
    Click(*sw->giftBttn->gameObject());
    // The second click hits the same spot after the first has been handled. The total must still
    // rise by one gift, not two.
    Click(*sw->giftBttn->gameObject());
    EXPECT_EQ(LnObj::sin->mnPr->quant, before + NewYearEvent::giftQuants);
    EXPECT_FALSE(sw->giftBttn->interactable);

    DocumentService::Store()->Set(
        doc, Fields{{"NeedProtect", "NeedProtectedHight"},
                    {"Message", "<b>Maintenance</b> on Sunday: the online event pauses for an hour."}});
    // The panel is already open from the greeting, so the wait is for the message box inside it
    // and not for the panel.
    ASSERT_TRUE(StepUntil([] {
      auto* t = LnObj::sin->openClosePanels->HappyNYPanel->GetComponent<HappyNYPanelTr>();
      return t->boxD->activeInHierarchy();
    }, 200));
    EXPECT_FALSE(tr->boxNY->activeInHierarchy());
    // The tags are part of the expected string: the text component keeps the message unaltered.
    EXPECT_EQ(tr->messageTr->text, "<b>Maintenance</b> on Sunday: the online event pauses for an hour.");
    Capture("new-year-message-" + shape + ".png");
    Stop();
  }
}

}  // namespace
