#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/TXTForm.h"

// Pins the device culture to en-US and restores it and the number-format option afterwards.
class NumberFormatFixture : public ::testing::Test {
 public:
  // What a field that held "<old>" shows after fn wrote into it in the given style.
  template <class Fn>
  static std::string In(int format, Fn fn) {
    TXTForm::numberFormat = format;
    std::string s = "<old>";
    fn(s);
    return s;
  }

 protected:
  void SetUp() override {
    savedFormat_ = TXTForm::numberFormat;
    savedCulture_ = NumberStyle::DeviceCulture();
    NumberStyle::SetDeviceCulture("en-US");
  }
  void TearDown() override {
    TXTForm::numberFormat = savedFormat_;
    NumberStyle::SetDeviceCulture(savedCulture_);
  }

 private:
  int savedFormat_ = 0;
  std::string savedCulture_;
};
