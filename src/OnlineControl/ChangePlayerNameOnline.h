#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class InputField;
class Text;
}  // namespace Engine
class GetPaleyerDatasInServer;

// The name-change panel of the rating list: shows the player's display name, lets him type a
// new one, checks it and registers him again with the server under it.
class ChangePlayerNameOnline : public Engine::Component {
 public:
  // Length bounds in UTF-16 code units, as the server counts them.
  static constexpr int minNameLength = 4;
  static constexpr int maxNameLength = 11;

  Engine::GameObject* playerName_Txt = nullptr;
  Engine::GameObject* newPLaeyrName_Txt = nullptr;
  Engine::InputField* nameInputField = nullptr;
  GetPaleyerDatasInServer* server = nullptr;
  std::vector<std::string> bannedWords;
  std::map<char, char> leetMap;
  // The label inside playerName_Txt that shows the name; set up with the screen.
  Engine::Text* currentName_Text = nullptr;

  ChangePlayerNameOnline();

  // Opens editing.
  void NewPLayerName();
  // Takes the typed name when it passes the check; the editing area closes either way.
  void AcceptName();
  // Checks the input field's text; the argument is not read.
  bool ValidateName(const std::string& ignored) const;
  std::string NormalizeLeet(const std::string& input) const;

  // White space (as Unicode counts it) removed at both ends of UTF-8 text.
  static std::string TrimWhiteSpace(std::string_view utf8);
  // The length of UTF-8 text in UTF-16 code units; a stray byte counts as one.
  static int Utf16Length(std::string_view utf8);
  // ASCII letters, digits and @ ! $ | . only, and at least one of them.
  static bool MatchesNamePattern(std::string_view text);

 protected:
  void OnEnable() override;

 private:
  std::string FieldText() const;
  void ShowName();
};
