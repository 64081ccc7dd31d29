/*
 * Turns the host's calls into tasks for the engine's thread, which alone may touch the shared
 * globals. Each function only posts a task and returns, so its effect comes later. A task reads
 * globals when it runs, not when the host called.
 */
#include "app/entry_points.h"

#include "app/admob_helper.h"
#include "app/build_settings.h"
#include "app/globals.h"
#include "app/keys.h"
#include "engine/scene/director.h"
#include "engine/services/main_thread.h"
#include "engine/services/settings.h"
#include "engine/services/shell.h"

namespace cindrovale::entry {

void myCppFunction() {
    postToMainThread([] {
        // The reward goes to whichever index is current when the task runs, so the index must stay
        // put until the video's reward arrives.
        settings().set(keys::videoUnlocked(requestVideoItemIndex), true);
        settings().set(keys::videoWatched, true);
    });
}

void myInternetMessage() {
    postToMainThread([] { shell().showMessageBox("No Ad to show", ""); });
}

void AvailAd() {
    postToMainThread([] { isAvail = true; });
}

void NotAvailAd() {
    postToMainThread([] { isAvail = false; });
}

void initGameViaNative() {
    postToMainThread([] {
        AdmobHelper::loadApp(CINDROVALE_AD_APP_ID, CINDROVALE_AD_UNIT_1, CINDROVALE_AD_UNIT_2,
                             CINDROVALE_AD_UNIT_3, CINDROVALE_SECOND_AD_APP_ID,
                             CINDROVALE_SECOND_AD_SIGNATURE);
    });
}

void ShowBannerAd() {
    // Cleared, not set: the flag stands for the house banner, which gives way to the host's.
    postToMainThread([] { IsBannerShow = false; });
}

void HideBannerAd() {
    postToMainThread([] { IsBannerShow = true; });
}

void endGame() {
    postToMainThread([] { director().end(); });
}

}  // namespace cindrovale::entry
