#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Curve.h"
#include "platform/widgets/Widget.h"

namespace redoubt {

/// The base of every screen and popup. A screen exists for the whole run; it works off a queue of show and hide
/// requests in real time, and its object is switched off while it is hidden.
class MenuWidget : public Component {
public:
    /// 0 hidden, 1 shown.
    float ShowPercent = 1;
    /// Visibility, and amount hidden, over curve time. Both must end above 0.99.
    Curve ShowCurve{{{0, 0}, {1, 1}}, Curve::Shape::Smooth};
    Curve HideCurve = ShowCurve;
    /// Curve time per real second.
    float AnimationTimeMultiplyer = 6;
    /// While this is the current section the bottom bar is hidden.
    bool HideBottom = false;
    /// UpdateGUIInfo is called once a second.
    bool RefreshesEachSecond = false;

    /// Makes the widgets under Root and binds them. Called once, before the tables and the player's record exist.
    virtual void BuildLayout() = 0;

    /// `serializedData` reaches SetData only when this show follows a hide.
    virtual void Show(float delay, const std::string& serializedData);
    /// From now on the screen answers no touch, so a second tap cannot pay twice.
    virtual void Hide();
    /// Splits the data at '#' into `widgetData`. An override calls this first.
    virtual void SetData(const std::string& serializedData);
    /// Refreshes the content from the record and the tables.
    virtual void UpdateGUIInfo() {}

    /// An override calls this first.
    void Update() override;

    /// Shown, or on its way to being shown.
    bool IsOpen() const { return ShowQueue.empty() ? LastStateIsShow : ShowQueue.back().Show; }
    /// Open, with no transition left to run.
    bool IsFullyShown() const { return ShowQueue.empty() && LastStateIsShow; }
    /// Hides it without a transition. It switches itself off at its next update.
    void HideAtOnce();

    Widget& Root() const;
    /// Has a container slide away by `exit` UI units as the screen hides, or fade if that is zero.
    /// A screen with no such container fades as a whole.
    void Animate(Widget& container, Vec2 exit);

protected:
    struct SHOW {
        bool Show;
        /// The real time at which the transition starts.
        float Delay;
        std::string Data;
    };

    /// A field of `widgetData`; a ParseError when it is missing or no number.
    const std::string& DataText(std::size_t field) const;
    int DataNumber(std::size_t field) const;

    std::vector<std::string> widgetData;
    std::deque<SHOW> ShowQueue;
    /// True for one frame a second, once data has been set.
    bool UpdateOnSecond = false;
    bool DataWasSet = false;
    /// True while the show transition runs.
    bool IsShowing = false;

private:
    struct Container {
        Ref<Widget> Box;
        Vec2 Exit;
    };

    float CurveTime(const SHOW& request) const;
    void StepShow(const SHOW& request);
    void StepHide(const SHOW& request);
    void Tick();
    void PlaceContainers();

    std::vector<Container> containers_;
    bool LastStateIsShow = true;
    /// The last request that was begun was a show.
    bool PrevStat = true;
    float SecondTimer = 0;
};

} // namespace redoubt
