#pragma once

#include <cassert>
#include <utility>

namespace engine {

/// Base of the engine's one-of-a-kind parts: makes the newest instance reachable from anywhere.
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
    Service() : previous_(std::exchange(instance_, this)) {}
    ~Service() { instance_ = previous_; }

private:
    inline static Service* instance_ = nullptr;
    Service* previous_;
};

}  // namespace engine
