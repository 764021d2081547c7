/*
 * Films models with a camera of their own into a texture that a widget shows as its picture. Build
 * adds the widget and, through AddLens, the camera; a stage first makes a set deep under the world
 * with a turntable on it. Show finds or loads a model there and passes it to Exhibit, which
 * centres it and records its reach. Refresh places the camera by that reach.
 */
#include "ui/kit/ModelStage.h"

#include "game/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/model/ModelInstance.h"
#include "ui/elements/ShowCaseRotatableItems.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float kFieldOfView = 20, kPitch = 8;
/// The share of the view that an exhibit may fill.
constexpr float kFill = 0.94f;
/// Stages lie deep under the world, and this many metres apart so that none films another.
constexpr float kSpacing = 100, kDepth = 600;

Environment StudioLight() {
    return {.ToSun = Normalized(Vec3(-0.45f, 0.65f, -0.6f)),
            .SunColor = {0.72f, 0.66f, 0.54f, 1},
            .SkyLight = {0.78f, 0.84f, 0.98f, 1},
            .BounceLight = {0.52f, 0.58f, 0.70f, 1}};
}

} // namespace

CameraView& CameraView::Build(Widget& parent, std::string name, Anchors edges) {
    auto& view = kit::Add<CameraView>(parent, std::move(name), edges);
    view.AddLens(view.Owner());
    return view;
}

void CameraView::AddLens(Object& mount) {
    Object& object = mount.AddChild("Lens");
    Lens = object.Add<Camera>();
    Lens->Mask = MaskOf(Layers::ShowcaseObjects);
    Lens->Clear = Camera::Clearing::Color;
    Lens->Background = kClear;
    Lens->FieldOfView = kFieldOfView;
    Lens->Far = kSpacing / 2;
    Lens->Target = Picture = Texture::ToFilm(1, 1);
    Lens->LitBy = object.Add<Lighting>();
    Lens->LitBy->IsDefault = false;
    Lens->LitBy->Air = StudioLight();
}

// The film is at least 1 by 1, even for an empty box. One that is 300 wide is kept at 301 and
// replaced at 302.
void CameraView::Refresh() {
    const Rect box = PixelRect();
    const int width = std::max(RoundToInt(box.Width), 1), height = std::max(RoundToInt(box.Height), 1);
    // A sliding container's rounding must not cost a new texture each frame.
    if (std::abs(width - Picture->Width()) > 1 || std::abs(height - Picture->Height()) > 1)
        Lens->Target = Picture = Texture::ToFilm(width, height);
}

ModelStage& ModelStage::Build(Widget& parent, std::string name, Anchors edges) {
    // Counted before this stage is added: with none there it stands at x 0, with two at 200.
    const auto others = static_cast<float>(parent.GetWorld().FindAll<ModelStage>().size());
    auto& stage = kit::Add<ModelStage>(parent, std::move(name), edges);
    Object& set = stage.Owner().AddChild("Set");
    set.SetLayer(Layers::ShowcaseObjects);
    set.SetLocalPosition({others * kSpacing, -kDepth, 0});
    stage.Turntable = set.AddChild("Turntable").Add<ShowCaseRotatableItems>();
    stage.AddLens(set);
    return stage;
}

void ModelStage::Show(const std::string& model) {
    Object& table = Turntable->Owner();
    Object* exhibit = table.Find(model);
    if (!exhibit) {
        exhibit = &SpawnModel(table, model).Owner();
        // Find looks for this name, so the next Show of the model reuses the object.
        exhibit->SetName(model);
    }
    Exhibit(*exhibit, exhibit->Get<ModelInstance>()->Source->Bounds());
}

void ModelStage::Exhibit(Object& exhibit, const MeshBounds& bounds) {
    for (Object* child : Turntable->Owner().Children()) child->SetActive(child == &exhibit);
    exhibit.SetLayerInTree(Layers::ShowcaseObjects);
    exhibit.SetLocalPosition(-bounds.Center());
    // A box 3 wide, 2 high and 4 deep has a ground diagonal of 5, so its reach is 2.5 by 1.
    reach_ = Vec2(glm::length(Flat(bounds.Size())), bounds.Size().y) / 2.0f;
}

void ModelStage::Refresh() {
    CameraView::Refresh();
    const Vec2 picture = Lens->PixelSize();
    const float slope = kFill * std::tan(glm::radians(kFieldOfView / 2));
    const float tall = reach_.y + reach_.x * std::sin(glm::radians(kPitch));
    // The tighter of width and height decides, and half a radius more allows for the near side,
    // which looks larger. A reach of 1 by 1 in a square picture gives 1.14 / 0.166 + 0.5, about
    // 7.4.
    const float distance = std::max(reach_.x * picture.y / picture.x, tall) / slope + reach_.x / 2;

    const Quat turn = Euler(kPitch, 0, 0);
    Lens->Owner().SetLocalRotation(turn);
    Lens->Owner().SetLocalPosition(turn * kForward * -distance);
    Lens->Near = distance / 10;
}

} // namespace redoubt
