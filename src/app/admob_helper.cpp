/*
 * Passes the game's requests for advertising, sharing and connectivity to the current Host as
 * method names with string arguments. Nearly all go through callHost and return nothing, so
 * whatever the host has to say comes back later through the entry points. isInternetConnected is
 * the exception: it asks and uses the answer at once.
 */
#include "app/admob_helper.h"

#include "app/host.h"
#include "engine/core/log.h"

namespace cindrovale {
namespace {

void callHost(const char* method, const std::vector<std::string>& arguments = {}) {
    Host::current().call(method, arguments);
}

}  // namespace

void AdmobHelper::showAd() {
    callHost("showAd");
}

void AdmobHelper::hideAd() {
    callHost("hideAd");
}

void AdmobHelper::isAvailAd() {
    callHost("isAvailAd");
}

void AdmobHelper::loadAdmob() {
    callHost("loadAdmob");
}

void AdmobHelper::loadChartBoost() {
    // The host finds its method by this exact string, whose small b differs from the function's
    // name.
    callHost("loadChartboost");
}

void AdmobHelper::loadAdcolony_Reward() {
    callHost("loadAdcolony_Reward");
}

void AdmobHelper::setValueForCheckScreen(const std::string& marker) {
    callHost("setValueForCheckScreen", {marker});
}

void AdmobHelper::showMoreApps(const std::string& link) {
    callHost("showMoreApps", {link});
}

void AdmobHelper::loadApp(const std::string& appId, const std::string& unit1,
                          const std::string& unit2, const std::string& unit3,
                          const std::string& secondAppId, const std::string& secondSignature) {
    callHost("loadApp", {appId, unit1, unit2, unit3, secondAppId, secondSignature});
}

void AdmobHelper::ShareImageJNI() {
    callHost("ShareImageJNI");
}

bool AdmobHelper::isInternetConnected() {
    const std::optional<bool> connected = Host::current().ask("isConnected");
    // No answer is not logged, and counts as being offline.
    if (connected) engine::logDebug(*connected ? "Connection True" : "Connection False");
    return connected.value_or(false);
}

}  // namespace cindrovale
