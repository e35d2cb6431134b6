#pragma once
#include <array>
#include <string>
#include <string_view>

#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class Text;
}

// Every number, percentage and duration on screen is written by one of these formatters.
// Small values are written plainly; large ones in the scientific style (numberFormat 1) or in
// the letter style (1.5K, 2.25aa, any other numberFormat).
//
// Each member writes one finished text into the widget passed first and skips a null widget.
// Each has a twin taking a std::string instead of the widget: it leaves the string exactly as
// the widget would be left, untouched where the widget keeps its old text (the letter rule for
// a value that is not finite, Percent from 1000 on). Texts are built in stack buffers and
// assigned into the target string, so a target with enough capacity allocates nothing.
//
// Styles: "device" is NumberStyle::Device(), "fixed" NumberStyle::Fixed(), "invariant"
// NumberStyle::Invariant().
//
// The letter style ends with the suffix table: a big number whose exponent is 2043 or more
// (or below -2, where a caller's limit lets such a value through) has no suffix, and is written
// in the scientific form of LargeNum::ParseToStringPow instead, with the member's affixes.
class TXTForm {
 public:
  TXTForm() = delete;

  // 1 = scientific style, anything else = letters. 0 until the loader reads "NumberFormat".
  static int numberFormat;
  // Entry i stands for 10^(3i): "", "K", "M", "B", "T", then "aa" .. "zz" (entry 680, 10^2040).
  static const std::array<std::string_view, 681> endNumbers;

  // Back to the state of a fresh run: numberFormat 0, the once-per-run log notes not yet written.
  static void ResetStatics();

  // ---- single values ----------------------------------------------------------------------
  static void FormStr(Engine::Text* text, double val);
  static void FormStr(Engine::Text* text, double val, double pointNum);
  static void FormStr(Engine::Text* text, LargeNum val, double pointNum);
  static void FormStr(Engine::Text* text, LargeNum val);
  static void FormStr_Double(Engine::Text* text, double val);
  static void FormStrMain(Engine::Text* text, double val, int num);
  static void FormStr(Engine::Text* text, int val, std::string_view str);
  static void FormStr(Engine::Text* text, double val, std::string_view str, std::string_view str1);
  static void FormStr(Engine::Text* text, LargeNum val, std::string_view str, std::string_view str1);
  static void FormStr(Engine::Text* text, double val, std::string_view str, std::string_view str1, int tr);
  static void FormStr(Engine::Text* text, double val, std::string_view str);
  static void FormStr(Engine::Text* text, float val, std::string_view str);
  static void FormStrFloat(Engine::Text* text, double val);
  static void FormStrFloat1(Engine::Text* text, double val);
  static void FormStrFloat(Engine::Text* text, LargeNum val);
  static void FormStrFloat(Engine::Text* text, double val, char ch, std::string_view str);
  static void FormStrFloat(Engine::Text* text, double val, char ch, char ch1, std::string_view str);
  static void FormStrFloat(Engine::Text* text, LargeNum val, char ch, std::string_view str);
  static void FormStrFloat(Engine::Text* text, double val, std::string_view str);
  static void FormStrFloat4(Engine::Text* text, double val, std::string_view str);
  static void FormStrFloat4(Engine::Text* text, double val, char ch, std::string_view str);
  static void FormStrFloat5(Engine::Text* text, double val, std::string_view str);
  static void FormStrFloat5(Engine::Text* text, double val);
  static void FormStrFloat6(Engine::Text* text, double val);
  static void FormStrFloat6(Engine::Text* text, double val, std::string_view str);
  static void FormStrFloat7(Engine::Text* text, double val, std::string_view str);
  static void FormStrSceins(Engine::Text* text, double val, std::string_view str, std::string_view str1);
  static void FormStrSceins(Engine::Text* text, double val, char ch, std::string_view str);
  static void FormStrComtTime(Engine::Text* text, double val, char ch, std::string_view str);
  static void Percent(Engine::Text* text, double val, std::string_view str, char Ch);

  // ---- the letter rule and its variants (device style) ---------------------------------------
  static void StringNumberFormat(Engine::Text* text, double num);
  static void StringNumberFormat(Engine::Text* text, LargeNum num);
  static void StringNumberFormat(Engine::Text* text, double num, std::string_view str1, std::string_view str2);
  static void StringNumberFormat(Engine::Text* text, LargeNum num, std::string_view str1, std::string_view str2);
  static void StringNumberFormat(Engine::Text* text, double num, std::string_view str1, std::string_view str2,
                                 std::string_view str3);
  static void StringNumberFormat(Engine::Text* text, double num, char ch, std::string_view str2);
  static void StringNumberFormat(Engine::Text* text, LargeNum num, char ch, std::string_view str2);

  // ---- two values: litle first, then big ----------------------------------------------------
  static void StringNumberFormat_TwoValue_Int(Engine::Text* text, double big, double litle);
  static void StringNumberFormat_TwoValue_Int(Engine::Text* text, LargeNum big, LargeNum litle);
  static void StringNumberFormat_TwoValue_Int(Engine::Text* text, double big, double litle, int percent);
  static void StringNumberFormat_TwoValue_Int(Engine::Text* text, double big, double litle, std::string_view str);
  static void FormStringTwoValue(Engine::Text* text, double bigValue, double litleValue);
  static void FormStringTwoValue(Engine::Text* text, double bigValue, double litleValue, double point);
  static void FormStringTwoValue(Engine::Text* text, LargeNum bigValue, LargeNum litleValue);
  static void FormStringTwoValue(Engine::Text* text, LargeNum bigValue, LargeNum litleValue, double point);
  static void FormStringTwoValue(Engine::Text* text, int bigValue, int litleValue);
  static void FormStringTwoValue(Engine::Text* text, double bigValue, double litleValue, int percent);
  static void FormStringTwoValue1(Engine::Text* text, double bigValue, double litleValue);
  static void FormStringTwoValue1(Engine::Text* text, double bigValue, double litleValue, std::string_view str);
  static void FormStringTwoValue11(Engine::Text* text, double bigValue, double litleValue);
  static void FormStringTwoValue2(Engine::Text* text, double bigValue, double litleValue);

  // ---- durations in seconds -----------------------------------------------------------------
  static void FormatToStringTime3(Engine::Text* text, double time);
  static void FormatToStringTime(Engine::Text* text, double maxTime, double time);
  static void FormatToStringTimeNew(Engine::Text* text, int time);
  static void FormatToStringTime2(Engine::Text* text, int time);
  static void FormatToStringTime4(Engine::Text* text, double time);
  static void FormatToTimeMilisecond(Engine::Text* text, double time);

  // The default text of a duration: [-][d.]hh:mm:ss[.fffffff] (00:02:05, 1.01:01:01,
  // 00:00:00.5000000). The seconds are taken to 100 ns ticks truncated toward zero; NaN counts
  // as 0 and durations beyond the 64-bit tick range are pinned to its ends.
  static std::string DefaultTimeText(double seconds);

  // ---- the same members writing into a plain string -----------------------------------------
  static void FormStr(std::string& text, double val);
  static void FormStr(std::string& text, double val, double pointNum);
  static void FormStr(std::string& text, LargeNum val, double pointNum);
  static void FormStr(std::string& text, LargeNum val);
  static void FormStr_Double(std::string& text, double val);
  static void FormStrMain(std::string& text, double val, int num);
  static void FormStr(std::string& text, int val, std::string_view str);
  static void FormStr(std::string& text, double val, std::string_view str, std::string_view str1);
  static void FormStr(std::string& text, LargeNum val, std::string_view str, std::string_view str1);
  static void FormStr(std::string& text, double val, std::string_view str, std::string_view str1, int tr);
  static void FormStr(std::string& text, double val, std::string_view str);
  static void FormStr(std::string& text, float val, std::string_view str);
  static void FormStrFloat(std::string& text, double val);
  static void FormStrFloat1(std::string& text, double val);
  static void FormStrFloat(std::string& text, LargeNum val);
  static void FormStrFloat(std::string& text, double val, char ch, std::string_view str);
  static void FormStrFloat(std::string& text, double val, char ch, char ch1, std::string_view str);
  static void FormStrFloat(std::string& text, LargeNum val, char ch, std::string_view str);
  static void FormStrFloat(std::string& text, double val, std::string_view str);
  static void FormStrFloat4(std::string& text, double val, std::string_view str);
  static void FormStrFloat4(std::string& text, double val, char ch, std::string_view str);
  static void FormStrFloat5(std::string& text, double val, std::string_view str);
  static void FormStrFloat5(std::string& text, double val);
  static void FormStrFloat6(std::string& text, double val);
  static void FormStrFloat6(std::string& text, double val, std::string_view str);
  static void FormStrFloat7(std::string& text, double val, std::string_view str);
  static void FormStrSceins(std::string& text, double val, std::string_view str, std::string_view str1);
  static void FormStrSceins(std::string& text, double val, char ch, std::string_view str);
  static void FormStrComtTime(std::string& text, double val, char ch, std::string_view str);
  static void Percent(std::string& text, double val, std::string_view str, char Ch);

  static void StringNumberFormat(std::string& text, double num);
  static void StringNumberFormat(std::string& text, LargeNum num);
  static void StringNumberFormat(std::string& text, double num, std::string_view str1, std::string_view str2);
  static void StringNumberFormat(std::string& text, LargeNum num, std::string_view str1, std::string_view str2);
  static void StringNumberFormat(std::string& text, double num, std::string_view str1, std::string_view str2,
                                 std::string_view str3);
  static void StringNumberFormat(std::string& text, double num, char ch, std::string_view str2);
  static void StringNumberFormat(std::string& text, LargeNum num, char ch, std::string_view str2);

  static void StringNumberFormat_TwoValue_Int(std::string& text, double big, double litle);
  static void StringNumberFormat_TwoValue_Int(std::string& text, LargeNum big, LargeNum litle);
  static void StringNumberFormat_TwoValue_Int(std::string& text, double big, double litle, int percent);
  static void StringNumberFormat_TwoValue_Int(std::string& text, double big, double litle, std::string_view str);
  static void FormStringTwoValue(std::string& text, double bigValue, double litleValue);
  static void FormStringTwoValue(std::string& text, double bigValue, double litleValue, double point);
  static void FormStringTwoValue(std::string& text, LargeNum bigValue, LargeNum litleValue);
  static void FormStringTwoValue(std::string& text, LargeNum bigValue, LargeNum litleValue, double point);
  static void FormStringTwoValue(std::string& text, int bigValue, int litleValue);
  static void FormStringTwoValue(std::string& text, double bigValue, double litleValue, int percent);
  static void FormStringTwoValue1(std::string& text, double bigValue, double litleValue);
  static void FormStringTwoValue1(std::string& text, double bigValue, double litleValue, std::string_view str);
  static void FormStringTwoValue11(std::string& text, double bigValue, double litleValue);
  static void FormStringTwoValue2(std::string& text, double bigValue, double litleValue);

  static void FormatToStringTime3(std::string& text, double time);
  static void FormatToStringTime(std::string& text, double maxTime, double time);
  static void FormatToStringTimeNew(std::string& text, int time);
  static void FormatToStringTime2(std::string& text, int time);
  static void FormatToStringTime4(std::string& text, double time);
  static void FormatToTimeMilisecond(std::string& text, double time);
};
