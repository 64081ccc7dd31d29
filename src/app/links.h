#pragma once

#include <string>

#include "app/build_settings.h"

/// Where the game sends people. The hosts are settings of the build.
namespace cindrovale::links {

constexpr auto makersGames = CINDROVALE_STORE "/store/search?q=pub:Zorvanta+LLC";
constexpr auto thisGame = CINDROVALE_STORE "/store/apps/details?id=com.zorvanta.cindrovale";
constexpr auto velquina = CINDROVALE_STORE "/store/apps/details?id=com.zorvanta.velquina";
constexpr auto sorbanet = CINDROVALE_STORE "/store/apps/details?id=com.zorvanta.sorbanet";
constexpr auto tamrillo = CINDROVALE_STORE "/store/apps/details?id=com.zorvanta.tamrillo&hl=en";

constexpr auto facebook = CINDROVALE_FACEBOOK "/zorvanta/";
constexpr auto twitter = CINDROVALE_TWITTER "/zorvanta";
constexpr auto youtube = CINDROVALE_YOUTUBE "/c/zorvantallc?sub_confirmation=1";
constexpr auto privacyPolicy = CINDROVALE_WEB_SITE "/privacy-policy";

/// What the web service's paths are appended to; empty if there is none. A host may change it
/// before launch.
// The setting is empty only by default. NOLINTNEXTLINE(readability-redundant-string-init)
inline std::string webService = CINDROVALE_WEB_SERVICE;

}  // namespace cindrovale::links
