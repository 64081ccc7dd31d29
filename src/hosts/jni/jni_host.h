#pragma once

#include <jni.h>

#include "app/host.h"

namespace cindrovale {

/// The class whose static methods answer the game.
inline constexpr auto AppActivityClassName = "com/zorvanta/cindrovale/AppActivity";

/// A host on a managed runtime. Each call looks its method up afresh, by name and signature.
class JniHost : public Host {
public:
    /// `env` is that of the thread which runs the game.
    explicit JniHost(JNIEnv* env) : env_(env) {}

    void call(const std::string& method, const std::vector<std::string>& arguments) override;
    std::optional<bool> ask(const std::string& method) override;

private:
    JNIEnv* env_;
};

/// The text of a Java string, as UTF-8.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace cindrovale
