#include "hosts/jni/jni_host.h"

namespace cindrovale {
namespace {

/// One call into the host. Its end releases every local reference made meanwhile, which matters
/// because the frame loop never returns to the runtime, and drops whatever the host has thrown.
class StaticCall {
public:
    StaticCall(JNIEnv* env, const std::string& name, const std::string& signature) : env_(env) {
        constexpr int mostReferences = 48;
        framed_ = env->PushLocalFrame(mostReferences) == JNI_OK;
        if (framed_) owner = env->FindClass(AppActivityClassName);
        if (owner) method = env->GetStaticMethodID(owner, name.c_str(), signature.c_str());
    }

    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    ~StaticCall() {
        env_->ExceptionClear();
        if (framed_) env_->PopLocalFrame(nullptr);
    }

    jclass owner = nullptr;
    jmethodID method = nullptr;

private:
    JNIEnv* env_;
    bool framed_;
};

/// Goes through Java's own decoder: `NewStringUTF` must not be given text that is not valid, and
/// links from the web can be anything.
jobject toJava(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = env->FindClass("java/lang/String");
    return env->NewObject(string, env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V"),
                          bytes, env->NewStringUTF("UTF-8"));
}

}  // namespace

void JniHost::call(const std::string& method, const std::vector<std::string>& arguments) {
    std::string signature = "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) signature += "Ljava/lang/String;";
    const StaticCall target(env_, method, signature + ")V");
    if (!target.method) return;
    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        values.push_back({.l = toJava(env_, argument)});
        if (env_->ExceptionCheck()) return;
    }
    env_->CallStaticVoidMethodA(target.owner, target.method, values.data());
}

std::optional<bool> JniHost::ask(const std::string& method) {
    const StaticCall target(env_, method, "()Z");
    if (!target.method) return std::nullopt;
    const bool answer = env_->CallStaticBooleanMethod(target.owner, target.method);
    return env_->ExceptionCheck() ? std::nullopt : std::optional(answer);
}

std::string fromJava(JNIEnv* env, jstring text) {
    jmethodID getBytes =
        env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes =
        static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (env->ExceptionCheck()) return {};
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                            reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace cindrovale
