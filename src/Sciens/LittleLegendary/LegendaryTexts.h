#pragma once
#include <string>

#include "Main_Singlton/Enums.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// What the legendary cards write the same way: the boost of a level, the name, the description.
namespace LegendaryTexts {
// The boost of level lvl of a location, as the seat writes it.
void Boost(Engine::Text* text, Enums::Locations location, int lvl);
// The caption of the boost: the data centre's is a probability.
void Caption(Engine::Text* text, Enums::Locations location);
std::string Name(int variant);
std::string About(int variant);
// Shows the explanation of the location, hides the others.
void Explanations(Enums::Locations location, Engine::GameObject* sciens, Engine::GameObject* rods,
                  Engine::GameObject* collider, Engine::GameObject* dataCentr, Engine::GameObject* energoCard);
}  // namespace LegendaryTexts
