/*
 * Turns an EnergoCard into texts, colours and icons on scene elements that this component only
 * points to. Drawing of a whole card goes through one routine, Fill, whose mode decides what may
 * be touched. A bonus kind is an index into the card's value list, and the same index picks its
 * name, icon and number form; rows on screen are packed, so row and kind are separate counters.
 * The language table and the colours are fetched through LnObj::sin on each draw, and without them
 * the rest is still drawn.
 */
#include "Card_Generator/EnergoCardVisual.h"

#include <cstddef>
#include <string>

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCard.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

using G = DataBaseCardGenerator;

const TranslateData* Table() { return LnObj::sin ? LnObj::sin->td.get() : nullptr; }

// A language number out of range falls back to English, so the result can index the per-language
// texts without a further check.
size_t Lang() {
  const int l = Language::langv;
  return static_cast<size_t>(l >= 0 && l < TranslateData::languageCount ? l : TranslateData::english);
}

// How a kind's value is written: whole kinds with "-" or "+" glued on, the others with a sign,
// a space, the number and, for most, a percent sign.
struct KindForm {
  char sign;
  bool whole;
  bool percent;
};

KindForm FormOf(int kind) {
  switch (kind) {
    case 0:
    case 18: return {'-', true, false};
    case 1:
    case 5:
    case 9:
    case 11:
    case 14:
    case 17:
    case 22:
    case 25: return {'+', true, false};
    case 2:
    case 3: return {'+', false, false};
    case 13:
    case 20: return {'-', false, true};
    default: return {'+', false, true};
  }
}

std::string FormValue(int kind, float v) {
  const KindForm f = FormOf(kind);
  std::string out;
  if (f.whole) {
    TXTForm::FormStr(out, static_cast<double>(v), std::string(1, f.sign));
  } else {
    TXTForm::FormStrFloat(out, static_cast<double>(v), f.sign, f.percent ? "%" : "");
  }
  return out;
}

const DataBaseCardGenerator* Colours() { return LnObj::sin ? LnObj::sin->dataCardGener : nullptr; }

// An index past the end gives null just like an unset entry, so callers need one test when a card
// has more bonuses than the scene has elements.
template <class T>
T* At(const std::vector<T*>& v, size_t i) {
  return i < v.size() ? v[i] : nullptr;
}

}  // namespace

// Levels count from 0 but are shown from 1: level 4 is written as 5, level -1 as 0.
void EnergoCardVisual::WriteRank(const EnergoCard& card) {
  if (!cardLvl_TextVal) return;
  const TranslateData* td = Table();
  const std::string caption = td ? td->moduleLvl[Lang()] : std::string();
  cardLvl_TextVal->text = caption + std::to_string(card.cardLvl + 1);
}

void EnergoCardVisual::Fill(EnergoCard& card, Mode mode, const EnergoCard* compareCard, const char* note) {
  // NamesOnly must not open the object, or a change of language would bring a closed card back.
  if (mode != Mode::NamesOnly && thisGo) thisGo->SetActive(true);
  WriteRank(card);
  if (mode != Mode::NamesOnly)
    for (size_t k = 0; k < allbonuses_Go.size(); ++k)
      if (allbonuses_Go[k]) allbonuses_Go[k]->SetActive(static_cast<int>(k) < card.bonusQuanity);
  if (!card.bonusValue) return;
  const TranslateData* td = Table();
  const DataBaseCardGenerator* colours = Colours();
  const std::vector<float>& values = *card.bonusValue;
  size_t row = 0;
  for (size_t j = 0; j < values.size(); ++j) {
    // The negated test drops NaN along with zero and negative values. Only drawn kinds advance
    // row: values {0, 5, 0, 12} with bonusQuanity 2 put kind 1 in row 0 and kind 3 in row 1.
    if (!(values[j] > 0)) continue;
    if (static_cast<int>(row) >= card.bonusQuanity) {
      // More values than the card carries: not drawn. The view leaves the values alone, since
      // they are the save record's own and drawing must never change what is saved.
      Engine::Debug::Log(note);
      continue;
    }
    const int kind = static_cast<int>(j);
    if (Engine::Text* name = At(allbonuses_TextVal, row); name && td && j < td->bonusName.size())
      name->text = td->bonusName[j][Lang()];
    if (mode != Mode::NamesOnly) {
      std::string text = FormValue(kind, values[j]);
      Engine::Color colour = colours ? colours->standartColor : Engine::Color{1, 1, 1, 1};
      if (mode == Mode::NewCard && compareCard) {
        const float w = compareCard->ValueOf(kind);
        // A zero here cannot be a divisor; the value then keeps the standard colour and gets no
        // percentage.
        if (w != 0) {
          // The cast cuts toward zero before 100 is taken off. 15 against 10 gives 50 and 3
          // against 4 gives -25, but 201 against 200 gives 0 and no mark, while 199 against 200
          // gives -1 and counts as a loss.
          const int p = static_cast<int>(values[j] / w * 100.0f) - 100;
          if (p >= 1) {
            text += "\n(+ " + std::to_string(p) + " %)";
            if (colours) colour = colours->meaning_MoreColor;
          } else if (p < 0) {
            text += "\n( " + std::to_string(p) + " %)";
            if (colours) colour = colours->meaning_LossColor;
          }
        }
      }
      if (Engine::Text* val = At(allbonuses_Val, row)) {
        val->text = text;
        if (mode == Mode::NewCard) val->color = colour;
      }
      if (Engine::Text* name = At(allbonuses_TextVal, row); name && mode == Mode::NewCard) name->color = colour;
      if (Engine::Image* icon = At(mainImage, row)) {
        if (colours && j < colours->iconBonus_Sprt.size()) icon->sprite = colours->iconBonus_Sprt[j];
        if (mode == Mode::InHandle) icon->SetEnabled(true);
      }
    }
    ++row;
  }
  // The slot's view is reused, so icons left on by a card with more bonuses are switched off; the
  // loop above switches them on again when needed.
  if (mode == Mode::InHandle)
    for (size_t k = row; k < mainImage.size(); ++k)
      if (mainImage[k]) mainImage[k]->SetEnabled(false);
}

std::string EnergoCardVisual::ValueText(int kind, float value) { return FormValue(kind, value); }

void EnergoCardVisual::AppointDatas(EnergoCard& card) {
  Fill(card, Mode::Plain, nullptr, "Произошла критическая ошибка AppointDatas");
}

void EnergoCardVisual::AppointDatas_NewCard(EnergoCard& card, const EnergoCard* compareCard) {
  // With no bonuses the view is left exactly as it was, not even opened.
  if (card.bonusQuanity < 1) return;
  Fill(card, Mode::NewCard, compareCard, "Произошла критическая ошибка AppointDatas_NewCard");
}

void EnergoCardVisual::AppointDatas_CardInHandle(EnergoCard& card) {
  Fill(card, Mode::InHandle, nullptr, "Произошла критическая ошибка AppointDatas_CardInHandle");
}

void EnergoCardVisual::AppointNewCard_PointToDestroy(const EnergoCard& card) {
  // The level is used as an index below, so negative levels and those past the table leave the
  // text alone.
  if (!card.isNewCard || card.cardLvl < 0) return;
  const CardProgress* progress = LnObj::sin ? LnObj::sin->cardProgress : nullptr;
  if (!progress || static_cast<size_t>(card.cardLvl) >= progress->pointsForDestroyCard.size()) return;
  TXTForm::FormStrFloat(quaToDestory_TextVal,
                        static_cast<double>(progress->pointsForDestroyCard[static_cast<size_t>(card.cardLvl)]));
}

void EnergoCardVisual::AppointTranslate(EnergoCard& card) {
  WriteRank(card);
  // Other cards get only their rank rewritten here; their bonus names stay as they are.
  if (card.isNewCard || card.isCompareCard)
    Fill(card, Mode::NamesOnly, nullptr, "Произошла критическая ошибка AppointDatas");
}

void EnergoCardVisual::CloseCardObj() {
  if (thisGo) thisGo->SetActive(false);
}

void EnergoCardVisual::OPenCardObj() {
  if (thisGo) thisGo->SetActive(true);
}
