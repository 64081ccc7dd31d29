// The native half of BridgeTest.java: gives the game's thread things to say to its host.

#include <jni.h>

#include "app/admob_helper.h"
#include "app/globals.h"
#include "app/keys.h"
#include "engine/services/main_thread.h"
#include "engine/services/settings.h"

using namespace cindrovale;

// Java finds a native method by this exact symbol, so the package, the class and the method names
// must match the Java side.
#define PROBE(method) \
    extern "C" JNIEXPORT void JNICALL Java_com_zorvanta_cindrovale_BridgeTest_##method

PROBE(makeEveryCall)(JNIEnv*, jclass) {
    postToMainThread([] {
        AdmobHelper::showAd();
        AdmobHelper::hideAd();
        AdmobHelper::isAvailAd();
        AdmobHelper::loadAdmob();
        AdmobHelper::loadChartBoost();
        AdmobHelper::loadAdcolony_Reward();
        AdmobHelper::ShareImageJNI();
        AdmobHelper::setValueForCheckScreen("closeApp");
        AdmobHelper::loadApp("1", "2", "", "4", "5", "6");
        // The emoji takes four bytes in UTF-8, a form that JNI's modified UTF-8 lacks. In the next
        // call 0xff never occurs in UTF-8 and 0xc3 lacks its second byte.
        AdmobHelper::showMoreApps("https://a.example/é🍗");
        AdmobHelper::showMoreApps("bad\xff\xc3");
    });
}

PROBE(sendLinks)(JNIEnv*, jclass, jint count) {
    // All links go out in one task, so anything the host keeps until the task ends piles up count
    // times.
    postToMainThread([count] {
        for (int sent = 0; sent < count; ++sent)
            AdmobHelper::showMoreApps(std::string(10'000, 'x'));
    });
}

PROBE(report)(JNIEnv*, jclass) {
    postToMainThread([] {
        // The state travels back as text through an ordinary host call.
        AdmobHelper::setValueForCheckScreen(formatted(
            "ready=%d hidden=%d unlocked=%d online=%d", isAvail, IsBannerShow,
            settings().getBool(keys::videoUnlocked(1)), AdmobHelper::isInternetConnected()));
    });
}
