/*
 * Turns an atom level into display text: the level is wrapped onto an element index, which is
 * checked against the text table before the read. A missing table, a negative level, an unknown
 * language or a short row gives an empty string.
 */
#include "Atoms/AtomNames.h"

#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"

namespace {

const TranslateData* Table() { return LnObj::sin != nullptr ? LnObj::sin->td.get() : nullptr; }

}  // namespace

// Level 120 gives 120 % 118 = 2, so it shares its name with level 2.
int AtomNames::ElementIndex(int level) { return level < 0 ? 0 : level % DataBase::cyrcleLength; }

std::string AtomNames::Symbol(int level) {
  const TranslateData* td = Table();
  if (td == nullptr || level < 0) return {};
  const size_t e = static_cast<size_t>(ElementIndex(level));
  return e < td->atomsCharName.size() ? td->atomsCharName[e] : std::string();
}

std::string AtomNames::TranslatedName(int level) {
  const TranslateData* td = Table();
  if (td == nullptr || level < 0) return {};
  const int lang = Language::langv;
  if (lang < 0 || lang >= static_cast<int>(td->atomsTranslateName.size())) return {};
  const auto& row = td->atomsTranslateName[static_cast<size_t>(lang)];
  const size_t e = static_cast<size_t>(ElementIndex(level));
  return e < row.size() ? row[e] : std::string();
}
