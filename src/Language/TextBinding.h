#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Language/TranslateData.h"

namespace Engine {
class Text;
}

// A label that shows one text of the table in the current language: written when it starts and
// again on every EventMaster::changeTranslate_Event, for as long as it exists. For labels of a
// screen that has no translator of its own.
class TextBinding : public Engine::Component {
 public:
  // The text of the current language, read from the shared table each time.
  using Source = std::function<const std::string&(const TranslateData& table, int lang)>;

  Engine::Text* label = nullptr;
  Source source;

  // A per-language entry.
  void Bind(Engine::Text* target, const TranslateData::Text TranslateData::*entry);
  // Gives the label a binding of its own to the entry; returns the label.
  static Engine::Text* On(Engine::Text* target, const TranslateData::Text TranslateData::*entry);
  // One row of an item-first grid.
  template <std::size_t N>
  void BindRow(Engine::Text* target, const TranslateData::ItemGrid<N> TranslateData::*grid, int row) {
    label = target;
    const auto r = static_cast<std::size_t>(row);
    source = [grid, r](const TranslateData& t, int lang) -> const std::string& {
      return (t.*grid)[r][static_cast<std::size_t>(lang)];
    };
  }

  // Writes the label now (nothing before the hub has built the table).
  void Refresh();

 protected:
  void Awake() override;
  void Start() override;
};
