#pragma once

#include "battle/flow/LoadingScreen.h"

namespace redoubt {

/// Covers a scene load, which it starts once it is fully shown. Its data is "Opponent", or what to open at home:
/// "Home", "AttackInit" or "AttackSearch".
class WidgetLoadBase : public LoadingScreen {
public:
    ~WidgetLoadBase() override { MissionPlayCounter = 0; }

    void SetData(const std::string& serializedData) override;
    void Update() override;

private:
    void StartLoad(const std::string& target);
    static void ShowInterstitialIfDue();

    /// Strikes since the last interstitial advertisement.
    static inline int MissionPlayCounter = 0;
    bool LoadLevel = false;
};

} // namespace redoubt
