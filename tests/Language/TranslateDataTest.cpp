// The built table: its entries and shapes, the element names in every language, the English
// texts the game relies on, and that it holds exactly what the data files say.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Language/TextTableInfo.h"
#include "Language/TranslateData.h"
#include "texttable/TextSchema.h"

namespace {

// Checks one TranslateData instance that Table() builds on its first call and shares as a const
// reference, so no test can change it for another. A text is reached in two ways: through a named
// field indexed directly, or through the entries of TextTableInfo, whose visit hands a callback
// each text with its item and language. The literal cases take the first way; the totals, the
// search for empty texts and the comparison with the loaded data take the second. Some grids are
// indexed item first and others language first, so the order of the two indexes matters
// throughout.
const TranslateData& Table() {
  static const std::unique_ptr<TranslateData> table = std::make_unique<TranslateData>();
  return *table;
}

// Indexes the language dimension: the second index in single-list and item-first entries, the
// first one in language-first grids such as atomsTranslateName.
constexpr std::size_t kEn = TranslateData::english;

// The totals depend on each other: 524 + 3 + 19 + 5 shapes make 551 entries. In texts, 524 x 17 =
// 8908 single ones, 172 + 172 + 9 = 353 common ones and 414 x 17 = 7038 in language-first grids
// leave 4063, which is 239 x 17 for the item-first grids. A new entry or item therefore changes
// several of the numbers here.
TEST(TranslateData, HasEveryEntryInDeclarationOrderWithItsShape) {
  const auto entries = TextTableInfo::Entries();
  ASSERT_EQ(entries.size(), 551u);
  EXPECT_EQ(TextTableInfo::TextCount(), 20362);

  std::map<TextTableInfo::Shape, int> shapes;
  for (const auto& e : entries) ++shapes[e.shape];
  EXPECT_EQ(shapes[TextTableInfo::Shape::Text], 524);
  EXPECT_EQ(shapes[TextTableInfo::Shape::Common], 3);
  EXPECT_EQ(shapes[TextTableInfo::Shape::ItemFirst], 19);
  EXPECT_EQ(shapes[TextTableInfo::Shape::LanguageFirst], 5);

  // The fields lie in memory in the order the entries are declared, the first-start texts first.
  const TranslateData& t = Table();
  // Address of the previous entry's first string object. Comparing it with the next entry's shows
  // their order inside the table without naming any field.
  const std::string* previous = nullptr;
  int visited = 0;
  for (const auto& e : entries) {
    const std::string* first = nullptr;
    // Only the first call for an entry stores the address, while every call counts towards the
    // total that must equal TextCount.
    e.visit(t, [&](int, int, const std::string& s) {
      if (!first) first = &s;
      ++visited;
    });
    // An entry that visited no text would leave the pointer null, so the test stops before
    // comparing it.
    ASSERT_NE(first, nullptr) << e.name;
    if (previous) {
      EXPECT_LT(previous, first) << e.name << " is declared out of order";
    }
    previous = first;
  }
  EXPECT_EQ(visited, 20362);
  EXPECT_STREQ(entries[0].name, "top_FLr");
  EXPECT_STREQ(entries[5].name, "atomsCharName");
  EXPECT_STREQ(entries[549].name, "howGetbonus");
}

TEST(TranslateData, GridsHaveTheirItemsAndLanguageColumns) {
  struct Case {
    const char* name;
    TextTableInfo::Shape shape;
    int items;
    // Zero stands for a list with no language dimension, as the common entries have.
    int languages;
  };
  using S = TextTableInfo::Shape;
  // The two numbers mean the same in both grid shapes: advice is 47 items by 17 languages read as
  // [item][language], sciensStatus is 43 by 17 read as [language][item].
  const Case cases[] = {{"atomsCharName", S::Common, 172, 0},         {"atomsLatinName", S::Common, 172, 0},
                        {"nameLegendaryScientist", S::Common, 9, 0},  {"atomsTranslateName", S::LanguageFirst, 172, 17},
                        {"aboutElementInfo", S::LanguageFirst, 172, 17}, {"nameScientist", S::LanguageFirst, 18, 17},
                        {"aboutLegendaryScientist", S::LanguageFirst, 9, 17}, {"sciensStatus", S::LanguageFirst, 43, 17},
                        {"advice", S::ItemFirst, 47, 17},             {"learningBlock", S::ItemFirst, 23, 17},
                        {"bonusName", S::ItemFirst, 33, 17},          {"reactorBonusDescription", S::ItemFirst, 7, 17},
                        {"place", S::ItemFirst, 13, 17},              {"top_FLr", S::Text, 1, 17}};
  for (const Case& c : cases) {
    const auto entries = TextTableInfo::Entries();
    // One side is turned into a std::string so that the characters are compared; two const char
    // pointers would be compared by address.
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return std::string(e.name) == c.name; });
    ASSERT_NE(it, entries.end()) << c.name;
    EXPECT_EQ(it->shape, c.shape) << c.name;
    EXPECT_EQ(it->items, c.items) << c.name;
    EXPECT_EQ(it->languages, c.languages) << c.name;
  }
  const TranslateData& t = Table();
  // The outer index is the last one of its dimension and the size is that of the inner one: item
  // 46 of advice holds 17 languages, while language 16 of sciensStatus holds 43 items.
  EXPECT_EQ(t.advice[46].size(), 17u);
  EXPECT_EQ(t.sciensStatus[16].size(), 43u);
  EXPECT_EQ(t.place[12].size(), 17u);
}

// Only the last topic of the data-centre guide is empty, in every language.
TEST(TranslateData, NoTextIsEmptyButTheLastDataCentreTopic) {
  const TranslateData& t = Table();
  int empty = 0;
  for (const auto& e : TextTableInfo::Entries()) {
    e.visit(t, [&](int item, int lang, const std::string& s) {
      if (!s.empty()) return;
      ++empty;
      EXPECT_EQ(std::string(e.name), "learning_Descript_CompLine") << item << " " << lang;
      EXPECT_EQ(item, 11);
    });
  }
  // The callback ties each empty text to one entry and to item 11, so a count of 17 means one per
  // language.
  EXPECT_EQ(empty, 17);
}

TEST(TranslateData, EveryLanguageCanBeReadWithItsOwnAdvice) {
  const TranslateData& t = Table();
  for (int lang = 0; lang < TranslateData::languageCount; ++lang) {
    const auto l = static_cast<std::size_t>(lang);
    EXPECT_FALSE(t.top_FLr[l].empty());
    EXPECT_FALSE(t.howGetbonus[l].empty());
    EXPECT_FALSE(t.bonusForPrestige[3][l].empty());
    // A valid language maps to its own column, which is then used as the second index of each
    // advice line.
    const int column = TranslateData::AdviceColumn(lang);
    EXPECT_EQ(column, lang);
    for (const auto& line : t.advice) EXPECT_FALSE(line[static_cast<std::size_t>(column)].empty());
  }
  // The first values outside the range on either side, -1 and languageCount, fall back to the
  // English column.
  EXPECT_EQ(TranslateData::AdviceColumn(-1), 1);
  EXPECT_EQ(TranslateData::AdviceColumn(TranslateData::languageCount), 1);
}

TEST(TranslateData, SymbolsAndLatinNamesAreTheSameInEveryLanguage) {
  const TranslateData& t = Table();
  struct Case {
    // Zero-based index, one less than the atomic number: gold is element 79 and stands at 78.
    std::size_t e;
    const char* symbol;
    const char* latin;
    const char* english;
  };
  const Case cases[] = {{0, "H", "Hydrogenium", "Hydrogen"}, {1, "He", "Helium", "Helium"},
                        {12, "Al", "Aluminium", "Aluminium"}, {15, "S", "Sulfur", "Sulfur"},
                        {25, "Fe", "Ferrum", "Iron"},         {54, "Cs", "Caesium", "Caesium"},
                        {73, "W", "Wolframium", "Tungsten"},  {78, "Au", "Aurum", "Gold"},
                        {117, "Og", "Oganesson", "Oganesson"}, {118, "Uue", "Ununennium", "Ununennium"},
                        {119, "Ubn", "Unbinilium", "Unbinilium"}, {121, "Ubb", "Unbibium", "Unbibium"},
                        {128, "Ube", "Unbiennium", "Unbiennium"}, {132, "Utt", "Untritrium", "Untritrium"},
                        {171, "Usb", "Unseptbium", "Unseptbium"}};
  for (const Case& c : cases) {
    EXPECT_EQ(t.atomsCharName[c.e], c.symbol);
    EXPECT_EQ(t.atomsLatinName[c.e], c.latin);
    EXPECT_EQ(t.atomsTranslateName[kEn][c.e], c.english);
  }
  // The 29 elements that keep their traditional Latin name.
  const std::map<int, std::string> traditional = {
      {1, "Hydrogenium"}, {5, "Borum"},      {6, "Carboneum"},   {7, "Nitrogenium"}, {8, "Oxygenium"},
      {9, "Fluorum"},     {11, "Natrium"},   {14, "Silicium"},   {17, "Chlorum"},    {19, "Kalium"},
      {25, "Manganesium"}, {26, "Ferrum"},   {27, "Cobaltum"},   {28, "Niccolum"},   {29, "Cuprum"},
      {30, "Zincum"},     {33, "Arsenicum"}, {35, "Bromum"},     {42, "Molybdaenum"}, {47, "Argentum"},
      {50, "Stannum"},    {51, "Stibium"},   {53, "Iodium"},     {74, "Wolframium"}, {79, "Aurum"},
      {80, "Hydrargyrum"}, {82, "Plumbum"},  {83, "Bismuthum"},  {85, "Astatum"}};
  // Counts the real elements, 1 to 118, whose Latin and English names differ; the systematic names
  // above 118 are left to the next test.
  int differ = 0;
  for (std::size_t e = 0; e < 118; ++e) {
    const int number = static_cast<int>(e) + 1;
    // The map is keyed by atomic number, not by index, hence the lookup with e + 1.
    if (auto it = traditional.find(number); it != traditional.end()) {
      EXPECT_EQ(t.atomsLatinName[e], it->second) << number;
    }
    differ += t.atomsLatinName[e] != t.atomsTranslateName[kEn][e];
  }
  // The listed names are spelled unlike the English ones (Ferrum and Iron), so a 30th difference
  // means that an element outside the list has a diverging name.
  EXPECT_EQ(differ, 29) << "all other Latin names are the English ones";
}

// The names of elements 119 to 172 follow the digit rule; Russian writes them in Cyrillic.
TEST(TranslateData, SystematicNamesFollowTheDigitRule) {
  static const char* latin[] = {"nil", "un", "bi", "tri", "quad", "pent", "hex", "sept", "oct", "enn"};
  static const char* cyrillic[] = {"нил", "ун", "би", "три", "квад", "пент", "гекс", "септ", "окт", "енн"};
  // Joins one root per decimal digit and adds the ending. The roots for 2 and 3 end in the vowel
  // that begins the ending, so a number ending in either drops it: 122 gives unbibi, then unbib,
  // then unbibium, while 119 keeps everything and gives ununennium. The length of the dropped
  // letter is passed in bytes, 1 for Latin and 2 for Cyrillic in UTF-8.
  const auto build = [](int n, const char* const* roots, const std::string& ending, std::size_t lastLetterBytes) {
    const std::string d = std::to_string(n);
    std::string s;
    for (char c : d) s += roots[c - '0'];
    if (d.back() == '2' || d.back() == '3') s.resize(s.size() - lastLetterBytes);
    return s + ending;
  };
  const TranslateData& t = Table();
  for (int n = 119; n <= 172; ++n) {
    const auto e = static_cast<std::size_t>(n - 1);
    std::string name = build(n, latin, "ium", 1);
    // Each number from 119 to 172 begins with 1, so each name begins with the root "un" and needs
    // the same capital.
    name[0] = 'U';
    std::string symbol;
    // The symbol takes the first letter of each digit's root: 172 gives u, s, b and becomes Usb.
    for (char c : std::to_string(n)) symbol += latin[c - '0'][0];
    symbol[0] = 'U';
    // The small first letter takes two bytes in UTF-8, so it is cut off as a substring and
    // replaced by the capital; assigning a single char, as for the Latin name, would break the
    // encoding.
    std::string russian = "У" + build(n, cyrillic, "ий", 2).substr(std::string("у").size());
    EXPECT_EQ(t.atomsCharName[e], symbol) << n;
    EXPECT_EQ(t.atomsLatinName[e], name) << n;
    // Column 0 is Russian; the other 16 languages, including those with their own script, carry
    // the Latin form.
    for (int lang = 0; lang < TranslateData::languageCount; ++lang)
      EXPECT_EQ(t.atomsTranslateName[static_cast<std::size_t>(lang)][e], lang == 0 ? russian : name) << n << " " << lang;
  }
  // Spelled-out results for both branches of the rule, independent of the builder above: 119 keeps
  // its last root whole, 122 loses a letter.
  EXPECT_EQ(t.atomsTranslateName[0][118], "Унуненний");
  EXPECT_EQ(t.atomsTranslateName[0][121], "Унбибий");
}

TEST(TranslateData, ElementNamesAreWrittenInEachLanguage) {
  const TranslateData& t = Table();
  // Iron (25) and gold (78) in every language, in the table's language order.
  const char* iron[] = {"Железо", "Iron", "Hierro", "Eisen", "Ferro", "Fer", "Ferro", "철", "鉄",
                        "Jern", "Järn", "Żelazo", "铁", "Demir", "Vas", "Železo", "Fier"};
  const char* gold[] = {"Золото", "Gold", "Oro", "Gold", "Ouro", "Or", "Oro", "금", "金",
                        "Gull", "Guld", "Złoto", "金", "Altın", "Arany", "Zlato", "Aur"};
  for (std::size_t lang = 0; lang < 17; ++lang) {
    EXPECT_EQ(t.atomsTranslateName[lang][25], iron[lang]) << lang;
    EXPECT_EQ(t.atomsTranslateName[lang][78], gold[lang]) << lang;
  }
  // Each language has its own row: names differ from the English ones for most elements, and
  // no language repeats a name for two elements.
  for (std::size_t lang = 0; lang < 17; ++lang) {
    // A set drops duplicates, so a size below 172 reveals a name used for two elements of one
    // language.
    std::set<std::string> names(t.atomsTranslateName[lang].begin(), t.atomsTranslateName[lang].end());
    EXPECT_EQ(names.size(), 172u) << lang;
    // Compared with itself, English would match in all 118 names and fail the check below.
    if (lang == kEn) continue;
    int same = 0;
    // Stops at element 118, because the systematic names beyond it are shared by all languages
    // except Russian and would say nothing about a copied row.
    for (std::size_t e = 0; e < 118; ++e) same += t.atomsTranslateName[lang][e] == t.atomsTranslateName[kEn][e];
    // More than 25 names must differ, so up to 92 of the 118 may equal the English ones; related
    // languages share many.
    EXPECT_GT(118 - same, 25) << "language " << lang << " looks like an English copy";
  }
}

TEST(TranslateData, QuotedEnglishTextsAreExact) {
  const TranslateData& t = Table();
  struct Case {
    // A reference into the shared table, which outlives the test, so no text is copied.
    const std::string& text;
    const char* english;
  };
  // The comparison is exact down to spelling, spaces and line breaks: "Techno card 1" has one
  // space before the digit, "Techno card  2" has two. Bytes are written as escapes where the
  // character could be mistaken for another on screen. A hex escape swallows every hex digit after
  // it, so the space between \x93 and "Combines" also keeps the C out of the escape.
  const Case cases[] = {
      {t.bySlotRepairAll_Rct[kEn], "Rapair all cells"},
      {t.warning[kEn], "ATTENTION !!!"},
      {t.profitNowExzoPatr_Rct[kEn], "Increase \nproduction"},
      {t.firstRemind_shopGift_Txt[kEn], "Pick up \xD0\xB0 gift"},  // with a Cyrillic a
      {t.startOver_TrTxt[kEn], "Move to \xD0\xB0 new cycle"},
      {t.congratulation_NewAtInfo[kEn], "CONGRATULATIONS!!!\n\nNEW ELEMENT HAS BEEN DISCOVERED"},
      {t.block[kEn], "BLOCK : "},
      {t.moduleLvl[kEn], "MODULE RANK: "},
      {t.generatorLvl_Txt[kEn], "STABILIZER LEVEL: "},
      {t.researchLine[0][kEn], "Techno card 1"},
      {t.researchLine[1][kEn], "Techno card  2"},
      {t.researchLine[7][kEn], "Techno card  8"},
      {t.researchLine[8][kEn], "Complete : Restart"},
      {t.openMedalDesrc[3][kEn], "Access to the medal will be given to you after reaching cycle 5."},
      {t.descriptAbility1[2][kEn], "x50 energy boost for 1 minute"},
      {t.place[12][kEn], "Every player"},
      {t.place[5][kEn], "Top 5% of players"},
      {t.sciensStatus[kEn][0], "Schoolboy"},
      {t.sciensStatus[kEn][11], "Professor of the Academy"},
      {t.autoMergingDescr_Lrng2[kEn], "Automatic mergers \n \xE2\x80\x93 Combines atoms without your participation"},
      {t.aboutElementInfo[kEn][0],
       "1. Hydrogen is 88.6% of the atoms in the universe\n2. Humanity consumes 75 million tons of hydrogen a "
       "year\n3. The lightest gas is 14.5 times lighter than air\n4. Food additive E949"},
      {t.reactorBonusDescription[0][kEn], "Antimatter Production +12 per second"},
      {t.bonusName[25][kEn], "Quanta (scientific status)"},
      {t.researchName[22][kEn], "Additional UM5 for each new 5th Atom level"},
      {t.nameUpgTechnoPoints[8][kEn], "Deflation"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.english);
  // With a start position of 0, rfind can match only at the very beginning, so a result of 0 means
  // that the text starts with this prefix; the rest of it is not checked.
  EXPECT_EQ(t.aboutElementInfo[kEn][118].rfind("Uue - Hypothetical chemical element. Its name, translated from Latin, "
                                               "means 119",
                                               0),
            0u);
}

TEST(TranslateData, LanguageIndependentRowsAndSharedTexts) {
  const TranslateData& t = Table();
  const char* lines[] = {"Intel 8080", "MOS Technology 6502", "Zilog Z80", "Intel 8088", "Motorola 68000",
                         "Intel i486", "Pentium 1", "Athlon 64", "Core 2 Duo E6320"};
  for (std::size_t lang = 0; lang < 17; ++lang) {
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(t.lineName[i][lang], lines[i]);
    EXPECT_EQ(t.upOption[0][lang], "1");
    EXPECT_EQ(t.upOption[1][lang], "NEXT");
    EXPECT_EQ(t.upOption[2][lang], "MAX");
    // Two separate entries must carry the same text, so a change to one in any language needs the
    // same change in the other.
    EXPECT_EQ(t.reactorBonusDescription[6][lang], t.chooseBonusReactor[lang]);
    // Seven names, 26 to 32, are not translated: each column must equal the English one.
    for (std::size_t k = 26; k < 33; ++k) EXPECT_EQ(t.bonusName[k][lang], t.bonusName[k][kEn]);
  }
  // The four medal branches share one title.
  for (std::size_t b = 13; b <= 15; ++b) EXPECT_EQ(t.researchName[b][kEn], t.researchName[12][kEn]);
  // English in the rank titles' women and men: 18 names, the women at their columns.
  EXPECT_EQ(t.nameScientist[kEn].size(), 18u);
  EXPECT_EQ(t.nameLegendaryScientist.size(), 9u);
  for (const std::string& bio : t.aboutLegendaryScientist[kEn]) {
    // The limits count UTF-8 bytes, not characters, and both ends are allowed.
    EXPECT_GE(bio.size(), 200u);
    EXPECT_LE(bio.size(), 900u);
  }
}

// Numbers of game rules stand in the English texts.
TEST(TranslateData, RuleNumbersStandInTheTexts) {
  const TranslateData& t = Table();
  // Each pair points at a text and gives a fragment it must contain. The rest of the wording may
  // change freely. The space after "+15 " belongs to the fragment: without it, "+150" would pass
  // as well.
  const std::pair<const std::string*, const char*> cases[] = {
      {&t.offlineMiningDescript_UPG[kEn], "+30 minutes"}, {&t.criticalMergeDescr_EUPG[kEn], "+0.25%"},
      {&t.resetGameCooldownText_MN[kEn], "7 seconds"},    {&t.learningBlock[19][kEn], "90 taps"},
      {&t.learningBlock[1][kEn], "1 unit of energy per second"}, {&t.advice[28][kEn], "180 clicks"},
      {&t.TapsDescr_Lrng2[kEn], "180 taps"},             {&t.miniGameDescr_Lrng2[kEn], "180 clicks"},
      {&t.antimater_StatusaDescr_Lrng2[kEn], "participation cost: 180 clicks"},
      {&t.NeitrinoDescr_Lrng2[kEn], "2M"},               {&t.scenceLearning[1][kEn], "1 knowledge per second"},
      {&t.learning_Descript_CompLine[5][kEn], "500 processors = boost x125K"},
      {&t.betaFinalBonus[kEn], "Participation gift +15 "}, {&t.noMore11symbols_OnlineBonus[kEn], "11"}};
  for (auto [text, part] : cases) EXPECT_NE(text->find(part), std::string::npos) << part;
}

// The codepoints the glyph atlas needs: every script of the table, each once, ascending.
TEST(TranslateData, CodepointsCoverEveryScriptOfTheTable) {
  const auto cps = TextTableInfo::Codepoints();
  ASSERT_FALSE(cps.empty());
  EXPECT_TRUE(std::is_sorted(cps.begin(), cps.end()));
  // In a sorted list equal values are neighbours, so finding no equal pair proves that no
  // codepoint occurs twice.
  EXPECT_EQ(std::adjacent_find(cps.begin(), cps.end()), cps.end());
  // A sample from the scripts and accented letters of the table, plus the line break. The last one
  // lies above U+FFFF and takes four bytes in UTF-8, so it would be lost if codepoints were cut to
  // 16 bits.
  const char32_t needed[] = {U'A', U'\n', U'Ж', U'ę', U'ł', U'ř', U'ű', U'ț', U'ı', U'ş', U'ø', U'ä', U'ö',
                             U'철', U'ヘ', U'鉄', U'铁', U'\U0002CB3B'};
  // Binary search relies on the ascending order checked above.
  for (char32_t c : needed)
    EXPECT_TRUE(std::binary_search(cps.begin(), cps.end(), c)) << std::hex << static_cast<unsigned>(c);
}

// The table holds exactly the data files' texts, English standing in where a language lacks one.
TEST(TranslateData, HoldsWhatTheDataFilesSay) {
  std::vector<std::string> errors;
  const texttable::DataSet data = texttable::Load(NUCLEON_TEXT_DATA, errors);
  // The first error is read only when the assertion fails, when the list has at least one element.
  ASSERT_TRUE(errors.empty()) << errors.front();
  const TranslateData& t = Table();
  int compared = 0;
  int fallbacks[17] = {};
  for (const auto& e : TextTableInfo::Entries()) {
    const texttable::Entry* d = data.schema.Find(e.name);
    ASSERT_NE(d, nullptr) << e.name;
    // ASSERT_EQ inside the lambda leaves only the lambda. After a mismatch the visit goes on, but
    // that cell is not counted, so the total below falls short too.
    e.visit(t, [&](int item, int lang, const std::string& s) {
      bool fallback = false;
      ASSERT_EQ(s, texttable::Cell(data, *d, item, lang, &fallback)) << e.name << "[" << item << "][" << lang << "]";
      // A negative language would index outside the array, and English is skipped because it is
      // the source of the fallback, not a user of it.
      if (fallback && lang >= 0 && lang != 1) ++fallbacks[lang];
      ++compared;
    });
  }
  EXPECT_EQ(compared, 20362);
  // The counts reported by TextTableInfo must match those recounted here from the data files,
  // language by language.
  for (int lang = 0; lang < 17; ++lang) EXPECT_EQ(TextTableInfo::FallbackCount(lang), fallbacks[lang]) << lang;
  EXPECT_EQ(TextTableInfo::FallbackCount(1), 0);
}

}  // namespace
