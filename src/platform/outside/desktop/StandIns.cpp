#include "platform/outside/desktop/StandIns.h"

#include "platform/core/Preferences.h"
#include "platform/outside/Outside.h"
#include "platform/outside/desktop/Journal.h"
#include "platform/outside/desktop/StandInAnalytics.h"
#include "platform/outside/desktop/StandInDevice.h"
#include "platform/outside/desktop/StandInNetworks.h"
#include "platform/outside/desktop/StandInPush.h"
#include "platform/outside/desktop/StandInRemoteConfig.h"
#include "platform/scene/World.h"

namespace redoubt {

StandIns::StandIns(World& world) : Ad(world.Time), Answers(world.Time), time_(world.Time) {}

void StandIns::Update() {
    Answers.Update();
    Ad.Update();
    // Toasts run on real time, the others on the clock they were constructed with.
    Toasts.Update(time_.RealDelta);
}

StandIns& InstallDesktopStandIns(World& world, Desktop desktop) {
    const Path& dataFolder = world.Get<Preferences>().DataFolder();
    // Analytics and push share this one journal, and their shared pointers keep it alive after
    // this function returns.
    const auto journal = std::make_shared<Journal>(dataFolder, world.Time);
    StandIns& standIns = world.Get<StandIns>();

    Outside& outside = world.Get<Outside>();
    outside.ThisDevice.Connect(std::make_shared<StandInDevice>(world, std::move(desktop)));
    outside.Analytics.Connect(std::make_shared<StandInAnalytics>(journal));
    outside.RemoteConfig.Connect(std::make_shared<StandInRemoteConfig>(dataFolder, world.Time));
    outside.Push.Connect(std::make_shared<StandInPush>(world, journal));
    ConnectStandInNetworks(outside, standIns);
    return standIns;
}

} // namespace redoubt
