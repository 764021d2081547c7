#pragma once

#include <stdexcept>

#include "foundation/CommonDB.h"
#include "foundation/TarnelDebug.h"
#include "platform/core/Format.h"
#include "platform/outside/Outside.h"
#include "platform/scene/World.h"
#include "services/Guarded.h"
#include "services/ads/VideoADManager.h"

// What the adapters of the advertising networks share.
namespace redoubt::adapter {

inline constexpr float kToastSeconds = 1;

/// Throws when the database has no row for the network.
const ADSystemData& KeysOf(ADSystem system);

/// Only an explicit yes counts.
bool HasConsent();

/// What a pointer or an optional holds. Throws when an earlier step has not delivered it.
template <class Holder>
auto& Required(Holder& holder, std::string_view what) {
    if (!holder) throw std::runtime_error(Format("there is no {0}", what));
    return *holder;
}

/// A guarded ready test: false when it fails, and before there is a manager.
template <class Test>
bool AskReady(std::string_view failureText, Test&& test) {
    bool ready = false;
    if (VideoADManager::Me) Guarded(failureText, [&] { ready = test(*VideoADManager::Me); });
    return ready;
}

/// A callback for a network that answers on the main thread. The network may outlive the manager.
template <class Handler>
auto Callback(VideoADManager& manager, Handler handler) {
    return [alive = Ref<VideoADManager>(manager), handler](const auto&... arguments) {
        if (alive) handler(arguments...);
    };
}

/// A callback for a network that answers on its own thread. The whole handler runs in the main thread's next frame.
template <class Handler>
auto HandedOver(VideoADManager& manager, Handler handler) {
    return [&mainThread = manager.GetWorld().MainThread, call = Callback(manager, handler)](const auto&... arguments) {
        mainThread.Post([call, arguments...] { call(arguments...); });
    };
}

} // namespace redoubt::adapter
