#pragma once
// The addresses the game links out to. They are fixed per build: pass any of the macros with -D
// (for example through CMAKE_CXX_FLAGS) to point a build at other pages; an empty address turns
// its link off.

#ifndef NUCLEON_URL_STORE_GOOGLE_PLAY
#define NUCLEON_URL_STORE_GOOGLE_PLAY "https://play.google.com/store/apps/details?id=games.nucleon.merge"
#endif
#ifndef NUCLEON_URL_STORE_IOS_REVIEW
#define NUCLEON_URL_STORE_IOS_REVIEW "https://apps.apple.com/app/id6446010001?action=write-review"
#endif
#ifndef NUCLEON_URL_STORE_RUSTORE
#define NUCLEON_URL_STORE_RUSTORE "https://www.rustore.ru/catalog/app/games.nucleon.merge"
#endif
#ifndef NUCLEON_URL_CHAT_RU
#define NUCLEON_URL_CHAT_RU "https://t.me/nucleon_game_ru"
#endif
#ifndef NUCLEON_URL_CHAT_INTERNATIONAL
#define NUCLEON_URL_CHAT_INTERNATIONAL "https://t.me/nucleon_game"
#endif
#ifndef NUCLEON_URL_COMMUNITY
#define NUCLEON_URL_COMMUNITY "https://discord.gg/nucleon-game"
#endif
#ifndef NUCLEON_URL_GAME_VELTO
#define NUCLEON_URL_GAME_VELTO "https://play.google.com/store/apps/details?id=games.velto"
#endif
#ifndef NUCLEON_URL_GAME_MIRSA
#define NUCLEON_URL_GAME_MIRSA "https://play.google.com/store/apps/details?id=games.mirsa"
#endif
#ifndef NUCLEON_URL_GAME_QUENDO
#define NUCLEON_URL_GAME_QUENDO "https://play.google.com/store/apps/details?id=games.quendo"
#endif

namespace LinkSettings {

// The game's own page per store (on iOS the page where a review is written).
inline constexpr const char* storeGooglePlay = NUCLEON_URL_STORE_GOOGLE_PLAY;
inline constexpr const char* storeIOSReview = NUCLEON_URL_STORE_IOS_REVIEW;
inline constexpr const char* storeRustore = NUCLEON_URL_STORE_RUSTORE;
// Chat-group invites: the Russian-language group and the international one.
inline constexpr const char* chatRussian = NUCLEON_URL_CHAT_RU;
inline constexpr const char* chatInternational = NUCLEON_URL_CHAT_INTERNATIONAL;
inline constexpr const char* community = NUCLEON_URL_COMMUNITY;
// Store pages of the three promoted games.
inline constexpr const char* gameVelto = NUCLEON_URL_GAME_VELTO;
inline constexpr const char* gameMirsa = NUCLEON_URL_GAME_MIRSA;
inline constexpr const char* gameQuendo = NUCLEON_URL_GAME_QUENDO;

}  // namespace LinkSettings
