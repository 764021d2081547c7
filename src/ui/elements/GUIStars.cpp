/*
 * Builds a row of sockets with a star in each and shows as many stars as the count says. Once
 * Celebrate has made the sparks, SetStarCount also moves them to the last lit star and plays a
 * sound.
 */
#include "ui/elements/GUIStars.h"

#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "ui/elements/Burst.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

const AudioClip AudioCollected{"star"};

} // namespace

GUIStars& GUIStars::Build(Widget& parent, std::string name, Anchors edges, int stars) {
    Widget& box = kit::Group(parent, std::move(name), edges);
    auto& row = box.Owner().Add<GUIStars>();
    for (int i = 0; i < stars; ++i) {
        Sprite& socket = kit::Picture(box, "Socket", Column(i, stars, 2), "star empty");
        row.Stars.emplace_back(kit::Picture(socket, "Star", {}, "star"));
    }
    row.SetStarCount(0);
    return row;
}

void GUIStars::Celebrate() {
    // Needs a row of at least one star. Anchors from -1 to 2 give the sparks three times the
    // star's width and height, centred on it.
    MyParticle = Burst::Build(*Stars.front(), "Sparks", {{-1, 0}, {-1, 0}, {2, 0}, {2, 0}}, Tone::Gold);
}

void GUIStars::SetStarCount(int count) {
    // In a row of three a count of 5 becomes 3; the old count is kept to tell whether anything
    // changed.
    const int before = std::exchange(count_, Clamp(count, 0, static_cast<int>(Stars.size())));
    for (int i = 0; i < std::ssize(Stars); ++i) SetShown(*Stars[i], i < count_);
    // The call in Build ends here, before there are sparks. A fall from 3 to 2 goes on and
    // sparkles on the second star.
    if (!MyParticle || count_ == 0 || count_ == before) return;

    MyParticle->SetActive(false);
    MyParticle->SetParent(&Stars[count_ - 1]->Owner(), Object::Keep::LocalPose);
    MyParticle->SetActive(true);
    System<Audio>().Play(AudioCollected);
}

} // namespace redoubt
