#pragma once

#include "app/host.h"

namespace cindrovale {

/// The answers of a desktop, which has no advertising network: every reward is granted at once.
class DesktopHost : public Host {
public:
    void call(const std::string& method, const std::vector<std::string>& arguments) override;
    std::optional<bool> ask(const std::string& method) override;
};

}  // namespace cindrovale
