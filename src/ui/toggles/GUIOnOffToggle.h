#pragma once

#include "platform/widgets/Button.h"

namespace redoubt {

/// An on/off setting that keeps its state in the preferences, and applies it when it is created.
class GUIOnOffToggle : public Component {
public:
    /// Adds the button that a toggle of any kind goes on.
    static Object& AddButton(Widget& parent, std::string name, Anchors edges);

    explicit GUIOnOffToggle(std::string prefName) : PrefName(std::move(prefName)) {}

    const std::string PrefName;
    /// The state while none is stored.
    int InitialCond = 1;

    void Toggle();

protected:
    virtual void SetON() = 0;
    virtual void SetOFF() = 0;

private:
    void OnCreate() override;

    Ref<Object> SprOn, SprOff;
    int _Toggle = 1;
};

} // namespace redoubt
