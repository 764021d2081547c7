#pragma once

#include "platform/outside/desktop/Delivery.h"
#include "platform/outside/desktop/Desktop.h"
#include "platform/outside/desktop/Notices.h"
#include "platform/outside/desktop/PlaceholderAd.h"

namespace redoubt {

class World;

/// What the desktop's stand-ins for the outside services have on screen, for the interface to draw.
class StandIns {
public:
    explicit StandIns(World& world);

    void Update();
    /// An advertisement or a dialog is up, so no input is meant for the game.
    bool CoverGame() const { return Ad.IsPlaying() || Dialogs.Top(); }

    PlaceholderAd Ad;
    DeviceDialogs Dialogs;
    DeviceToasts Toasts;
    Delivery Answers;

private:
    const Clock& time_;
};

/// Connects a stand-in for every outside service; none of them uses the network. The world needs its `Preferences`,
/// whose data folder takes their files.
StandIns& InstallDesktopStandIns(World& world, Desktop desktop = SystemDesktop());

} // namespace redoubt
