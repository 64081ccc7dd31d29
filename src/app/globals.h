#pragma once

#include <array>
#include <string>

#include "app/constants.h"
#include "engine/graphics/texture.h"

/// The message board that scenes, overlays and the host share. Only the engine's thread uses it.
namespace cindrovale {

// The host, the device and the banners.

/// 1 landscape or 2 portrait, from launch on.
inline int deviceOrientation = 0;
/// The host has an interstitial ready.
inline bool isAvail = false;
/// True while the host's banner is hidden, so that the house banner takes its place.
inline bool IsBannerShow = false;
/// True switches both banners off.
inline bool AdManage = false;
/// The more-games list is preloaded only while this is 1.
inline int isPlayGoogleAccountIndex = 1;
/// The house banner's set of pictures.
inline int AccountNo = 1;
/// 1 puts the house banner at the top, 2 at the bottom.
inline int bannerAdLocation = 1;
/// Ticks of 0.1 s since the house banner last changed.
inline int BannerSec = 0;
/// The house banner's rotation step, 1 to 3.
inline int WhichGame = 0;
/// The game that the house banner shows; 0 before its first change.
inline int BannerNo = 0;

// Navigation and overlays.

/// 0 on the title scene, 1 elsewhere.
inline int indexScene = 0;
/// The chosen mode, and then the level within it.
inline int LevelNumber = 0;
/// The food being cooked, 1 to 12.
inline int SelectedFood = 1;
/// The video key that the host's next reward unlocks.
inline int requestVideoItemIndex = 1;
/// An overlay writes `overlayClosedCode` here to give the scene its input back.
inline int RingIndex = 0;
/// The `overlayKind` of the prompt.
inline int AlertIndexEx = 0;
/// The poster overlay's mode; 0 once it has closed or failed.
inline int AlertIndex = 0;
/// The more-games overlay's mode; 0 once it has closed or failed.
inline int AlertIndex_MoreGame = 0;

// The title scene and the web promotions.

constexpr int mostWebEntries = 100;

/// Late web replies touch no scene while this is false.
inline bool isSplash = true;
/// One of `posterState`.
inline int isWebPosterLoaded = posterState::idle;
/// Alternates between title visits: true asks for an interstitial, false for the poster.
inline bool isLoadChartBoost = false;
/// The title scene has opened the more-games overlay in this run.
inline bool isLoadMoreGames = false;
/// 1 once the more-games list has all its icons.
inline int isLoadedAllImageFromServer = 0;
/// How many games the more-games list shows.
inline int CallCount = 16;
inline std::array<std::string, mostWebEntries> webStrIconURL, webStrMoregameURL, webStrName;
inline std::array<TexturePtr, mostWebEntries> webTexture;
inline std::string webPosterURL, webPosterGameLink;
/// Element 1 is the featured game's icon.
inline std::array<std::string, mostWebEntries> webStrIconURL1;
/// The featured game's store page.
inline std::string webIconLink_Stable;
inline TexturePtr webNewGameTexture;
inline bool isNewGameTextureLoaded = false;

// The skewer being made: each slot's category, item number and place on the stick.

inline std::array<int, 7> skewer_Food_Type{1, 2, 3, 1, 2, 3, 1};
inline std::array<int, 7> skewer_Food_Index{1, 2, 3, 4, 5, 6, 7};
inline std::array<Vec2, 7> posSkewer{};

}  // namespace cindrovale
