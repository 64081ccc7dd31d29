package com.zorvanta.cindrovale;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.TimeUnit;
import java.util.regex.Pattern;

/** Plays host to the real game on a real JVM. Arguments: the library, the probe, a scratch folder. */
public final class BridgeTest {
    /** Has the game's thread make every call of the bridge. */
    static native void makeEveryCall();
    /** Has it send that many links of 10 kB each. */
    static native void sendLinks(int count);
    /** Has it send what it knows, as a marker. */
    static native void report();

    static void expectMatch(String pattern) throws InterruptedException {
        String call = AppActivity.calls.poll(60, TimeUnit.SECONDS);
        if (call == null || !call.matches(pattern)) {
            System.err.println("expected " + pattern + " but got " + call);
            Runtime.getRuntime().halt(1);
        }
    }

    static void expect(String... calls) throws InterruptedException {
        for (String call : calls) expectMatch(Pattern.quote(call));
    }

    static void expectState(String state) throws InterruptedException {
        report();
        expect("setValueForCheckScreen " + state);
    }

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        System.load(arguments[1]);
        Path data = Files.createTempDirectory(Path.of(arguments[2]), "data");
        Thread game = new Thread(() -> GameLoop.run(data.toString()));
        game.start();
        expectState("ready=0 hidden=0 unlocked=0 online=0");

        makeEveryCall();
        expect("showAd", "isAvailAd", "loadAdmob", "loadChartboost", "loadAdcolony_Reward",
               "ShareImageJNI", "setValueForCheckScreen closeApp", "loadApp 1|2||4|5|6",
               "showMoreApps https://a.example/\u00e9\ud83c\udf57", "showMoreApps bad\ufffd\ufffd");

        AppActivity.initGameViaNative();
        expectMatch("loadApp .{27}~\\d{10}(\\|.{27}/\\d{10}){3}\\|[0-9a-f]{24}\\|[0-9a-f]{40}");
        AppActivity.online = true;
        AppActivity.AvailAd();
        AppActivity.HideBannerAd();
        AppActivity.myCppFunction();
        AppActivity.myInternetMessage();
        expectState("ready=1 hidden=1 unlocked=1 online=1");
        AppActivity.NotAvailAd();
        AppActivity.ShowBannerAd();
        expectState("ready=0 hidden=0 unlocked=1 online=1");

        // Together these are many times the heap, so a leaked reference ends the run.
        for (int batch = 0; batch < 100; ++batch) {
            sendLinks(200);
            for (int link = 0; link < 200; ++link) expectMatch("showMoreApps x{10000}");
        }

        Feedback.endGame();
        game.join();
        Files.delete(data.resolve("settings.json"));
        Files.delete(data);
        System.out.println("the bridge holds");
    }
}
