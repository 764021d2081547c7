/*
 * Runs a screen's transitions from a queue of requests. Show and Hide append to it, and Update
 * works on the front one until its curve is done, then places the containers by ShowPercent.
 * PrevStat tells which kind of request was begun last, LastStateIsShow which was finished last.
 */
#include "ui/navigation/MenuWidget.h"

#include "platform/core/Format.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"

namespace redoubt {

// A request is dropped only when it repeats the newest one, so that a screen always ends as it was last asked to.
void MenuWidget::Show(float delay, const std::string& serializedData) {
    if (!ShowQueue.empty() && ShowQueue.back().Show) return;
    ShowQueue.push_back({true, Time().RealNow + delay, serializedData});
    Owner().SetActive(true);
}

void MenuWidget::Hide() {
    if (!ShowQueue.empty() && !ShowQueue.back().Show) return;
    ShowQueue.push_back({false, Time().RealNow, ""});
    // Set here so that touches stop at once, not at the next Update.
    Root().Inert = true;
}

void MenuWidget::HideAtOnce() {
    ShowQueue.clear();
    ShowPercent = 0;
    // With the queue empty and this false, the next Update switches the object off.
    LastStateIsShow = PrevStat = IsShowing = false;
    PlaceContainers();
}

void MenuWidget::SetData(const std::string& serializedData) {
    widgetData = Split(serializedData, '#');
    DataWasSet = true;
}

void MenuWidget::Update() {
    if (!ShowQueue.empty()) {
        const SHOW& head = ShowQueue.front();
        head.Show ? StepShow(head) : StepHide(head);
    } else if (!LastStateIsShow) {
        Owner().SetActive(false);
    }
    PlaceContainers();
    Tick();
    if (UpdateOnSecond && RefreshesEachSecond) UpdateGUIInfo();
}

Widget& MenuWidget::Root() const {
    return *Owner().Get<Widget>();
}

void MenuWidget::Animate(Widget& container, Vec2 exit) {
    containers_.push_back({container, exit});
}

const std::string& MenuWidget::DataText(std::size_t field) const {
    if (field >= widgetData.size()) throw ParseError(Format("the screen's data has no field {0}", field));
    return widgetData[field];
}

int MenuWidget::DataNumber(std::size_t field) const {
    return ParseInt(DataText(field));
}

float MenuWidget::CurveTime(const SHOW& request) const {
    // Negative until the delay has passed. At a rate of 6, a tenth of a second gives 0.6.
    return (Time().RealNow - request.Delay) * AnimationTimeMultiplyer;
}

void MenuWidget::StepShow(const SHOW& request) {
    // True on the first frame of a show that follows a hide, so the data is loaded once, even
    // before the delay ends.
    if (!std::exchange(PrevStat, true)) {
        SetData(request.Data);
        UpdateGUIInfo();
    }
    if (!LastStateIsShow) {
        ShowPercent = ShowCurve.Evaluate(CurveTime(request));
        IsShowing = ShowPercent <= 0.99f;
        if (IsShowing) return;
    }
    // This destroys `request`, which refers to the front of the queue, so it must not be read
    // afterwards.
    ShowQueue.pop_front();
    ShowPercent = 1;
    LastStateIsShow = true;
}

void MenuWidget::StepHide(const SHOW& request) {
    PrevStat = false;
    if (LastStateIsShow) {
        ShowPercent = 1 - HideCurve.Evaluate(CurveTime(request));
        // Mirrors the 0.99 of StepShow: the last hundredth is skipped and ShowPercent set to
        // exactly 0.
        if (ShowPercent >= 0.01f) return;
    }
    ShowQueue.pop_front();
    ShowPercent = 0;
    LastStateIsShow = false;
}

void MenuWidget::Tick() {
    SecondTimer += Time().RealDelta;
    UpdateOnSecond = SecondTimer >= 1 && DataWasSet;
    if (SecondTimer >= 1) SecondTimer = 0;
}

void MenuWidget::PlaceContainers() {
    Widget& root = Root();
    root.Inert = !IsOpen() || !PrevStat;
    // With containers the root stays opaque until ShowPercent is 0, as they do the moving or
    // fading.
    root.Alpha = containers_.empty() ? ShowPercent : ShowPercent > 0 ? 1 : 0;
    for (const auto& [box, exit] : containers_) {
        if (exit == Vec2(0))
            box->Alpha = ShowPercent;
        else
            box->Owner().SetLocalPosition(Vec3(glm::trunc(exit * (1 - ShowPercent)), 0));
    }
}

} // namespace redoubt
