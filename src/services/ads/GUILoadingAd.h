#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace redoubt {

enum class ADSystem;

/// The wait for a rewarded video: takes the database's networks of this region in turn, gives each its delay to get
/// ready, and shows the first video that does. Its object is on for as long as the player waits; the interface draws
/// the panel.
class GUILoadingAd : public Component {
public:
    void Show();
    void Hide();
    bool IsShown() const { return IsRunning(); }

    /// Takes the next network.
    void CheckADSystems();
    void StartShowingAd() { showingAd = true; }

    int MaxADSystems = 0;
    int CheckedADSystems = 0;
    ADSystem CurAdSystem{};
    bool showingAd = false;

private:
    void Update() override;
    void GiveUp();
    void ShowVideoIfReady();

    /// When the current network was taken, in game time and on the device's calendar.
    double ShowTime = 0;
    double ShowTimeUnscaled = 0;
    /// The networks of this request, each waited for in turn. One that cannot serve here would only cost its delay.
    std::vector<ADSystem> waterfall_;
    /// Some networks stay ready while they play, and must not be asked twice for one request.
    std::vector<ADSystem> askedToShow_;
};

} // namespace redoubt
