#pragma once
// The games service's identifiers, fixed per build: pass the macro with -D (for example through
// CMAKE_CXX_FLAGS) to point a build at another leaderboard.

#ifndef NUCLEON_LEADERBOARD_ID
#define NUCLEON_LEADERBOARD_ID "CgkInucleonEAIQAQ"
#endif

namespace GamesServiceSettings {

// The game's one leaderboard.
inline constexpr const char* leaderboardId = NUCLEON_LEADERBOARD_ID;

}  // namespace GamesServiceSettings
