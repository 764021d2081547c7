/*
 * Reads what rows of picture tables share: a checked size, and a subject that is spawned, given
 * its attachments, posed and turned, in that order.
 */
#include "bake/PictureRow.h"

#include "platform/animation/Rig.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/render/model/Reading.h"

namespace redoubt {
namespace {

constexpr int kLargestSide = 2048;

} // namespace

glm::ivec2 ReadPictureSize(const JsonField& field) {
    const std::vector<JsonField> sides = field.Items();
    // Comes before the elements are indexed; each side must then lie between 1 and 2048.
    if (sides.size() != 2) field.Fail("expected a width and a height");
    return {ReadCount(sides[0], 1, kLargestSide), ReadCount(sides[1], 1, kLargestSide)};
}

Object& BuildSubject(Object& set, const JsonField& row) {
    Object& subject = SpawnModel(set, row["model"].As<std::string>()).Owner();
    if (row.Has("attach"))
        for (const auto& [joint, model] : row["attach"].Members())
            SpawnModel(subject.Child(joint), model.As<std::string>());
    if (row.Has("clips"))
        StrikePose(subject, ClipSet::Load(row["clips"].As<std::string>()), row["clip"].As<std::string>(), 0);
    // Turned last and as a whole, so attachments turn along. A row without "rot" leaves the
    // subject unturned.
    subject.SetLocalRotation(Euler(row.Get("rot", Vec3(0))));
    return subject;
}

} // namespace redoubt
