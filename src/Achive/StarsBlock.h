#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

// The stars of the scientist rank: one star per science point of the current rank's step, lit
// for the points already gathered in it.
class StarsBlock : public Engine::Component {
 public:
  Engine::Color noOpenClr{0.35f, 0.38f, 0.5f, 1.0f};
  Engine::Color openClr{1.0f, 0.85f, 0.3f, 1.0f};
  std::vector<Engine::GameObject*> allStars;
  std::vector<Engine::Image*> allStarsImg;

  // Shows the first n stars and hides the rest.
  void CreateStars(int n);
  // Lights the first n star images, dims the others.
  void ChangeColor(int n);
  // Destroys every star object and empties both lists.
  void RemoveAllStars();
};
