package com.zorvanta.cindrovale;

import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;

/** A host that writes down what the game asks of it. It lacks hideAd on purpose. */
final class AppActivity {
    static final BlockingQueue<String> calls = new LinkedBlockingQueue<>();

    static native void myCppFunction();
    static native void myInternetMessage();
    static native void AvailAd();
    static native void NotAvailAd();
    static native void initGameViaNative();
    static native void ShowBannerAd();
    static native void HideBannerAd();

    static void showAd() { calls.add("showAd"); }
    static void isAvailAd() { calls.add("isAvailAd"); }
    static void loadAdmob() { calls.add("loadAdmob"); }
    static void loadChartboost() { calls.add("loadChartboost"); }
    static void loadAdcolony_Reward() { calls.add("loadAdcolony_Reward"); }
    static void setValueForCheckScreen(String marker) { calls.add("setValueForCheckScreen " + marker); }
    static void showMoreApps(String link) { calls.add("showMoreApps " + link); }

    static void loadApp(String a, String b, String c, String d, String e, String f) {
        calls.add("loadApp " + String.join("|", a, b, c, d, e, f));
    }

    static void ShareImageJNI() {
        calls.add("ShareImageJNI");
        throw new IllegalStateException("a host's failure must not reach the game");
    }

    static volatile boolean online = false;

    static boolean isConnected() { return online; }
}

final class Feedback {
    static native void endGame();
}

final class GameLoop {
    static native void run(String writableDirectory);
}
