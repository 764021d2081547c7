#pragma once

#include <string>

#include "platform/widgets/TextureView.h"

namespace redoubt {

class Camera;
class ShowCaseRotatableItems;
struct MeshBounds;

/// Shows what a camera of its own sees of the showcase layer, over whatever is behind the widget.
class CameraView : public TextureView {
public:
    static CameraView& Build(Widget& parent, std::string name, Anchors edges);

    /// It films only while the widget is switched on.
    Ref<Camera> Lens;

protected:
    void AddLens(Object& mount);
    void Refresh() override;
};

/// A lit turntable that shows one model at a time, as large as fits however it is turned.
class ModelStage : public CameraView {
public:
    static ModelStage& Build(Widget& parent, std::string name, Anchors edges);

    /// Shows a model of content/models, which is loaded the first time.
    void Show(const std::string& model);
    /// Shows a child of the turntable's object and hides the others. `bounds` are in the child's own space.
    void Exhibit(Object& exhibit, const MeshBounds& bounds);

    Ref<ShowCaseRotatableItems> Turntable;

protected:
    void Refresh() override;

private:
    /// The radius and half the height of the cylinder that the exhibit sweeps.
    Vec2 reach_{1};
};

} // namespace redoubt
