/*
 * Builds the shop in two stages: the managers first, then two shop panels with the same contents.
 * BuildShop stores the managers in the hub, then runs BuildPanel once per region; BuildPanel lays
 * out the tabs, sections and pop-ups and calls GiftCard for each free gift. The widgets a
 * ShopPanel has to change later are stored in its fields as they are made, and the buttons call
 * back into that same ShopPanel. Objects that share a place on screen take turns, so the starting
 * visibility set here matters as much as the positions.
 */
#include "Scenes/BuildShop.h"

#include <string>

#include "Atoms/AllSlots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/Net/HttpService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Little/ThanksForRewiewTR.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/SceneKit.h"
#include "Shop/GiftShops.h"
#include "Shop/LocationLoader.h"
#include "Shop/ChangePositions.h"
#include "Shop/ShopManager.h"
#include "Shop/ShopPanel.h"
#include "Shop/SlotAtomBy.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using namespace Palette;

const Color kCard{0.15f, 0.18f, 0.32f, 1.0f};
const Color kTab{0.20f, 0.24f, 0.42f, 1.0f};
const Color kGlow{0.55f, 0.85f, 1.0f, 0.45f};
const Color kBeacon{1.0f, 0.62f, 0.15f, 1.0f};
// This colour and kMerge each mark one gift on its card icon, its claimed amount and its row in
// the offer, so change a gift's tint here and not at one of those uses.
const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
const Color kMerge{0.55f, 1.0f, 0.75f, 1.0f};



// Registers fn with owner as the listener's component; the callers here pass the ShopPanel, even
// for buttons that merely hide a pop-up. The button is dereferenced unchecked, so it must exist.
template <class Fn>
void OnClick(Engine::Button* b, const Engine::Component* owner, Fn fn) {
  b->onClick.AddListener(owner, fn);
}

// Starts hidden and is returned so that the caller can store it as a gift block's beacon.
GameObject* Dot(SceneKit& ui, GameObject* parent, const std::string& name, Engine::Vector2 pos) {
  GameObject* dot = ui.Box(parent, name, pos, {34.0f, 34.0f});
  ui.Img(dot, "beacon_dot", kBeacon);
  dot->SetActive(false);
  return dot;
}

// One free gift: the claim button with its amount while ready, the countdown while not.
void GiftCard(SceneKit& ui, ShopPanel* shop, GameObject* section, const std::string& name, float x,
              const std::string& icon, Color color, GiftBlock& block, bool antimatter) {
  // With x at -230 and 230 the two cards span -440 to -20 and 20 to 440, which leaves a gap of 40
  // and fits the section's width of 960.
  GameObject* card = ui.Box(section, name, {x, 330.0f}, {420.0f, 520.0f});
  ui.Img(card, "panel_row_bg", kCard);
  ui.Img(ui.Box(card, "Icon", {0.0f, 140.0f}, {150.0f, 150.0f}), icon, color);

  Engine::Text* claimLabel = nullptr;
  Engine::Button* claim = ui.Button(card, "Claim", {0.0f, -140.0f}, {340.0f, 180.0f}, "button_buy", kBuy, &claimLabel, 30);
  // The caption drops below the button's centre to make room for the amount, whose box spans -5 to
  // 65.
  claimLabel->gameObject()->rect.anchoredPosition = {0.0f, -45.0f};
  TextBinding::On(claimLabel, &TranslateData::forFree);
  block.bonusTxt = ui.Label(claim->gameObject(), "Amount", {0.0f, 30.0f}, {320.0f, 70.0f}, 52, kInk);
  block.bonus_Go = claim->gameObject();
  // The flag has to agree with the block passed in: it picks which gift the button claims, while
  // the block decides whose amount and countdown are shown.
  if (antimatter)
    OnClick(claim, shop, [shop] { shop->GetAtnimaterBonus(); });
  else
    OnClick(claim, shop, [shop] { shop->GetAutoMergeBonus(); });

  // Takes exactly the claim button's place and size, so the card reads properly with just one of
  // the two active.
  GameObject* timer = ui.Box(card, "Timer", {0.0f, -140.0f}, {340.0f, 180.0f});
  ui.Img(timer, "panel_row_bg", kTab);
  ui.Img(ui.Box(timer, "Icon", {-120.0f, 0.0f}, {60.0f, 60.0f}), "icon_timer", kDim);
  block.timerTxt = ui.Label(timer, "Countdown", {40.0f, 0.0f}, {240.0f, 80.0f}, 48, kAccent);
  block.timer_Go = timer;
  // Comes last, once the block holds both its claim button and its timer.
  block.CloseOpen(false);
}

// Builds one hidden shop panel and returns its ShopPanel. The russia flag changes nothing in the
// contents; it decides which switchboard field receives the panel.
ShopPanel* BuildPanel(SceneKit& ui, LnObj& hub, OpenClosePanels* ocp, GameObject* panelLayer, const std::string& name,
                      bool russia) {
  GameObject* panel = ui.Box(panelLayer, name, {0.0f, 0.0f}, {1000.0f, 1560.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  auto* shop = panel->AddComponent<ShopPanel>();

  TextBinding::On(ui.Label(panel, "Title", {0.0f, 710.0f}, {700.0f, 90.0f}, 64), &TranslateData::topText_SHP);
  OnClick(ui.Button(panel, "Close", {430.0f, 710.0f}, {100.0f, 100.0f}, "icon_close"), shop, [shop] { shop->ClosePanel(); });

  // Tabs and their sections.
  GameObject* gifts = ui.Box(panel, "GiftsSection", {0.0f, -90.0f}, {960.0f, 1240.0f});
  GameObject* quanta = ui.Box(panel, "QuantaSection", {0.0f, -90.0f}, {960.0f, 1240.0f});
  // Same order as the tabs below, so storeSections[i] and buttonGlow[i] belong together; a new
  // section needs its tab at the same index.
  shop->storeSections = {gifts, quanta};
  const struct {
    const char* name;
    float x;
    const char* icon;
    GameObject* section;
  } tabs[] = {{"GiftsTab", -240.0f, "icon_star", gifts}, {"QuantaTab", 240.0f, "icon_quant", quanta}};
  GameObject* giftsTab = nullptr;
  for (const auto& t : tabs) {
    Engine::Button* tab = ui.Button(panel, t.name, {t.x, 590.0f}, {440.0f, 110.0f}, "panel_row_bg", kTab);
    GameObject* glow = ui.Box(tab->gameObject(), "Glow", {0.0f, 0.0f}, {440.0f, 110.0f});
    ui.Img(glow, "panel_row_bg", kGlow);
    ui.Img(ui.Box(tab->gameObject(), "Icon", {0.0f, 0.0f}, {80.0f, 80.0f}), t.icon, kInk);
    shop->buttonGlow.push_back(glow);
    // Copied to a local so that the handler holds the section's pointer itself; the tabs table is
    // gone by the time a tab is pressed.
    GameObject* section = t.section;
    OnClick(tab, shop, [shop, section] { shop->PressStoreSections(section); });
    // Keeps the first tab, the gifts one, as the parent for the beacons.
    if (!giftsTab) giftsTab = tab->gameObject();
  }
  // The panel starts on the gifts tab: the quanta section and its glow, index 1 because that tab
  // was pushed second, are switched off.
  quanta->SetActive(false);
  shop->buttonGlow[1]->SetActive(false);

  // The gifts section: the two gifts, the reminder and the highest atom.
  GiftCard(ui, shop, gifts, "AntimatterGift", -230.0f, "icon_antimatter", kAntimatter, shop->antimater_Bonus, true);
  // Despite its name, quants_Bonus is the auto-merge gift, here and in the beacon below.
  GiftCard(ui, shop, gifts, "AutoMergeGift", 230.0f, "icon_atom_merge", kMerge, shop->quants_Bonus, false);
  // The dots hang on the tab and not in the gifts section, so hiding that section does not hide
  // them. At x 190 and 150 with a width of 34 they stay 6 apart when both are lit.
  shop->antimater_Bonus.beacon = Dot(ui, giftsTab, "AntimatterBeacon", {190.0f, 35.0f});
  shop->quants_Bonus.beacon = Dot(ui, giftsTab, "AutoMergeBeacon", {150.0f, 35.0f});
  TextBinding::On(ui.Label(gifts, "Remind", {0.0f, 10.0f}, {900.0f, 70.0f}, 36, kDim), &TranslateData::firstRemind_shopGift_Txt);

  // Each claimed amount stands over its own gift's card, at the same x, and stays hidden until
  // needed.
  shop->shopGiftAnimAM = ui.Box(gifts, "AntimatterClaimed", {-230.0f, 640.0f}, {400.0f, 70.0f});
  shop->amCounterValueText = ui.AddText(shop->shopGiftAnimAM, 52, kAntimatter);
  shop->shopGiftAnimAM->SetActive(false);
  shop->shopGiftAnimMerge = ui.Box(gifts, "AutoMergeClaimed", {230.0f, 640.0f}, {400.0f, 70.0f});
  shop->mergeCounterValueText = ui.AddText(shop->shopGiftAnimMerge, 52, kMerge);
  shop->shopGiftAnimMerge->SetActive(false);

  GameObject* slot = ui.Box(gifts, "MaxAtom", {0.0f, -250.0f}, {240.0f, 240.0f});
  auto* maxAtom = slot->AddComponent<SlotAtomBy>();
  maxAtom->image = ui.Img(slot, "atom_cycle_00");
  maxAtom->atomTxt = ui.Label(slot, "Symbol", {0.0f, 0.0f}, {220.0f, 120.0f}, 80);
  // As large as the slot and created after the symbol, so it covers both the atom's image and its
  // text when active.
  maxAtom->fakePan = ui.Box(slot, "Cover", {0.0f, 0.0f}, {240.0f, 240.0f});
  ui.Img(maxAtom->fakePan, "panel_row_bg", kCard);
  ui.Img(ui.Box(maxAtom->fakePan, "Icon", {0.0f, 0.0f}, {100.0f, 100.0f}), "icon_check", kAccent);
  maxAtom->fakePan->SetActive(false);

  // The quanta section: nothing is sold without a phone store.
  ui.Img(ui.Box(quanta, "Icon", {0.0f, 250.0f}, {200.0f, 200.0f}), "icon_quant", kDim);
  TextBinding::On(ui.Label(quanta, "About", {0.0f, 0.0f}, {880.0f, 240.0f}, 36, kDim), &TranslateData::shopDescr_Lrng2);
  // Quanta are sold through the phone stores only; this build has none to sell through.
  TextBinding::On(ui.Label(quanta, "Unavailable", {0.0f, -220.0f}, {880.0f, 120.0f}, 46, kAccent), &TranslateData::storeUnavailable_SHP);
  (void)russia;

  // The offer after the first claimed gift, last so that Escape closes it before the shop.
  GameObject* gp = ui.Box(panel, "GiftPanel", {0.0f, 0.0f}, {860.0f, 1100.0f});
  ui.Img(gp, "panel_window", kWindow, true);
  // A reference, so the assignments below fill the ShopPanel's own giftShopPanel and not a copy.
  GiftShopPanel& offer = shop->giftShopPanel;
  offer.panel = gp;
  TextBinding::On(ui.Label(gp, "Header", {0.0f, 460.0f}, {700.0f, 90.0f}, 56), &TranslateData::congratulated_ACH);
  TextBinding::On(ui.Label(gp, "Received", {0.0f, 370.0f}, {760.0f, 70.0f}, 36, kDim), &TranslateData::shopGiftCongratulat);
  offer.antimater_Bonus = ui.Box(gp, "AntimatterTaken", {0.0f, 230.0f}, {600.0f, 140.0f});
  ui.Img(ui.Box(offer.antimater_Bonus, "Icon", {-200.0f, 0.0f}, {110.0f, 110.0f}), "icon_antimatter", kAntimatter);
  offer.antimater_Bonus_Txt = ui.Label(offer.antimater_Bonus, "Amount", {60.0f, 0.0f}, {400.0f, 100.0f}, 60, kInk,
                                       TextAnchor::MiddleLeft);
  // Sits at the same spot as the antimatter row; the offer is readable with one of the two rows
  // active, the one for the gift just claimed.
  offer.quant_Bonus = ui.Box(gp, "AutoMergeTaken", {0.0f, 230.0f}, {600.0f, 140.0f});
  ui.Img(ui.Box(offer.quant_Bonus, "Icon", {-200.0f, 0.0f}, {110.0f, 110.0f}), "icon_atom_merge", kMerge);
  offer.quant_Bonus_Txt =
      ui.Label(offer.quant_Bonus, "Amount", {60.0f, 0.0f}, {400.0f, 100.0f}, 60, kInk, TextAnchor::MiddleLeft);
  TextBinding::On(ui.Label(gp, "Request", {0.0f, 40.0f}, {780.0f, 140.0f}, 38, kInk), &TranslateData::requestToJoin);

  offer.joinToUs = ui.Box(gp, "JoinUs", {0.0f, -250.0f}, {800.0f, 360.0f});
  // Reused for several buttons: each ui.Button call that takes it points it at the new caption, so
  // a caption must be set before the next such call.
  Engine::Text* label = nullptr;
  OnClick(ui.Button(offer.joinToUs, "Chat", {-200.0f, 0.0f}, {360.0f, 130.0f}, "button_buy", kBuy, &label, 38), shop,
          [shop] { shop->PressToJoinUs_Telegram(); });
  // A proper name, so it is plain text with no translation binding.
  label->text = "Telegram";
  OnClick(ui.Button(offer.joinToUs, "Community", {200.0f, 0.0f}, {360.0f, 130.0f}, "button_buy", kMax, &label, 38),
          shop, [shop] { shop->PressToJoinUs_Discord(); });
  label->text = "Discord";
  TextBinding::On(ui.Label(offer.joinToUs, "JoinTitle", {0.0f, 120.0f}, {700.0f, 70.0f}, 40, kAccent), &TranslateData::joinTrTxt);

  // Shares its place with JoinUs and is switched off below, so the offer starts out as the
  // invitation to join.
  offer.rateUs = ui.Box(gp, "RateUs", {0.0f, -250.0f}, {800.0f, 360.0f});
  OnClick(ui.Button(offer.rateUs, "Rate", {-200.0f, 0.0f}, {360.0f, 130.0f}, "button_buy", kBuy, &label, 34), shop,
          [shop] { shop->Press_RateUS(); });
  TextBinding::On(label, &TranslateData::rateTrTxt);
  OnClick(ui.Button(offer.rateUs, "Feedback", {200.0f, 0.0f}, {360.0f, 130.0f}, "button_buy", kMax, &label, 30), shop,
          [shop] { shop->OpenFeedbackPanel(); });
  TextBinding::On(label, &TranslateData::describleProblem);
  offer.rateUs->SetActive(false);
  // Hides the offer alone; the shop panel beneath stays open.
  OnClick(ui.Button(gp, "Close", {370.0f, 490.0f}, {100.0f, 100.0f}, "icon_close"), shop,
          [gp] { gp->SetActive(false); });
  gp->SetActive(false);

  GameObject* thanks = ui.Box(panel, "ThanksPanel", {0.0f, 0.0f}, {800.0f, 700.0f});
  ui.Img(thanks, "panel_window", kWindow, true);
  // Written once, the first time the thanks are shown.
  auto* thanksTr = thanks->AddComponent<ThanksForRewiewTR>();
  // These two labels get no TextBinding, because the component on the panel writes them.
  thanksTr->thanks_for_Rw_TR = ui.Label(thanks, "Header", {0.0f, 220.0f}, {640.0f, 90.0f}, 56);
  thanksTr->descript_Thanks_TR = ui.Label(thanks, "Text", {0.0f, 0.0f}, {700.0f, 260.0f}, 36, kDim);
  OnClick(ui.Button(thanks, "Close", {340.0f, 290.0f}, {100.0f, 100.0f}, "icon_close"), shop,
          [thanks] { thanks->SetActive(false); });
  shop->thanksForRewiew_Panel_G0 = thanks;
  thanks->SetActive(false);

  if (russia)
    ocp->shopPanel_RU = panel;
  else
    ocp->shopPanel = panel;
  (void)hub;
  // Hidden until the switchboard opens it.
  panel->SetActive(false);
  return shop;
}

}  // namespace

// The managers are created before the panels are attempted, so they exist even when the panels
// cannot be built.
void BuildShop(Engine::Scene& scene, LnObj& hub, GameObject* managersParent, GameObject* panelLayer) {
  SceneKit ui{scene};
  // A service is added only if neither the static instance nor a search of the scene finds one,
  // which avoids a second.
  if (!Engine::Net::HttpService::instance && !scene.FindObjectOfType<Engine::Net::HttpService>(true))
    ui.Manager<Engine::Net::HttpService>(managersParent, "HttpService");
  hub.locationLoader = ui.Manager<LocationLoader>(managersParent, "LocationLoader");
  hub.shopManager = ui.Manager<ShopManager>(managersParent, "ShopManager");
  // The fields ShopManager has scaled at start on screens of 16:9 or wider. They are built at
  // scale 1 for taller screens; the collider's 1.2121 still fits the reference width, which the
  // expanding canvases always show, so this never pushes a field out of the window.
  ChangePositions* positions = hub.shopManager->gameObject()->AddComponent<ChangePositions>();
  hub.shopManager->changePositions = positions;
  if (hub.allSlots) positions->slots = hub.allSlots->gameObject();
  // Looked up by path once, at this moment, so the reactor and the collider must be built before
  // the shop.
  positions->reactor = scene.Find("Reactor/RodField");
  positions->collider_C = scene.Find("Collider/Traps");
  GiftShops* gifts = ui.Manager<GiftShops>(managersParent, "GiftShops");
  hub.giftShop = gifts;

  OpenClosePanels* ocp = hub.openClosePanels;
  // On this path the hub's shopAll and shopRu and the gift manager's panel pointers are left as
  // they were.
  if (!ocp || !panelLayer) {
    Engine::Debug::LogError("BuildShop: the switchboard and the panel layer must exist for the shop panels");
    return;
  }
  hub.shopAll = BuildPanel(ui, hub, ocp, panelLayer, "ShopPanel", false);
  hub.shopRu = BuildPanel(ui, hub, ocp, panelLayer, "ShopPanel_RU", true);
  // The gift manager is given both regional panels, since each has its own claim buttons,
  // countdowns and beacons.
  gifts->shopPanel = hub.shopAll;
  gifts->shopPanel_Ru = hub.shopRu;
}
