#pragma once
// The country-by-address service the shop asks for the player's region. Fixed per build: pass
// -DNUCLEON_URL_COUNTRY_LOOKUP="..." to point a build at a service; it must answer a GET with a
// JSON object whose `country` is a two-letter code. An empty address (the default: no service
// has been chosen for this game) turns the lookup off, and the shop stays in the general region.

#ifndef NUCLEON_URL_COUNTRY_LOOKUP
#define NUCLEON_URL_COUNTRY_LOOKUP ""
#endif

namespace ShopSettings {

inline constexpr const char* countryLookupUrl = NUCLEON_URL_COUNTRY_LOOKUP;
// A lookup that has not answered by then is given up; the game stays in the default region.
inline constexpr float countryLookupTimeout = 10.0f;

}  // namespace ShopSettings
