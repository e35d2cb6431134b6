#pragma once

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// The prestige panel's hand-distribution block: the button with its two looks (a free charge
// or the price in quants), the charges left and the info window shown before the first use.
struct InfoBlock_HandleDistrib {
  static constexpr const char* noShowKey = "HandleDistibInfo";

  Engine::GameObject* handleTransistors_GO = nullptr;
  // The look offering the choice for quants, shown when no charge is left.
  Engine::GameObject* byForQuant_GO = nullptr;
  // The look offering a free charge.
  Engine::GameObject* useStandart_GO = nullptr;
  Engine::Button* useHandleDistrib_Bttn = nullptr;
  Engine::Text* handleDistrTxt = nullptr;

  void AppointAllDatas();
  void AppointBlock();
  void AppointText();
  // Enabled only with isOpen and transistors to place.
  void AppointBttn(bool isOpen);
  void OpenInfoWindows(bool isOpen);
  // The info window is never shown again, from now on and after a restart of the game.
  void PressNoShowMore();
};
