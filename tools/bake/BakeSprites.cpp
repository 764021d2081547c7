#include "bake/BakeSprites.h"

#include "bake/PictureRow.h"
#include "bake/Studio.h"
#include "platform/core/JsonField.h"

namespace redoubt {
namespace {

constexpr int kOversampling = 3;
constexpr float kFieldOfView = 18;
constexpr float kDefaultMargin = 0.04f;
constexpr Color kRim = Color::Hex(0x93A4B6, 0.55f);
constexpr int kRimWidth = 2; ///< pixels

/// A little brighter than daylight, with the sun over the viewer's shoulder.
Environment LightFrom(float viewYaw) {
    return {.ToSun = Euler(-50, viewYaw + 30, 0) * kForward,
            .SunColor = {0.42f, 0.39f, 0.33f, 1},
            .SkyLight = {0.84f, 0.85f, 0.92f, 1},
            .BounceLight = {0.7f, 0.72f, 0.8f, 1}};
}

/// The greatest alpha within a rim's width of that pixel.
float CoverNear(const Image& picture, int x, int y) {
    int cover = 0;
    for (int v = std::max(y - kRimWidth, 0); v <= std::min(y + kRimWidth, picture.Height() - 1); ++v)
        for (int u = std::max(x - kRimWidth, 0); u <= std::min(x + kRimWidth, picture.Width() - 1); ++u)
            if (std::hypot(u - x, v - y) < kRimWidth + 0.5) cover = std::max<int>(cover, picture.At(u, v).a);
    return static_cast<float>(cover) / 255;
}

/// Lays the picture over a pale, slightly larger silhouette, without which black steel is lost on a dark panel.
Image WithRim(const Image& picture) {
    Image rimmed = picture;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color own = ToColor(picture.At(x, y));
            const float alpha = own.A + (1 - own.A) * kRim.A * CoverNear(picture, x, y);
            Color mixed = Lerp(kRim, own, alpha > 0 ? own.A / alpha : 0);
            mixed.A = alpha;
            rimmed.At(x, y) = ToPixel(mixed);
        }
    }
    return rimmed;
}

/// Fills the picture's height with the subject between two heights, and lets the rest run off the edges.
void FrameCrop(Studio& studio, Vec2 view, Vec2 heights) {
    const Vec3 middle = kUp * (heights.x + heights.y) / 2.0f;
    const float distance = (heights.y - heights.x) / 2 / std::tan(glm::radians(kFieldOfView) / 2);
    studio.Aim(middle - Euler(view.y, view.x + 180, 0) * kForward * distance, middle);
}

Image Draw(Studio& studio, const JsonField& group, const JsonField& row) {
    group.AllowOnly({"size", "view", "margin", "crop", "pictures"});
    row.AllowOnly({"model", "attach", "clips", "clip", "rot", "view", "margin", "crop"});
    const glm::ivec2 size = ReadPictureSize(group["size"]);
    const Vec2 view = row.Get("view", group["view"].As<Vec2>());
    const Object& subject = BuildSubject(studio.NewSet(), row);
    if (row.Has("crop") || group.Has("crop"))
        FrameCrop(studio, view, (row.Has("crop") ? row : group)["crop"].As<Vec2>());
    else
        studio.Frame(subject, view, size, row.Get("margin", group.Get("margin", kDefaultMargin)));
    studio.Light(LightFrom(view.x));
    return WithRim(studio.Shoot(size, kOversampling));
}

} // namespace

int BakeSprites(const Path& folder, std::string_view prefix) {
    Studio studio;
    studio.Lens().Clear = Camera::Clearing::Color;
    studio.Lens().Background = kClear;
    studio.Lens().FieldOfView = kFieldOfView;
    int count = 0;
    for (const JsonField& group : JsonField::Load(ContentPath("pictures.json")).Items()) {
        for (const auto& [name, row] : group["pictures"].Members()) {
            if (!name.starts_with(prefix)) continue;
            Draw(studio, group, row).Save(folder / (name + ".png"));
            ++count;
        }
    }
    return count;
}

} // namespace redoubt
