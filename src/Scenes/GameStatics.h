#pragma once

// Every static of the game back to its initial value, so that a new scene (or test) starts
// from a clean run. Each class resets its own statics; this calls them all.
void ResetGameStatics();

// Registers ResetGameStatics with the engine's teardown (Engine::StaticReset), once.
void RegisterGameStatics();
