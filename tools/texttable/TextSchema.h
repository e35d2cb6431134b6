#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The text table's data as the build reads it: the schema of the entries, the texts that are the
// same in every language, and one file of texts per language. Shared by the generator (which
// writes the table's constructor) and the checker (which reports what each language lacks).
namespace texttable {

enum class Shape { Text, Common, Grid };
enum class Orientation { ItemFirst, LanguageFirst };

struct Entry {
  std::string name;
  Shape shape = Shape::Text;
  Orientation orientation = Orientation::ItemFirst;
  int items = 1;
  // Language columns of a grid: the first `languages` languages of the schema.
  int languages = 0;
  // Every item the same in every language (taken from the common file).
  bool commonGrid = false;
  std::set<int> commonItems;
  // Items that are the empty text in every language.
  std::set<int> emptyItems;
  // Every language must have every text of this entry (no English fallback).
  bool required = false;
  // "symbol", "latin" or "name": items from 118 on are the systematic element names.
  std::string systematic;
  std::map<int, std::string> english;
  std::map<int, std::vector<std::string>> contains;
  std::map<int, std::vector<std::string>> englishContains;
  std::map<int, std::vector<std::string>> startsWith;
  std::map<int, std::string> sameAs;
  // Widest line, in ems at font size 1, that every language's text may take; 0 is no budget.
  double budget = 0;

  bool IsCommonItem(int item) const { return shape == Shape::Common || commonGrid || commonItems.count(item) != 0; }
  bool IsEmptyItem(int item) const { return emptyItems.count(item) != 0; }
  // Texts stored for the entry: items x languages (items for a common array).
  int Cells() const { return shape == Shape::Common ? items : items * languages; }
};

struct Schema {
  std::vector<std::string> languages;
  int fallback = 0;
  std::vector<Entry> entries;
  std::map<std::string, std::size_t> index;
  const Entry* Find(const std::string& name) const;
};

// One language's texts: entry name -> one optional text per item.
using LanguageTexts = std::map<std::string, std::vector<std::optional<std::string>>>;

// One term of the glossary: where an English text holds one of `english` (at a word start, any
// case), each language's text must hold one of its `forms` (anywhere, any case, so stems and
// compounds count). `forbidden` variants may stand in none of the language's texts. With `whole`,
// the term binds only texts that are the term alone (a title).
struct GlossaryTerm {
  std::string term;
  std::vector<std::string> english;
  bool whole = false;
  std::map<std::string, std::vector<std::string>> forms;      // language -> accepted forms
  std::map<std::string, std::vector<std::string>> forbidden;  // language -> variants not to use
  // "entry" or "entry[item]" where the English word means something else; per language or "*".
  std::map<std::string, std::set<std::string>> except;
};

struct DataSet {
  Schema schema;
  LanguageTexts common;
  std::vector<LanguageTexts> languages;  // in the schema's language order
  std::vector<GlossaryTerm> glossary;
};

struct Report {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<int> missingTexts;                       // per language
  std::vector<std::vector<std::string>> missingEntries;  // per language, entries lacking any text
  int totalTexts = 0;
  bool ok() const { return errors.empty(); }
};

// Builds the data set from parsed documents; structural faults go to `errors`.
DataSet FromJson(const nlohmann::json& schema, const nlohmann::json& common,
                 const std::vector<nlohmann::json>& languageFiles, std::vector<std::string>& errors);
// Reads a glossary document ({"terms": [...]}); faults go to `errors`.
std::vector<GlossaryTerm> GlossaryFromJson(const nlohmann::json& doc, const Schema& schema, std::vector<std::string>& errors);
// Reads schema.json, common.json, glossary.json (when there is one) and <code>.json for every
// language of the schema.
DataSet Load(const std::filesystem::path& dir, std::vector<std::string>& errors);

// Checks every language against the schema and counts what each one lacks.
Report Validate(const DataSet& data);

// The text of one cell as the game gets it: the language's own, the common one, the empty one
// of an empty item, else the English one. `fromFallback` tells whether English stood in.
std::string Cell(const DataSet& data, const Entry& entry, int item, int lang, bool* fromFallback = nullptr);

// Every text of an entry in the order the table stores it: per-language entries by language;
// item-first grids item by item, each by language; language-first grids language by language.
std::vector<std::string> StorageOrder(const DataSet& data, const Entry& entry);

// Systematic name parts of element number n (119 and up): "Uue", "Ununennium", "Унуненний".
std::string SystematicSymbol(int n);
std::string SystematicLatin(int n);
std::string SystematicCyrillic(int n);

// Approximate width in ems at font size 1 of the widest line, tags left out (a sprite counts as
// one em): letters 0.6, digits 0.64, blanks 0.32, narrow punctuation 0.35, CJK, kana, Hangul
// and full-width forms 1.0.
double TextWidth(const std::string& text);

// Lower case for matching: ASCII, Latin-1, Latin Extended-A, the Romanian comma letters, Greek
// and Cyrillic; dotted and dotless i both fold to i.
std::u32string Fold(const std::string& text);

// Decoded code points of UTF-8 text; false (and nothing) when it is malformed.
bool DecodeUtf8(const std::string& text, std::vector<char32_t>& out);

}  // namespace texttable
