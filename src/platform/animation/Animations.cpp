/*
 * Loads clip sets and controllers once per name, shares them among their players, and steps the
 * running ones each frame.
 */
#include "platform/animation/Animations.h"

#include "platform/animation/Animated.h"
#include "platform/animation/Controller.h"
#include "platform/core/JsonField.h"
#include "platform/scene/World.h"

namespace redoubt {

ClipSetPtr Animations::GetClips(const std::string& name) {
    ClipSetPtr& clips = clips_[name];
    // If loading throws, the entry stays null and the next request tries again.
    if (!clips) clips = ClipSet::Load(name);
    return clips;
}

ControllerPtr Animations::GetController(const std::string& name) {
    ControllerPtr& controller = controllers_[name];
    if (!controller) {
        const JsonField file = JsonField::Load(ContentPath("controllers/" + name + ".json"));
        // Going through GetClips lets controllers share a clip set.
        controller = Controller::Read(file, GetClips(file["clips"].As<std::string>()));
    }
    return controller;
}

void Animations::Update() {
    for (Animated* animated : running_) animated->Advance(world_.Time.Delta);
}

} // namespace redoubt
