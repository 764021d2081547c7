#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// What the splash screen and the loading screens share: a region's picture, a tip and a progress bar.
class LoadingScreen : public MenuWidget {
public:
    void BuildLayout() override;

    /// 0..1; more counts as full.
    void SetPercent(float percent);
    /// The name of a region's picture; the region counts from 1.
    static std::string SplashOf(int regionId);

protected:
    /// The region counts from 1.
    void ShowRegion(int regionId);
    void PickTip();

private:
    void OnCreate() override { PickTip(); }

    Ref<Sprite> texMainSplash;
    Ref<ProgressBar> progress;
    Ref<Label> lblTipOfTheDay;
};

} // namespace redoubt
