/*
 * Keeps a points total that Awake restores from PlayerPrefs, and that ByPoints and ResetValue
 * write back on each change before refreshing the text.
 */
#include "OnlineControl/TeamEvent/DataBaseTest.h"

#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"

namespace {
constexpr const char* kPoints = "ServerPoints";
}

void DataBaseTest::Awake() {
  countryNameList = {"UK", "Chine", "Russia", "Germany", "S.Korea"};
  // Without a saved value, points keeps what it already holds.
  if (Engine::PlayerPrefs::HasKey(kPoints)) points = Engine::PlayerPrefs::GetInt(kPoints);
  Show();
}

void DataBaseTest::Show() {
  if (readyPoints) readyPoints->text = std::to_string(points);
}

void DataBaseTest::ChoiseCountry(int num) {
  // An index outside 0 to 4 leaves the earlier choice standing.
  if (num < 0 || num >= static_cast<int>(countryNameList.size())) return;
  player_choice = countryNameList[static_cast<std::size_t>(num)];
  Engine::Debug::Log("DataBaseTest: chose " + player_choice);
}

void DataBaseTest::ByPoints(int sum) {
  points += sum;
  Engine::PlayerPrefs::SetInt(kPoints, points);
  Show();
}

void DataBaseTest::ResetValue() {
  points = 0;
  Engine::PlayerPrefs::SetInt(kPoints, points);
  Show();
}
