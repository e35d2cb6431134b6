#pragma once
#include <functional>
#include <span>
#include <string>

class TranslateData;

// What the build knows about the text table: every entry with its shape, how many texts each
// language took from English because its file lacks them, and every character the texts use (the
// front end builds its glyph atlas from them). Defined in the generated table source.
class TextTableInfo {
 public:
  enum class Shape { Text, Common, ItemFirst, LanguageFirst };
  // item (0 for a per-language entry), language (-1 for a text that is the same in every
  // language), the text.
  using Visitor = std::function<void(int item, int lang, const std::string& text)>;

  struct Entry {
    const char* name;
    Shape shape;
    int items;
    // Language columns (17; 0 for a common array).
    int languages;
    void (*visit)(const TranslateData& table, const Visitor& visitor);
  };

  // In declaration order.
  static std::span<const Entry> Entries();
  static int FallbackCount(int lang);
  // Ascending, each once.
  static std::span<const char32_t> Codepoints();
  static int TextCount();
};
