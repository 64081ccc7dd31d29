#pragma once

/// What a host may tell the game, from any thread and at any time. Each call takes effect on the
/// engine's thread before its next frame.
namespace cindrovale::entry {

/// A rewarded video was watched.
void myCppFunction();
/// There is no video to show.
void myInternetMessage();
/// An interstitial is ready.
void AvailAd();
void NotAvailAd();
/// Asks for the advertising identifiers, which come back through `loadApp`.
void initGameViaNative();
/// The host's banner is on screen.
void ShowBannerAd();
void HideBannerAd();
void endGame();

}  // namespace cindrovale::entry
