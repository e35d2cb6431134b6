/*
 * Moves tiles at random from falseTiles to trueTiles, switching each image on, until falseTiles is
 * empty; Start runs this as a coroutine.
 */
#include "Main_Singlton/Widgets/NeuronTiles.h"

#include "Engine/Core/Random.h"
#include "Engine/UI/Image.h"

void NeuronTiles::Start() {
  trueTiles.clear();
  StartCoroutine(Reveal());
}

Engine::Routine NeuronTiles::Reveal() {
  while (!falseTiles.empty()) {
    // The draw leaves out the last tile while others remain.
    const int count = static_cast<int>(falseTiles.size());
    int i = count > 1 ? Engine::Random::Range(0, count - 1) : 0;
    if (i < 0 || i >= count) i = 0;
    Engine::Image* tile = falseTiles[static_cast<std::size_t>(i)];
    if (tile != nullptr) tile->SetEnabled(true);
    // A null tile is moved as well, so the list shrinks on each pass and the loop ends.
    falseTiles.erase(falseTiles.begin() + i);
    trueTiles.push_back(tile);
    co_await Engine::WaitForSeconds(0.05f);
  }
}
