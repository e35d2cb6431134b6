#pragma once

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The widgets of the AI lab's locked frame: the knowledge gathered towards the price, and the
// two ways in. Every widget may be missing.
struct AIClosed {
  Engine::Text* accsesCostTxt = nullptr;
  Engine::Text* progressPercent = nullptr;
  Engine::Text* quantCost = nullptr;
  Engine::Image* fillingImg = nullptr;
  Engine::Button* buyEnter = nullptr;
  Engine::GameObject* buyQuants = nullptr;
  Engine::GameObject* aiCanOpenedAnimation = nullptr;

  // Draws the player's knowledge against the price; the quant offer only while it falls short.
  void AppointDatas();
};
