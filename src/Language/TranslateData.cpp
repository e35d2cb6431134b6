/*
 * Builds the text table: the wording lies in constant arrays, and the constructor copies it into
 * the strings of the object. Indexed data (element symbols and names, ranks, reactor bonuses) is
 * carried over by position, while single texts go through a list that pairs a member of the class
 * with its English. Every language column receives the same English, so whichever of the 17
 * languages is selected finds wording as soon as construction ends. The array sizes and the loop
 * bounds come from the same constants of TranslateData, which keeps the two in step when a count
 * changes.
 */
#include "Language/TranslateData.h"

#include <cstddef>

namespace {

// The table's texts as data; each language row is filled from these.
constexpr const char* kSymbols[TranslateData::elementCount] = {
    "H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne", "Na", "Mg",
    "Al", "Si", "P", "S", "Cl", "Ar", "K", "Ca", "Sc", "Ti", "V", "Cr",
    "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y", "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd",
    "In", "Sn", "Sb", "Te", "I", "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
    "Ta", "W", "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po",
    "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U", "Np", "Pu", "Am", "Cm",
    "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs",
    "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og", "Uue", "Ubn",
    "Ubu", "Ubb", "Ubt", "Ubq", "Ubp", "Ubh", "Ubs", "Ubo", "Ube", "Utn", "Utu", "Utb",
    "Utt", "Utq", "Utp", "Uth", "Uts", "Uto", "Ute", "Uqn", "Uqu", "Uqb", "Uqt", "Uqq",
    "Uqp", "Uqh", "Uqs", "Uqo", "Uqe", "Upn", "Upu", "Upb", "Upt", "Upq", "Upp", "Uph",
    "Ups", "Upo", "Upe", "Uhn", "Uhu", "Uhb", "Uht", "Uhq", "Uhp", "Uhh", "Uhs", "Uho",
    "Uhe", "Usn", "Usu", "Usb",
};

// Position is the only link between the three element arrays: index e holds the element with
// atomic number e + 1. Index 25, for example, is "Fe" in kSymbols, "Ferrum" here and "Iron" in
// kEnglishNames, element 26. Swapping two entries in one array alone still compiles and gives both
// elements the wrong name.
constexpr const char* kLatinNames[TranslateData::elementCount] = {
    "Hydrogenium", "Helium", "Lithium", "Beryllium", "Borum", "Carboneum",
    "Nitrogenium", "Oxygenium", "Fluorum", "Neon", "Natrium", "Magnesium",
    "Aluminium", "Silicium", "Phosphorus", "Sulfur", "Chlorum", "Argon",
    "Kalium", "Calcium", "Scandium", "Titanium", "Vanadium", "Chromium",
    "Manganesium", "Ferrum", "Cobaltum", "Niccolum", "Cuprum", "Zincum",
    "Gallium", "Germanium", "Arsenicum", "Selenium", "Bromum", "Krypton",
    "Rubidium", "Strontium", "Yttrium", "Zirconium", "Niobium", "Molybdaenum",
    "Technetium", "Ruthenium", "Rhodium", "Palladium", "Argentum", "Cadmium",
    "Indium", "Stannum", "Stibium", "Tellurium", "Iodium", "Xenon",
    "Caesium", "Barium", "Lanthanum", "Cerium", "Praseodymium", "Neodymium",
    "Promethium", "Samarium", "Europium", "Gadolinium", "Terbium", "Dysprosium",
    "Holmium", "Erbium", "Thulium", "Ytterbium", "Lutetium", "Hafnium",
    "Tantalum", "Wolframium", "Rhenium", "Osmium", "Iridium", "Platinum",
    "Aurum", "Hydrargyrum", "Thallium", "Plumbum", "Bismuthum", "Polonium",
    "Astatum", "Radon", "Francium", "Radium", "Actinium", "Thorium",
    "Protactinium", "Uranium", "Neptunium", "Plutonium", "Americium", "Curium",
    "Berkelium", "Californium", "Einsteinium", "Fermium", "Mendelevium", "Nobelium",
    "Lawrencium", "Rutherfordium", "Dubnium", "Seaborgium", "Bohrium", "Hassium",
    "Meitnerium", "Darmstadtium", "Roentgenium", "Copernicium", "Nihonium", "Flerovium",
    "Moscovium", "Livermorium", "Tennessine", "Oganesson", "Ununennium", "Unbinilium",
    "Unbiunium", "Unbibium", "Unbitrium", "Unbiquadium", "Unbipentium", "Unbihexium",
    "Unbiseptium", "Unbioctium", "Unbiennium", "Untrinilium", "Untriunium", "Untribium",
    "Untritrium", "Untriquadium", "Untripentium", "Untrihexium", "Untriseptium", "Untrioctium",
    "Untriennium", "Unquadnilium", "Unquadunium", "Unquadbium", "Unquadtrium", "Unquadquadium",
    "Unquadpentium", "Unquadhexium", "Unquadseptium", "Unquadoctium", "Unquadennium", "Unpentnilium",
    "Unpentunium", "Unpentbium", "Unpenttrium", "Unpentquadium", "Unpentpentium", "Unpenthexium",
    "Unpentseptium", "Unpentoctium", "Unpentennium", "Unhexnilium", "Unhexunium", "Unhexbium",
    "Unhextrium", "Unhexquadium", "Unhexpentium", "Unhexhexium", "Unhexseptium", "Unhexoctium",
    "Unhexennium", "Unseptnilium", "Unseptunium", "Unseptbium",
};

// All 172 entries must be present, even where the English equals the Latin, as with "Helium". An
// extra entry does not compile, but a shorter list does: the remaining pointers become null, and
// the constructor would then assign a null pointer to a std::string, which is undefined behaviour.
// From index 118, "Ununennium" for element 119, the names follow the systematic pattern built from
// the digits of the atomic number.
constexpr const char* kEnglishNames[TranslateData::elementCount] = {
    "Hydrogen", "Helium", "Lithium", "Beryllium", "Boron", "Carbon",
    "Nitrogen", "Oxygen", "Fluorine", "Neon", "Sodium", "Magnesium",
    "Aluminium", "Silicon", "Phosphorus", "Sulfur", "Chlorine", "Argon",
    "Potassium", "Calcium", "Scandium", "Titanium", "Vanadium", "Chromium",
    "Manganese", "Iron", "Cobalt", "Nickel", "Copper", "Zinc",
    "Gallium", "Germanium", "Arsenic", "Selenium", "Bromine", "Krypton",
    "Rubidium", "Strontium", "Yttrium", "Zirconium", "Niobium", "Molybdenum",
    "Technetium", "Ruthenium", "Rhodium", "Palladium", "Silver", "Cadmium",
    "Indium", "Tin", "Antimony", "Tellurium", "Iodine", "Xenon",
    "Caesium", "Barium", "Lanthanum", "Cerium", "Praseodymium", "Neodymium",
    "Promethium", "Samarium", "Europium", "Gadolinium", "Terbium", "Dysprosium",
    "Holmium", "Erbium", "Thulium", "Ytterbium", "Lutetium", "Hafnium",
    "Tantalum", "Tungsten", "Rhenium", "Osmium", "Iridium", "Platinum",
    "Gold", "Mercury", "Thallium", "Lead", "Bismuth", "Polonium",
    "Astatine", "Radon", "Francium", "Radium", "Actinium", "Thorium",
    "Protactinium", "Uranium", "Neptunium", "Plutonium", "Americium", "Curium",
    "Berkelium", "Californium", "Einsteinium", "Fermium", "Mendelevium", "Nobelium",
    "Lawrencium", "Rutherfordium", "Dubnium", "Seaborgium", "Bohrium", "Hassium",
    "Meitnerium", "Darmstadtium", "Roentgenium", "Copernicium", "Nihonium", "Flerovium",
    "Moscovium", "Livermorium", "Tennessine", "Oganesson", "Ununennium", "Unbinilium",
    "Unbiunium", "Unbibium", "Unbitrium", "Unbiquadium", "Unbipentium", "Unbihexium",
    "Unbiseptium", "Unbioctium", "Unbiennium", "Untrinilium", "Untriunium", "Untribium",
    "Untritrium", "Untriquadium", "Untripentium", "Untrihexium", "Untriseptium", "Untrioctium",
    "Untriennium", "Unquadnilium", "Unquadunium", "Unquadbium", "Unquadtrium", "Unquadquadium",
    "Unquadpentium", "Unquadhexium", "Unquadseptium", "Unquadoctium", "Unquadennium", "Unpentnilium",
    "Unpentunium", "Unpentbium", "Unpenttrium", "Unpentquadium", "Unpentpentium", "Unpenthexium",
    "Unpentseptium", "Unpentoctium", "Unpentennium", "Unhexnilium", "Unhexunium", "Unhexbium",
    "Unhextrium", "Unhexquadium", "Unhexpentium", "Unhexhexium", "Unhexseptium", "Unhexoctium",
    "Unhexennium", "Unseptnilium", "Unseptunium", "Unseptbium",
};

// The index is the rank, from 0 for "Schoolboy" to 42 for the last name. Indices 0 to 11 are
// school and academic titles, and from 12 on the ranks carry the names of famous scientists.
// Reordering the list changes which title a given rank number shows, and a new rank needs
// rankCount raised with it, since the array is sized by that constant.
constexpr const char* kRanks[TranslateData::rankCount] = {
    "Schoolboy", "Student", "Bachelor", "Master",
    "Graduate student", "Head of Laboratory", "Full Doctor", "Associate Professor",
    "Rector of the University", "Full Professor", "Academician", "Professor of the Academy",
    "Archimedes of Syracuse", "Nicolaus Copernicus", "Galileo Galilei", "Johannes Kepler",
    "Isaac Newton", "Mikhail Lomonosov", "Antoine Lavoisier", "Michael Faraday",
    "Charles Darwin", "Dmitri Mendeleev", "James Clerk Maxwell", "Louis Pasteur",
    "Nikola Tesla", "Marie Curie", "Max Planck", "Ernest Rutherford",
    "Albert Einstein", "Niels Bohr", "Emmy Noether", "Erwin Schrodinger",
    "Werner Heisenberg", "Enrico Fermi", "Paul Dirac", "Wolfgang Pauli",
    "Lev Landau", "Richard Feynman", "Igor Kurchatov", "Andrei Sakharov",
    "Alan Turing", "Stephen Hawking", "Peter Higgs",
};

// The index is the bonus row, so the order here decides which description belongs to which bonus.
// The amounts, such as +12 or x4, are plain wording: nothing here derives them from a game value,
// so a changed bonus needs its text edited by hand. The last row and the chooseBonusReactor text
// in kTexts are two separate literals, and both have to be edited for them to stay equal.
constexpr const char* kReactorBonus[TranslateData::reactorBonusRows] = {
    "Antimatter Production +12 per second",
    "Scientists gain knowledge x2",
    "Processors produce more F-coins x2",
    "Issue of transistors x2",
    "Get +25 neurons one-time",
    "Neutrino extraction x4",
    "CHOOSE A RESOURCE TO ENHANCE",
};

// Ties one text of the table to its English wording, so that a single loop can fill members that
// have nothing in common but their type.
struct EnglishText {
  // A pointer to a data member, not to a string: it names which Text of the class is meant and
  // gives an actual array only when joined to an object, as the constructor does with this->*.
  TranslateData::Text TranslateData::*entry;
  // Points to a string literal, which lives as long as the program, so there is nothing to free.
  const char* english;
};

// A new Text member needs a row here too. Without one the code still compiles, but the member
// keeps its default empty strings in every language. The order of the rows has no effect on the
// result unless a member is listed twice, in which case the later row wins. Line breaks and
// closing colons are part of the wording, so "Level :" is stored with its colon, and "\n\n" leaves
// a blank line between heading and message.
constexpr EnglishText kTexts[] = {
    {&TranslateData::loadCloud, "Loading..."},
    {&TranslateData::loadSucces, "Game loaded!"},
    {&TranslateData::failLoad, "Loading failed! Save your game first!"},
    {&TranslateData::saveCloud, "Let's save..."},
    {&TranslateData::saveReadyCloud, "Ready! Game saved."},
    {&TranslateData::manualMerge, "AUTO MERGE"},
    {&TranslateData::startValue, "Base value"},
    {&TranslateData::antimaterBust_EUPG, "Superconductivity"},
    {&TranslateData::neitrinoBonus, "Neutrino Bonus"},
    {&TranslateData::reactorBonus, "Reactor Bonus"},
    {&TranslateData::valueNow, "Final value"},
    {&TranslateData::slotBonus, "Slot Bonus"},
    {&TranslateData::colliderBonus, "Collider Bonus"},
    {&TranslateData::fieldSuperposition1, "Field superposition"},
    {&TranslateData::noAccessToLacation, "Access denied"},
    {&TranslateData::needEnergy, "Required amount of energy:"},
    {&TranslateData::buyLabAccess, "Buy access for Quanta"},
    {&TranslateData::lvlNowExzoPart_Rct, "Level :"},
    {&TranslateData::antimaterMiner, "Antimatter mining"},
    {&TranslateData::antimater_forMerge__OnlineBonus, "Antimatter for the fusion of atoms"},
    {&TranslateData::achivmetnValue, "Achievements:"},
    {&TranslateData::researchValue, "Research:"},
    {&TranslateData::reactorValue, "Reactor:"},
    {&TranslateData::modules_tr, "Modules:"},
    {&TranslateData::colliderValue, "Collider (N13):"},
    {&TranslateData::onlineBonus, "Online bonus:"},
    {&TranslateData::tecnoPoints, "Techno-upgrades"},
    {&TranslateData::displayOnScreen, "Display the value on the screen"},
    {&TranslateData::restoreInfoWindowBtn_AtInfo, "Show info window when new atom is discovered"},
    {&TranslateData::status_ACH, "Scientific status"},
    {&TranslateData::congratulated_ACH, "Congratulations!!!"},
    {&TranslateData::descriptAboutStatus_ACH, "You have raised your scientific status, now you are :"},
    {&TranslateData::bonusForAchive_ACH, "Science Status Bonus :"},
    {&TranslateData::newCircle, "NEW CYCLE"},
    {&TranslateData::congratlations1, "CONGRATULATIONS!!!\n\nYOU HAVE PASSED TO A NEW CYCLE"},
    {&TranslateData::newAbility, "GET YOUR NEW SPECIAL ABILITY"},
    {&TranslateData::youWin, "VICTORY !!!"},
    {&TranslateData::congratlationsEND, "Congratulations!!!\n\nYou are the winner!!!"},
    {&TranslateData::descriptAbility12, "Congratulations on receiving the last medal! You have reached the pinnacle of scientific progress."},
    {&TranslateData::AbilityMedal, "ABILITY"},
    {&TranslateData::minigameAbility, "Use the automatic particle trap in the minigame"},
    {&TranslateData::timeToReload, "Time to reboot"},
    {&TranslateData::chooseBonusReactor, "CHOOSE A RESOURCE TO ENHANCE"},
    {&TranslateData::confirmReasctorBonus, "Confirm the chosen resource"},
    {&TranslateData::resourceConnected_Reactor, "The resource has been connected to the system"},
    {&TranslateData::lastReactorTr, "The current reactor is the last and most powerful in the game.\nAfter it is filled, you will be able to choose a resource to enhance."},
    {&TranslateData::finishreactorTr, "Congratulations! The reactor has reached its power limit and every possible resource upgrade has been received."},
    {&TranslateData::upTermosintez_Lrng2, "Level up those atoms you're making!"},
    {&TranslateData::playMinigame_Lrng2, "Mine antimatter in the minigame!"},
    {&TranslateData::useAntimater_Lrng2, "Use antimatter for upgrades!"},
    {&TranslateData::upScienseStatus_Lrng2, "Raise your scientific status!"},
    {&TranslateData::getInfo_Lrng2, "Get more info about the game!"},
    {&TranslateData::firstRemind_shopGift_Txt, "Pick up а gift"},
    {&TranslateData::infinity, "Infinity"},
};

// Gives all languages of one text the same wording. It replaces whatever the columns held, so
// wording specific to a language has to be written after this call, not before it.
void FillAll(TranslateData::Text& t, const char* english) {
  // The loop must take each string by reference; by value it would fill temporary copies and leave
  // the table empty. Each column gets its own copy of the characters, so changing one language
  // later does not touch the others.
  for (std::string& s : t) s = english;
}

}  // namespace

// The strings start out empty, and each block below fills a different part of the table, so the
// blocks do not depend on one another's order. After the constructor no column is left without its
// English. The grids differ in their index order: names and ranks are [language][item], but the
// reactor bonuses are [bonus][language]. Mixing these up can index past the end of a std::array,
// whose operator[] is not required to check.
TranslateData::TranslateData() {
  // Symbols and Latin names have no language dimension, so one pass over the elements fills both
  // completely.
  for (size_t e = 0; e < elementCount; ++e) {
    atomsCharName[e] = kSymbols[e];
    atomsLatinName[e] = kLatinNames[e];
  }
  // The outer loop walks the languages and the inner one the elements, giving 17 × 172 = 2924
  // strings. Reading one back takes the language first: atomsTranslateName[1][25] is "Iron", and
  // so is atomsTranslateName[4][25].
  for (ElementRow& row : atomsTranslateName)
    for (size_t e = 0; e < elementCount; ++e) row[e] = kEnglishNames[e];
  // Same shape as the element names: sciensStatus[0][2] and sciensStatus[16][2] both become
  // "Bachelor".
  for (RankRow& row : sciensStatus)
    for (size_t r = 0; r < rankCount; ++r) row[r] = kRanks[r];
  // Here the bonus comes first, so each row is itself a Text and FillAll can spread one
  // description over its languages: row 4 gets "Get +25 neurons one-time" in all 17 columns.
  for (size_t b = 0; b < reactorBonusRows; ++b) FillAll(reactorBonusDescription[b], kReactorBonus[b]);
  // The parameter t.entry selects the member and this supplies the object; the result is a
  // reference to the member itself, so FillAll writes straight into the table.
  for (const EnglishText& t : kTexts) FillAll(this->*t.entry, t.english);
}
