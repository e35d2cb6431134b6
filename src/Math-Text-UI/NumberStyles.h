#pragma once
#include <string>
#include <string_view>

// The separators, signs and symbols one culture writes numbers with. The game uses three:
// the fixed style (en-US with a plain space between groups), the device style (the culture the
// device runs in) and the invariant style. Each is built once and handed out by reference.
class NumberStyle {
 public:
  std::string_view groupSeparator;
  std::string_view decimalSeparator;
  std::string_view negativeSign;
  std::string_view positiveInfinity;
  std::string_view negativeInfinity;
  std::string_view nanSymbol;
  int groupSize = 3;

  // en-US conventions with " " between groups: 1 234 567.89
  static const NumberStyle& Fixed();
  // The device's current culture; found once from LC_ALL, LC_NUMERIC or LANG, else en-US.
  static const NumberStyle& Device();
  // Culture-independent: 1,234,567.89, "Infinity", "-Infinity", "NaN".
  static const NumberStyle& Invariant();

  // Switches the device style to another culture: "de-DE", "de_DE.UTF-8" or just "de".
  // A language the game does not know gets the en-US conventions. Tests pin it this way.
  static void SetDeviceCulture(std::string_view culture);
  // The culture the device style currently follows, as a tag such as "en-US" or "de-DE".
  static const std::string& DeviceCulture();

  // The culture tag the process locale names (LC_ALL, then LC_NUMERIC, then LANG), or "en-US".
  static std::string CultureFromEnvironment();
};
