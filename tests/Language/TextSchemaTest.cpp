// The checker of the text data: each rule catches the fault it is for, on a small data set.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "texttable/TextSchema.h"

namespace {

using nlohmann::json;

// Three languages, English the fallback; a caption, a rule text, a grid with a common row and
// an empty row, element names, and a second caption that a grid row must repeat.
struct Fixture {
  // The order of "languages" fixes the language indices used below: 0 is ru, 1 is en, 2 is de.
  // Grid row 0 has a fixed English text, row 1 must equal caption in each language, row 2 comes
  // from the common file and row 3 stays empty. The 120 items reach just past element 118, so the
  // last two must follow the systematic naming rule.
  json schema = json::parse(R"({
    "languages": ["ru", "en", "de"], "fallback": "en",
    "entries": [
      {"name": "caption", "shape": "text", "english": "Level :"},
      {"name": "rule", "shape": "text", "contains": ["0.25", "15:00"]},
      {"name": "rich", "shape": "text"},
      {"name": "grid", "shape": "grid", "orientation": "item-first", "items": 4,
       "commonItems": [2], "empty": [3], "english": {"0": "One"}, "sameAs": {"1": "caption"}},
      {"name": "symbols", "shape": "common", "items": 120, "systematic": "symbol"},
      {"name": "names", "shape": "grid", "orientation": "language-first", "items": 120,
       "systematic": "name", "required": true}
    ]})");
  // The common file holds texts shared by all languages. The json members are public so that a
  // test can damage one value before Check reads them.
  json common;
  json ru, en, de;

  Fixture() {
    json symbols = json::array();
    json latin = json::array();
    json cyr = json::array();
    for (int i = 0; i < 120; ++i) {
      // Index i stands for element i + 1, so 118 and 119 are elements 119 and 120, whose names are
      // computed. The others get invented names, different for each index, so that a mix-up of
      // order shows.
      const bool sys = i >= 118;
      symbols.push_back(sys ? texttable::SystematicSymbol(i + 1) : "S" + std::to_string(i));
      latin.push_back(sys ? texttable::SystematicLatin(i + 1) : "Name" + std::to_string(i));
      cyr.push_back(sys ? texttable::SystematicCyrillic(i + 1) : "Имя" + std::to_string(i));
    }
    // Null marks the grid rows that the common file does not own; only row 2 has a text here.
    common = {{"texts", {{"symbols", symbols}, {"grid", {nullptr, nullptr, "Shared", nullptr}}}}};
    // Row 2 is null because it belongs to the common file. Row 3 is an empty string here and null
    // in Russian: both are valid ways to leave an empty row.
    en = {{"language", "en"},
          {"texts",
           {{"caption", "Level :"},
            {"rule", "Chance +0.25% for 15:00"},
            {"rich", "Get <color=green>more</color>\nnow"},
            {"grid", {"One", "Level :", nullptr, ""}},
            {"names", latin}}}};
    // The rule text writes 0,25 with a decimal comma, which must satisfy the required number 0.25.
    // The tag and the line break of rich match the English ones.
    ru = {{"language", "ru"},
          {"texts",
           {{"caption", "Уровень:"},
            {"rule", "Шанс +0,25% на 15:00"},
            {"rich", "Больше <color=green>всего</color>\nсейчас"},
            {"grid", {"Один", "Уровень:", nullptr, nullptr}},
            {"names", cyr}}}};
    // German has only the required names, so its other language texts fall back to English.
    de = {{"language", "de"}, {"texts", {{"names", latin}}}};
  }

  texttable::DataSet Data(std::vector<std::string>& errors) const {
    return texttable::FromJson(schema, common, {ru, en, de}, errors);
  }
  // Joins the errors from reading with those from validation, so a test finds either kind in one
  // list. Validation runs even after a reading error, and the reading errors go first, which makes
  // them the ones that front() prints.
  texttable::Report Check() const {
    std::vector<std::string> errors;
    texttable::DataSet data = Data(errors);
    texttable::Report r = texttable::Validate(data);
    r.errors.insert(r.errors.begin(), errors.begin(), errors.end());
    return r;
  }
};

// Matches part of a line, so a case quotes only the telling words of a message and not its whole
// wording.
bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

TEST(TextSchema, TheFixtureIsCleanAndCountsWhatFallsBack) {
  const texttable::Report r = Fixture().Check();
  EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
  ASSERT_EQ(r.missingTexts.size(), 3u);
  EXPECT_EQ(r.missingTexts[0], 0);
  EXPECT_EQ(r.missingTexts[1], 0);
  // German lacks caption, rule, rich and grid rows 0 and 1; the common and empty rows never count.
  EXPECT_EQ(r.missingTexts[2], 5);
  EXPECT_EQ(r.missingEntries[2], (std::vector<std::string>{"caption", "rule", "rich", "grid"}));
  // 3 texts x 3 languages, grid 4 x 3, symbols 120, names 120 x 3.
  EXPECT_EQ(r.totalTexts, 9 + 12 + 120 + 360);
}

TEST(TextSchema, EachRuleCatchesItsFault) {
  // One damaged copy of the fixture: apply makes the change, message is a piece of the error it
  // must cause, and fault names the case when the test fails.
  struct Case {
    const char* fault;
    std::function<void(Fixture&)> apply;
    const char* message;
  };
  // The value 0,255 contains 0,25, so a plain search would accept it; the rule must also look at
  // the digit that follows. Index 118 in names is element 119 and index 119 in symbols is element
  // 120. In the UTF-8 case the byte C3 announces a two-byte character, but "(" cannot be its
  // second byte.
  const Case cases[] = {
      {"quoted English changed", [](Fixture& f) { f.en["texts"]["caption"] = "Level:"; }, "must read exactly"},
      {"English text missing", [](Fixture& f) { f.en["texts"].erase("rule"); }, "en text is missing"},
      {"empty text", [](Fixture& f) { f.ru["texts"]["rule"] = ""; }, "empty"},
      {"rule number changed", [](Fixture& f) { f.ru["texts"]["rule"] = "Шанс +0,5% на 15:00"; }, "number 0.25"},
      {"rule number glued to a digit", [](Fixture& f) { f.ru["texts"]["rule"] = "Шанс +0,255% на 15:00"; },
       "number 0.25"},
      {"line break lost", [](Fixture& f) { f.ru["texts"]["rich"] = "Больше <color=green>всего</color> сейчас"; },
       "line breaks"},
      {"tag lost", [](Fixture& f) { f.ru["texts"]["rich"] = "Больше всего\nсейчас"; }, "tags differ"},
      {"trailing colon lost", [](Fixture& f) { f.ru["texts"]["caption"] = "Уровень"; }, "colon"},
      {"trailing blank added", [](Fixture& f) { f.ru["texts"]["caption"] = "Уровень: "; }, "colon"},
      {"required language missing", [](Fixture& f) { f.de["texts"].erase("names"); }, "no fallback"},
      {"systematic name wrong", [](Fixture& f) { f.ru["texts"]["names"][118] = "Ununennium"; }, "Унуненний"},
      {"systematic symbol wrong", [](Fixture& f) { f.common["texts"]["symbols"][119] = "Ubi"; }, "Ubn"},
      {"sameAs broken", [](Fixture& f) { f.ru["texts"]["grid"][1] = "Другое:"; }, "same text as caption"},
      {"empty row filled", [](Fixture& f) { f.ru["texts"]["grid"][3] = "Текст"; }, "must be empty"},
      {"common row in a language file", [](Fixture& f) { f.ru["texts"]["grid"][2] = "Общий"; }, "common"},
      {"unknown entry", [](Fixture& f) { f.de["texts"]["nothing"] = "x"; }, "unknown entry"},
      {"wrong item count", [](Fixture& f) { f.de["texts"]["grid"] = {"a", "b"}; }, "list of 4"},
      {"common entry in a language file", [](Fixture& f) { f.de["texts"]["symbols"] = json::array(); },
       "common.json"},
      {"malformed UTF-8", [](Fixture& f) { f.ru["texts"]["rule"] = std::string("\xC3(+0,25 15:00"); }, "UTF-8"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the faults apart. The whole error list is searched because
    // one change can break two rules: a Russian caption without its colon also differs from grid
    // row 1, which must repeat it.
    Fixture f;
    c.apply(f);
    const texttable::Report r = f.Check();
    EXPECT_TRUE(Mentions(r.errors, c.message)) << c.fault << ": " << (r.errors.empty() ? "no error" : r.errors.front());
  }
}

TEST(TextSchema, AcceptableVariantsPass) {
  // The full-width colon case changes caption and grid row 1 together, since sameAs would
  // otherwise report the row. Russian may write the number with a point as well as a comma.
  const std::pair<const char*, std::function<void(Fixture&)>> cases[] = {
      {"full-width colon", [](Fixture& f) { f.ru["texts"]["caption"] = "等级："; f.ru["texts"]["grid"][1] = "等级："; }},
      {"decimal point", [](Fixture& f) { f.ru["texts"]["rule"] = "Шанс +0.25% на 15:00"; }},
      {"empty row given empty", [](Fixture& f) { f.ru["texts"]["grid"][3] = ""; }},
  };
  for (const auto& [what, apply] : cases) {
    Fixture f;
    apply(f);
    const texttable::Report r = f.Check();
    EXPECT_TRUE(r.ok()) << what << ": " << (r.errors.empty() ? "" : r.errors.front());
  }
}

TEST(TextSchema, AnEnglishCopyIsReportedAsAWarning) {
  Fixture f;
  // The same text as in the English file. It keeps its tags and line break, so no error rule
  // applies and ok() stays true; only a warning names language and entry.
  f.de["texts"]["rich"] = "Get <color=green>more</color>\nnow";
  const texttable::Report r = f.Check();
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(Mentions(r.warnings, "de: rich"));
}

TEST(TextSchema, CellsFallBackAndKeepTheirOrientation) {
  Fixture f;
  std::vector<std::string> errors;
  const texttable::DataSet data = f.Data(errors);
  ASSERT_TRUE(errors.empty());
  const texttable::Entry& grid = *data.schema.Find("grid");
  bool fallback = false;
  // The indices are item, then language, whatever the orientation of the entry. Item 0 exists in
  // Russian, but for German (2) the English text is returned and the flag is set.
  EXPECT_EQ(texttable::Cell(data, grid, 0, 0, &fallback), "Один");
  EXPECT_FALSE(fallback);
  EXPECT_EQ(texttable::Cell(data, grid, 0, 2, &fallback), "One");
  EXPECT_TRUE(fallback);
  // A common row gives the same text for any language, and an empty row gives an empty string
  // rather than a fallback.
  EXPECT_EQ(texttable::Cell(data, grid, 2, 0), "Shared");
  EXPECT_EQ(texttable::Cell(data, grid, 3, 1), "");

  // Item-first: item by item, each by language.
  EXPECT_EQ(texttable::StorageOrder(data, grid),
            (std::vector<std::string>{"Один", "One", "One", "Уровень:", "Level :", "Level :", "Shared", "Shared",
                                      "Shared", "", "", ""}));
  // Language-first: language by language.
  const auto names = texttable::StorageOrder(data, *data.schema.Find("names"));
  // With 120 items in 3 languages, item i of language l is at l * 120 + i: 119 is the last Russian
  // name and 120 the first English one. The item-first grid above uses i * 3 + l instead.
  ASSERT_EQ(names.size(), 360u);
  EXPECT_EQ(names[0], "Имя0");
  EXPECT_EQ(names[119], "Унбинилий");
  EXPECT_EQ(names[120], "Name0");
  const auto caption = texttable::StorageOrder(data, *data.schema.Find("caption"));
  // A single text is stored as one value per language, and the German gap is already filled with
  // the English text.
  EXPECT_EQ(caption, (std::vector<std::string>{"Уровень:", "Level :", "Level :"}));
}

TEST(TextSchema, SystematicNamesByTheDigitRule) {
  struct Case {
    int n;
    const char* symbol;
    const char* latin;
    const char* cyrillic;
  };
  // Each digit gives a root, and the symbol takes the first letter of each: 190 is un, enn, nil,
  // so Uen. The cases cover the joins where letters drop out: enn before nil loses an n
  // (Unennilium), and bi or tri before the ending loses its i (122 gives Unbibium, 123 gives
  // Unbitrium). 129 shows enn before the ending, where both letters stay.
  const Case cases[] = {{119, "Uue", "Ununennium", "Унуненний"},  {120, "Ubn", "Unbinilium", "Унбинилий"},
                        {122, "Ubb", "Unbibium", "Унбибий"},      {123, "Ubt", "Unbitrium", "Унбитрий"},
                        {129, "Ube", "Unbiennium", "Унбиенний"},  {133, "Utt", "Untritrium", "Унтритрий"},
                        {146, "Uqh", "Unquadhexium", "Унквадгексий"}, {172, "Usb", "Unseptbium", "Унсептбий"},
                        {190, "Uen", "Unennilium", "Уненнилий"}};
  for (const Case& c : cases) {
    EXPECT_EQ(texttable::SystematicSymbol(c.n), c.symbol);
    EXPECT_EQ(texttable::SystematicLatin(c.n), c.latin);
    EXPECT_EQ(texttable::SystematicCyrillic(c.n), c.cyrillic);
  }
}

// The game's own data pass every rule; English lacks nothing and every language has every
// element name.
TEST(TextSchema, TheGamesDataFilesPass) {
  std::vector<std::string> errors;
  const texttable::DataSet data = texttable::Load(NUCLEON_TEXT_DATA, errors);
  // Stops here on a reading error, since the checks below would judge incomplete data.
  ASSERT_TRUE(errors.empty()) << errors.front();
  // With an empty glossary the term rules would have nothing to check and would pass unnoticed, so
  // its presence is tested by itself.
  EXPECT_FALSE(data.glossary.empty()) << "glossary.json was not read";
  const texttable::Report r = texttable::Validate(data);
  EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
  // An exact count, so a text or language that drops out of the data is noticed. Whoever adds or
  // removes texts must change this number too.
  EXPECT_EQ(r.totalTexts, 20362);
  EXPECT_EQ(r.missingTexts[1], 0);
  // The outer list has one element per language, each with the names of the entries that fall back
  // there.
  for (const auto& names : r.missingEntries)
    for (const std::string& n : names) EXPECT_NE(n, "atomsTranslateName");
}

// English, French, German, Japanese and Chinese: a short label with a width budget, a line with
// a colon, a time and an exclamation, and a title; a glossary with a collider and a title term.
struct Typeset {
  // The budget of label is a width in em, not a number of characters. The other two entries have
  // no limit, so long sentences can test punctuation and terms.
  json schema = json::parse(R"({
    "languages": ["en", "fr", "de", "ja", "zh"], "fallback": "en",
    "entries": [
      {"name": "label", "shape": "text", "budget": 6},
      {"name": "line", "shape": "text"},
      {"name": "title", "shape": "text"}
    ]})");
  // A term applies when the English text contains it; the translation must then contain one of the
  // language's forms. With "whole" it applies only when the term is the entire English text, as in
  // title. Japanese and Chinese have no forms here and French has none for information, so "Infos"
  // is accepted. The exception frees the German label from the collider term.
  json glossary = json::parse(R"({
    "terms": [
      {"term": "collider", "english": ["collider"],
       "languages": {"fr": {"forms": ["collisionneur"]},
                     "de": {"forms": ["collider"], "forbidden": ["beschleuniger"]}},
       "except": {"de": ["label"]}},
      {"term": "information", "english": ["information"], "whole": true,
       "languages": {"de": {"forms": ["hinweis"]}}}
    ]})");
  // Keyed by language code so that a case can replace one text. The no-break spaces are written as
  // escapes because they look like plain spaces in an editor. The colon inside 15:00 is part of a
  // time, and the punctuation rules must leave it alone in every language.
  std::map<std::string, json> texts = {
      {"en", {{"label", "Save"}, {"line", "Open the collider: 15:00!"}, {"title", "Information"}}},
      {"fr", {{"label", "Sauver"}, {"line", "Ouvrez le collisionneur\u00A0: 15:00\u00A0!"}, {"title", "Infos"}}},
      {"de", {{"label", "Sichern"}, {"line", "Öffne den Collider: 15:00!"}, {"title", "Hinweis"}}},
      {"ja", {{"label", "保存"}, {"line", "コライダーを開く：15:00！"}, {"title", "情報"}}},
      {"zh", {{"label", "保存"}, {"line", "打开对撞机：剩余15:00！"}, {"title", "信息"}}},
  };

  texttable::Report Check() const {
    std::vector<json> files;
    // The map yields the files in the order de, en, fr, ja, zh, which is not the schema's order;
    // each file therefore carries its own language code.
    for (const auto& [code, t] : texts) files.push_back({{"language", code}, {"texts", t}});
    std::vector<std::string> errors;
    texttable::DataSet data = texttable::FromJson(schema, json{{"texts", json::object()}}, files, errors);
    // The glossary is checked against the languages and entries of the schema, so it is read after
    // FromJson, and it must be in data before Validate runs. Both readers add to the same error
    // list.
    data.glossary = texttable::GlossaryFromJson(glossary, data.schema, errors);
    texttable::Report r = texttable::Validate(data);
    r.errors.insert(r.errors.begin(), errors.begin(), errors.end());
    return r;
  }
};

TEST(TextSchema, TypesetFixtureIsClean) {
  // The test below relies on this result: as the untouched fixture has no errors, an error found
  // there comes from the changed text.
  const texttable::Report r = Typeset().Check();
  EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
}

TEST(TextSchema, PunctuationBudgetAndGlossaryRulesCatchTheirFaults) {
  struct Case {
    const char* fault;
    const char* lang;
    const char* entry;
    const char* text;
    const char* message;
  };
  // "Spielstand sichern" is 17 letters of 0.6 em and a space of 0.32, so 10.52 against a budget of
  // 6. The Japanese label has 9 characters of 1 em each; at the width of Latin letters it would be
  // 5.4 and pass. The French colon after a tag shows that markup does not hide a missing space.
  // "Beschleuniger-Hinweis" contains the required title term, so only the forbidden variant can be
  // reported, although the English title does not mention a collider.
  const Case cases[] = {
      {"label over budget", "de", "label", "Spielstand sichern", "over its budget of 6.00 em"},
      {"CJK counts full width", "ja", "label", "セーブデータを保存", "over its budget"},
      {"French plain space before !", "fr", "line", "Ouvrez le collisionneur\u00A0: 15:00 !", "no no-break space before \"!\""},
      {"French colon glued", "fr", "line", "Ouvrez le collisionneur: 15:00\u00A0!", "no no-break space before \":\""},
      {"French colon after a tag", "fr", "line", "Ouvrez le <b>collisionneur</b>: 15:00\u00A0!", "before \":\""},
      {"French guillemets without spaces", "fr", "line", "Ouvrez le «collisionneur»\u00A0: 15:00\u00A0!", "after \u00AB"},
      {"German blank before a colon", "de", "line", "Öffne den Collider : 15:00!", "a blank before a colon"},
      {"German blank before !", "de", "line", "Öffne den Collider: 15:00 !", "a blank before \"!\""},
      {"Japanese half-width colon", "ja", "line", "コライダーを開く:15:00！", "half-width colon"},
      {"Japanese blank before a colon", "ja", "line", "コライダーを開く ：15:00！", "a blank before a colon"},
      {"Chinese blank between Han and digit", "zh", "line", "打开对撞机：剩余 15:00！", "Han character and a digit"},
      {"glossary term missing", "de", "line", "Öffne den Teilchenring: 15:00!", "says collider without the glossary's \"collider\""},
      {"forbidden variant", "de", "title", "Beschleuniger-Hinweis", "\"beschleuniger\" is not the glossary's collider"},
      {"title term missing", "de", "title", "Information", "says information without the glossary's \"hinweis\""},
  };
  for (const Case& c : cases) {
    Typeset f;
    // Replaces one text in one language; the other texts stay valid, so the rules that compare
    // with English still have their English side.
    f.texts[c.lang][c.entry] = c.text;
    const texttable::Report r = f.Check();
    EXPECT_TRUE(Mentions(r.errors, c.message)) << c.fault << ": " << (r.errors.empty() ? "no error" : r.errors.front());
  }
}

TEST(TextSchema, PunctuationBudgetAndGlossaryAcceptWhatIsRight) {
  // In a run such as "?!!" only the first mark needs the space before it. Forms match inside
  // longer words and in any case: COLLISIONNEURS contains collisionneur and Colliderhalle contains
  // collider.
  const std::pair<const char*, std::function<void(Typeset&)>> cases[] = {
      {"narrow no-break space", [](Typeset& f) { f.texts["fr"]["line"] = "Ouvrez le collisionneur\u202F: 15:00\u202F!"; }},
      {"a run of marks", [](Typeset& f) { f.texts["fr"]["line"] = "Ouvrez le collisionneur\u00A0: 15:00\u00A0?!!"; }},
      {"guillemets with no-break spaces",
       [](Typeset& f) { f.texts["fr"]["line"] = "Ouvrez le «\u00A0collisionneur\u00A0»\u00A0: 15:00\u00A0!"; }},
      {"tags are not width", [](Typeset& f) {
         // All languages get the same tags, because a translation whose tags differ from the
         // English is an error. "Sauver" stays at 6 x 0.6 = 3.6 em; counting the markup would take
         // it over the budget.
         for (auto& [code, t] : f.texts) t["label"] = "<color=green>" + t["label"].get<std::string>() + "</color>";
       }},
      {"inflected, compound and upper-case forms",
       [](Typeset& f) {
         f.texts["fr"]["line"] = "LES COLLISIONNEURS\u00A0: 15:00\u00A0!";
         f.texts["de"]["line"] = "Zur Colliderhalle: 15:00!";
       }},
      {"an excepted text", [](Typeset& f) {
         // This makes the collider term apply to label. "Ring" has no accepted German form and
         // passes only through the exception.
         f.texts["en"]["label"] = "Collider";
         f.texts["de"]["label"] = "Ring";
         // Without this, "Sauver" would be reported for lacking collisionneur. A missing text is
         // no error, as French falls back to English.
         f.texts["fr"].erase("label");  // the exception is German only
       }},
      {"a title term does not bind a sentence", [](Typeset& f) {
         // The sentence contains information but is more than that word, so German may write
         // Infos. It no longer mentions a collider, so the German and French lines need not
         // either.
         f.texts["en"]["line"] = "More information: 15:00!";
         f.texts["de"]["line"] = "Mehr Infos: 15:00!";
         f.texts["fr"]["line"] = "Plus d'infos\u00A0: 15:00\u00A0!";
       }},
      {"English is left as it is quoted", [](Typeset& f) { f.texts["en"]["line"] = "Open the collider : 15:00 !"; }},
  };
  for (const auto& [what, apply] : cases) {
    Typeset f;
    apply(f);
    const texttable::Report r = f.Check();
    EXPECT_TRUE(r.ok()) << what << ": " << (r.errors.empty() ? "" : r.errors.front());
  }
}

TEST(TextSchema, GlossaryNamesOnlyKnownLanguagesAndTexts) {
  // The key "*" is accepted where a language code stands, so those two cases fail on the text name
  // alone. The entry label exists, but as a single text it has no row 1, so label[1] is unknown.
  // An empty list of forms is refused because no translation could satisfy it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"terms": [{"term": "t", "english": ["x"], "languages": {"xx": {"forms": ["y"]}}}]})", "unknown language xx"},
      {R"({"terms": [{"term": "t", "english": ["x"], "languages": {}, "except": {"*": ["nothing"]}}]})",
       "unknown text nothing"},
      {R"({"terms": [{"term": "t", "english": ["x"], "languages": {}, "except": {"*": ["label[1]"]}}]})",
       "unknown text label[1]"},
      {R"({"terms": [{"term": "t", "english": ["x"], "languages": {"de": {"forms": []}}}]})", "no de form"},
  };
  for (const auto& [doc, message] : cases) {
    Typeset f;
    // Replaces the whole glossary; its faults are found while it is read, and Check puts them in
    // the same list as the validation errors.
    f.glossary = json::parse(doc);
    EXPECT_TRUE(Mentions(f.Check().errors, message)) << doc;
  }
}

TEST(TextSchema, WidthsByCharacterClass) {
  // The sums show the classes: 0.6 em for a Latin or Cyrillic letter, 0.64 for a digit, 0.32 for a
  // plain or no-break space, 0.35 for a colon or exclamation mark, 1 for a full-width character.
  // Colour tags add nothing, but a sprite tag draws a picture and counts 1. A text with line
  // breaks is as wide as its widest line: "abc" gives 1.8 and "ab" is not added.
  const std::pair<const char*, double> cases[] = {
      {"", 0.0},
      {"Level", 3.0},
      {"Level 5", 3.0 + 0.32 + 0.64},
      {"Уровень:", 4.2 + 0.35},
      {"等级", 2.0},
      {"レベル：", 4.0},
      {"<color=green>ab</color>", 1.2},
      {"<sprite name=\"quant\">5", 1.64},
      {"abc\nab", 1.8},
      {"a\u00A0!", 0.6 + 0.32 + 0.35},
  };
  // The widths are sums of decimal fractions, which a double cannot hold exactly, so they are
  // compared with a tolerance.
  for (const auto& [text, width] : cases) EXPECT_NEAR(texttable::TextWidth(text), width, 1e-9) << text;
}

TEST(TextSchema, FoldingMatchesEveryScriptsCapitals) {
  const std::pair<const char*, const char*> cases[] = {
      {"BİLGİ", "bilgi"},         {"ÉLÉMENT", "élément"},   {"ŞTIINȚĂ", "știință"},
      {"СРАЖЕНИЕ ЁЖ", "сражение ёж"}, {"ŁĄCZENIE", "łączenie"}, {"ÜTKÖZTETŐ", "ütköztető"},
      {"ŽÁDOST", "žádost"},       {"a\u00A0b", "a b"},
  };
  // Both sides are folded, so the test requires only that they meet in one form and does not fix
  // which one. The last pair shows that a no-break space folds like a plain one, so a term of two
  // words matches with either.
  for (const auto& [upper, lower] : cases) EXPECT_EQ(texttable::Fold(upper), texttable::Fold(lower)) << upper;
}

}  // namespace
