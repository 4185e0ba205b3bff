// A control inside its owner, counted as COM counts it.
#pragma once

#include <functional>
#include <memory>

#include "control/paginor.h"

namespace velmora {

class HostedControl : public PaginorOwner, public std::enable_shared_from_this<HostedControl> {
public:
    void UnloadImpresion() override {
        ++unloadEvents;
        if (const auto handler = onUnload) handler();
    }
    std::shared_ptr<void> KeepAlive() override { return weak_from_this().lock(); }

    int unloadEvents = 0;
    std::function<void()> onUnload;
    Paginor control{*this};
};

}  // namespace velmora
