/*
 * Exports the functions that Java finds by name: `run` plays the game, and the others pass an
 * event to the `entry` function of the same name.
 */
#include "app/entry_points.h"
#include "app/game_app.h"
#include "hosts/jni/jni_host.h"

using namespace cindrovale;

namespace {

// Set in `JNI_OnLoad`, which the runtime calls while loading the library, so `run` can rely on it.
GameApp* application = nullptr;

}  // namespace

// The pasted name must match the Java package, class and method exactly, or the runtime cannot
// link them.
#define NATIVE_METHOD(Class, method) \
    extern "C" JNIEXPORT void JNICALL Java_com_zorvanta_cindrovale_##Class##_##method

#define ENTRY_POINT(Class, method)                   \
    NATIVE_METHOD(Class, method)(JNIEnv*, jobject) { \
        entry::method();                             \
    }

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) {
    application = &createGameApp();
    return JNI_VERSION_1_6;
}

/// Plays the game on the calling thread, until it ends.
NATIVE_METHOD(GameLoop, run)(JNIEnv* env, jclass, jstring writableDirectory) {
    try {
        if (!writableDirectory) throw std::invalid_argument("the writable directory is null");
        const std::string directory = fromJava(env, writableDirectory);
        // A Java exception is already pending here, and returning hands it to the caller.
        if (env->ExceptionCheck()) return;
        JniHost host(env);
        engine::Engine(*application,
                       {.window = {.title = "Cindrovale"}, .writableDirectory = directory})
            .run();
    } catch (const std::exception& error) {
        // A C++ exception must not cross into Java, so it is rethrown there as a Java one.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

ENTRY_POINT(AppActivity, myCppFunction)
ENTRY_POINT(AppActivity, myInternetMessage)
ENTRY_POINT(AppActivity, AvailAd)
ENTRY_POINT(AppActivity, NotAvailAd)
ENTRY_POINT(AppActivity, initGameViaNative)
ENTRY_POINT(AppActivity, ShowBannerAd)
ENTRY_POINT(AppActivity, HideBannerAd)
ENTRY_POINT(Feedback, endGame)
