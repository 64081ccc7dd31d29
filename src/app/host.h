#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace cindrovale {

/// The program that has loaded the game. It owns advertising, sharing and the connectivity check,
/// and answers later through entry_points.h. One must exist while the game runs.
class Host : public engine::Service<Host> {
public:
    virtual ~Host() = default;

    /// Calls the host's method of that name. One that it does not have does nothing.
    virtual void call(const std::string& method, const std::vector<std::string>& arguments) = 0;

    /// Calls a method that answers yes or no; there is no answer if the host lacks it.
    virtual std::optional<bool> ask(const std::string& method) = 0;
};

}  // namespace cindrovale
