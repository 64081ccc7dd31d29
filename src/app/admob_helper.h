#pragma once

#include <string>

namespace cindrovale {

/// Everything that the game asks of its host.
class AdmobHelper {
public:
    AdmobHelper() = delete;

    /// Shows the host's banner.
    static void showAd();
    static void hideAd();
    /// Asks whether an interstitial is ready; the answer lands in `isAvail`.
    static void isAvailAd();
    /// Shows an interstitial of the first network, if there is one.
    static void loadAdmob();
    /// Shows an interstitial of the second network, if there is one.
    static void loadChartBoost();
    /// Plays a rewarded video for `requestVideoItemIndex`.
    static void loadAdcolony_Reward();
    /// Tells the host what to do after the next interstitial.
    static void setValueForCheckScreen(const std::string& marker);
    /// Opens a link outside the game.
    static void showMoreApps(const std::string& link);
    /// Hands over the identifiers of both advertising networks.
    static void loadApp(const std::string& appId, const std::string& unit1,
                        const std::string& unit2, const std::string& unit3,
                        const std::string& secondAppId, const std::string& secondSignature);
    /// Offers the photo to whatever the device shares pictures with.
    static void ShareImageJNI();
    static bool isInternetConnected();
};

}  // namespace cindrovale
