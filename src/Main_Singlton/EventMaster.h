/*
 * Holds the events as static members, so a component can raise or subscribe without knowing who is
 * at the other end. An event carries no data unless its type names an argument, so receivers of
 * the plain ones read the changed state themselves; a sender must therefore update that state
 * before it raises.
 */
#pragma once
#include "Engine/Core/Event.h"

// A declaration is enough because the event carries only a pointer, and it spares users of the bus
// the slot's header.
class Slot;

// The game's event bus: every notification the components exchange. Subscriptions are
// (receiver, member) pairs; destroying a receiver removes its subscriptions.
class EventMaster {
 public:
  // The bus is used through its static members alone, so no object of it can be made.
  EventMaster() = delete;

  static inline Engine::Event<Slot*> PressedSlot;
  static inline Engine::Event<> moneySpeed_event;
  static inline Engine::Event<> money;
  // CheckLockationAccess::CheckAcess removes its own subscription while handling this event, so
  // Raise has to cope with a list that changes under it.
  static inline Engine::Event<> timerMain_Event;
  static inline Engine::Event<> reactorAction_Event;
  // A carriage caught an antimatter particle; it carries the injections of the shot that
  // released the particle.
  static inline Engine::Event<float> CaughtAntimatter_Event;
  static inline Engine::Event<> quantsRestChange_Event;
  static inline Engine::Event<> changeTranslate_Event;
  static inline Engine::Event<> changeRewardStatus_Event;
  static inline Engine::Event<> changeNumberFormat_Event;
  static inline Engine::Event<> knowChange_Event;
  static inline Engine::Event<> knowledgeSpeed_Change_Event;
  static inline Engine::Event<> prestigeChange_Event;
  static inline Engine::Event<> antimeterChange_Event;
  // CheckLockationAccess raises this once per unlocked location, after the flag is set, so
  // receivers already see it open.
  static inline Engine::Event<> openNewLocation_Event;
  static inline Engine::Event<> getMedal_Event;
  static inline Engine::Event<> resetGame_Event;
  static inline Engine::Event<> techoValueCh_Event;
  static inline Engine::Event<> techoSpeedCh_Event;
  static inline Engine::Event<> upOptionChange;
  static inline Engine::Event<> resetCompLine_Event;
  static inline Engine::Event<> cyrcleChange_Event;
  static inline Engine::Event<> handleTranzistors_Event;
  static inline Engine::Event<> handleGoldTranzistors_Event;
  static inline Engine::Event<> studyOverLegendary;
  static inline Engine::Event<> ai_Ups_Event;
  // Raised by GPServises once the player's id, name and leaderboard id are set, but before the
  // cloud slot is checked.
  static inline Engine::Event<> googlePlayAuthentificated_Event;
  static inline Engine::Event<> locationBttn_Event;
  static inline Engine::Event<> cardInc_Event;
  static inline Engine::Event<> generatorCardChangeLvl_Event;
  static inline Engine::Event<> moreIngectionOfCollider_Event;
  static inline Engine::Event<> applyCard_Event;
  static inline Engine::Event<> mevchange_Event;
  static inline Engine::Event<> neironsInc_Event;
  static inline Engine::Event<> tecnoCardAchive_Event;
  static inline Engine::Event<> maxAtom_Event;
  static inline Engine::Event<> achiveStar_Event;

  // Kept by hand: nothing ties it to the declarations above, so adding or removing an event means
  // changing it too.
  static constexpr int eventCount = 37;
};
