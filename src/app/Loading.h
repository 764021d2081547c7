#pragma once

#include <memory>

#include "platform/scene/World.h"
#include "platform/widgets/Widget.h"

namespace redoubt {

class AudioSource;
class ServerManager;

/// The first scene: it applies the stored resolution, fades the logo in and loads the main scene.
class Loading : public Component {
public:
    static void Build(World& world);

private:
    void OnFirstFrame() override;
    void Update() override;

    Ref<Widget> MainPanel, LoadingRing;
    Ref<AudioSource> aduioSrc;
    bool AudioPlayed = false;
    std::shared_ptr<const SceneLoad> op;
};

/// Keeps the logo up while the server manager fetches the database.
void BuildStartUpOverlay(ServerManager& server);

} // namespace redoubt
