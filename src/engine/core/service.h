#pragma once

#include <cassert>

namespace engine {

/// Base of the engine's one-of-a-kind parts: makes the living instance reachable from anywhere.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        assert(instance_ && "the engine is not running");
        return static_cast<T&>(*instance_);
    }

protected:
    Service() { instance_ = this; }
    ~Service() { instance_ = nullptr; }

private:
    inline static Service* instance_ = nullptr;
};

}  // namespace engine
