#pragma once

#include "platform/widgets/Button.h"

namespace redoubt {

/// A low (1), medium (2) or high (3) setting that keeps its state in the preferences, and applies it at its first
/// frame.
class GUIThreeStateButton : public Component {
public:
    /// Adds the button that a setting of any kind goes on.
    static Object& AddButton(Widget& parent, std::string name, Anchors edges);

    explicit GUIThreeStateButton(std::string prefName) : PrefName(std::move(prefName)) {}

    const std::string PrefName;
    /// The state while none is stored.
    int InitialCond = 2;

    /// Chooses by the third of the button under the pointer.
    void Clicked();
    /// Any other number than 1, 2 or 3 is stored, and neither shown nor applied.
    void SetCondition(int cond);

protected:
    virtual void SetLOW() = 0;
    virtual void SetMED() = 0;
    virtual void SetHIGH() = 0;

private:
    void OnFirstFrame() override;

    Ref<Button> button_;
    Ref<Object> L, M, H;
};

} // namespace redoubt
