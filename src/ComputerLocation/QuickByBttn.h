#pragma once
#include "ComputerLocation/PreparedLine.h"

// The data centre's quick-buy button: the next line while lines remain, then the next
// technology.
class QuickByBttn : public PreparedLine {
 public:
  // Points the button at line num.
  void StartDatasAppoints(int num);
  // The same refreshes for the line or technology it offers now.
  void StartDatasAppoints();
  // Progress of the line or technology offered, then the time until it is affordable.
  void Img_Txt_Filling_Time_Appoint();
  // Progress of the next technology.
  void Img_Txt_Filling_Appoint_Technology();
  void AppointProcesorImage();
  void ChangeTechnoPointSpeed();
  // The press: the next line, or the next technology with its techno points, or the restart
  // panel once all eight are bought.
  void ByLinesOrResearch();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool firstEnabled_ = false;
};
