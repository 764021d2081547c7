#include "bake/BakePostcards.h"

#include "bake/PictureRow.h"
#include "bake/Studio.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/render/model/ModelLibrary.h"

namespace redoubt {
namespace {

/// Long enough for smoke to rise.
constexpr float kSettlingSeconds = 7;

void PlaceCast(Object& set, const JsonField& cast) {
    for (const JsonField& member : cast.Items()) {
        member.AllowOnly({"model", "attach", "clips", "clip", "at", "rot"});
        BuildSubject(set, member).SetLocalPosition(member["at"].As<Vec3>());
    }
}

Image Draw(Studio& studio, const JsonField& row) {
    row.AllowOnly({"level", "size", "eye", "look", "fov", "cast"});
    Object& set = studio.NewSet();
    SpawnLevel(set, studio.GetWorld().Get<ModelLibrary>().LoadLevel(row["level"].As<std::string>()));
    if (row.Has("cast")) PlaceCast(set, row["cast"]);
    studio.Run(kSettlingSeconds);
    studio.Lens().FieldOfView = row["fov"].As<float>();
    studio.Aim(row["eye"].As<Vec3>(), row["look"].As<Vec3>());
    return studio.Shoot(ReadPictureSize(row["size"]));
}

} // namespace

int BakePostcards(const Path& folder, std::string_view prefix) {
    int count = 0;
    for (const auto& [name, row] : JsonField::Load(ContentPath("postcards.json")).Members()) {
        if (!name.starts_with(prefix)) continue;
        // A studio each, so that a picture's smoke and snow do not depend on which were drawn before it.
        Studio studio;
        Draw(studio, row).Save(folder / (name + ".jpg"));
        ++count;
    }
    return count;
}

} // namespace redoubt
