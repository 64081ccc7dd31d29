#pragma once

#include <string>

#include "engine/core/log.h"

/// The keys of the persisted settings.
namespace cindrovale::keys {

/// True once the first-run defaults are written.
constexpr auto isFirstTime = "isFirstTime";
constexpr auto isSound = "isSound";
constexpr auto posterTurn = "getPosterTurnIndex";
constexpr auto lastPoster = "lastPosterWas";
constexpr auto videoWatched = "V4VC_VideoAdd";
constexpr auto food1Served = "PlayLevel2";
constexpr auto food8Served = "PlayLevel3";
constexpr auto scrollHints = "isScrollTime1";

constexpr int lastVideoKeyIndex = 125;

/// True while the item behind that number is unlocked, which lasts until the next launch.
inline std::string videoUnlocked(int videoKeyIndex) {
    return engine::formatted("V4VC_PlayVideo%d", videoKeyIndex);
}

inline std::string posterCached(int turn) {
    return engine::formatted("isWebPosterLoadedInCache%d", turn);
}

inline std::string posterLink(int turn) {
    return engine::formatted("webPosterGameLink%d", turn);
}

}  // namespace cindrovale::keys
