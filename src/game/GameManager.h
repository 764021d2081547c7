#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/TarnelDebug.h"
#include "foundation/record/GameClient.h"
#include "game/GameModes.h"
#include "game/Layers.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace redoubt {

class AudioSource;
class BonusItem;
class BotStriker;
class DefendTower;
class GameFlow;
class Ironsights;
class PlayerAssets;
class SpecialTower;
class VideoADManager;

/// The state that every layer above shares for the whole run: the records, the phase of play, the clock and the
/// objects that outlive scenes. The statics go back to their first values when the manager is destroyed.
class GameManager : public Component {
public:
    ~GameManager() override;

    static inline Ref<GameManager> Me;

    /// The player. Blank until `PacketManager::ClientStart`.
    static inline GameClient Client;
    /// The base being attacked. Always a copy of its own, so anything may be written into it.
    static inline GameClient Opponent;
    static inline GameClient TutClient;
    /// The built-in opponents.
    static inline std::vector<GameClient> EmbedClients;

    static inline GameMODE GameMode = GameMODE::Build;
    static inline MAINBASE_MODE MainBaseMode = MAINBASE_MODE::Home;
    static inline bool IsOnSplashScreen = true;
    /// The next home load lays out the region's saved layout.
    static inline bool UsrChangedRegion = false;
    static inline bool AutoTrigger = true;
    /// Seconds; set by the ping.
    static inline int ServerClientTimeDifference = 0;

    static inline std::array<Ref<DefendTower>, GameClient::kTowerSlots> DefendTowers;
    /// The bomb case, then the safe.
    static inline std::array<Ref<SpecialTower>, 2> SpecialTowers;
    static inline std::array<Ref<BotStriker>, 3> StrikerBots;
    /// The striker bot for each place of the next strike; -1 leaves the place empty.
    static inline std::array<int, 3> StrikerTeamID{};
    static inline GridPosition AttackPointPos;

    /// The game clock: whole seconds on the server's scale. Every moment in a record is measured on it.
    static int CurrentTimeRough();
    static bool TutorialIsRunning();

    /// A new player's record, as of now.
    static GameClient NewRecord();

    /// Whether a built-in base has a number of towers that suits the player's trophies. If so, rolls their levels.
    static bool EstimateEmbedClient(GameClient& embedClient);

    /// Makes this `Me`, starts the game's log and hands on to `Flow`. The server manager calls it as it wakes.
    void Init();
    /// Reads `TutClient` and `EmbedClients` from their texts. Needs `PacketManager::ClientStart` before it.
    void LoadEmbedClients();

    // Each of these is carried out by `Flow`, and does nothing without one.
    void EnableMainGameObjects();
    void MainClientLoadFinished();
    void LoadMainBase(MAINBASE_MODE mode);
    void LoadOpponentBase();

    /// Must last as long as this manager.
    GameFlow* Flow = nullptr;

    int Version = 0;
    DebugMODE DebugMode = DebugMODE::NoDebug;
    bool HideTutorial = false;
    ATTACK_MODE AttackWhome = ATTACK_MODE::Opponent;
    std::string TutClientTextAsset;
    std::vector<std::string> EmbedClientTextAssets;

    /// Scales the defenders' strength, within the two bounds. It follows wins and losses, and is not stored.
    float DynamicDifficulty = 1;
    float MinDifficulty = 0.8f;
    float MaxDifficulty = 1.5f;

    Ref<VideoADManager> AdManager;
    Ref<PlayerAssets> PlayerAssetsComponent;
    Ref<Ironsights> IronsightsComponent;
    /// The tutorial's root, which is on for as long as it runs.
    Ref<Object> Tutotial;
    Ref<Object> StrikeTimeParent;
    /// Holds the striker bots; on only during a strike.
    Ref<Object> StrikeTeamParent;
    Ref<BonusItem> BonusGoldItem, BonusHealthItem, BonusAmmoItem, BonusArmorItem;

    Ref<AudioSource> AmbientAudio;
    Ref<AudioSource> BackgroundMusic;
    AudioClip MenuMusicClip{"music_menu"};
    AudioClip OppBaseMusicClip{"music_preview"};
    float AmbientMaxVolume = 0.1f;
    float BackgroundMusicMaxVolume = 0.4f;
    float GUIVolume = 0.8f;

    LayerMask LayerDefault = MaskOf(Layers::Default);
    LayerMask LayerWorldCollision = MaskOf(Layers::WorldCollision);
    LayerMask LayerPlayer = MaskOf(Layers::Player);
    LayerMask LayerShowcaseObjects = MaskOf(Layers::ShowcaseObjects);
    LayerMask LayerNeuteralObjects = MaskOf(Layers::NeuteralObjects);
    LayerMask LayerDefendTeamBuildTime = MaskOf(Layers::DefendTeamBuildTime);
    LayerMask LayerDefendTeamAttackTime = MaskOf(Layers::DefendTeamAttackTime);
    LayerMask LayerStrikeTeamBuildTime = MaskOf(Layers::StrikeTeamBuildTime);
    LayerMask LayerStrikeTeamAttackTime = MaskOf(Layers::StrikeTeamAttackTime);
    LayerMask LayerBullet = MaskOf(Layers::Bullet);
    LayerMask LayerLOS = LayerWorldCollision;
    LayerMask LayerTeamMove = LayerWorldCollision;
    LayerMask LayerAutoTrigger = LayerWorldCollision | LayerDefendTeamAttackTime;
    LayerMask RifleMask = LayerWorldCollision | LayerDefendTeamAttackTime | LayerNeuteralObjects;
    LayerMask SniperMask = RifleMask;
};

} // namespace redoubt
