#pragma once
#include "ComputerLocation/PreparedLine.h"

// The data centre's quick-buy button: the next line while lines remain, then the next
// technology.
class QuickByBttn : public PreparedLine {
 public:
  // Progress of the line or technology offered, then the time until it is affordable.
  void Img_Txt_Filling_Time_Appoint();
  // Progress of the next technology.
  void Img_Txt_Filling_Appoint_Technology();
};
