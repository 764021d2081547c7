/*
 * Sets up an engine with only the services on it and records what they pay, toast and log. The
 * fixture outlives its worlds: `NewWorld` replaces the engine, while the store, the database and
 * the recorded results carry over to the next launch. `Launch` then installs the database, builds
 * the services in the current world and listens to the ad manager. The pass phrase, debug mode,
 * store and installed database are global, so the destructor puts them back for the next test.
 */
#pragma once

#include <gmock/gmock.h>

#include "foundation/Cipher.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "platform/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/outside/Outside.h"
#include "services/ServiceObjects.h"
#include "services/TarnelAnalytics.h"
#include "services/ads/GUILoadingAd.h"
#include "services/ads/VideoADManager.h"
#include "support/CapturedLog.h"

namespace redoubt {

using Texts = std::vector<std::string>;

/// A launch of the services alone. Set `store`, `database` and the outside services, then call `Launch`.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() {
        Cipher::PassPhrase = "test";
        TarnelDebug::Start(DebugMODE::DefaultDebug);
        GameDic::Store = &store;
        database.BundleID = "org.maker.game";
        // Tests of the waterfall count on these 3 seconds and look just before and after them.
        database.ADSystemDelay = 3;
        for (int network = 1; network < std::ssize(kADSystemNames.Names); ++network)
            database.AdSystemKeys.Add(
                {.AdSystem = ADSystem(network), .Key = "key", .RewardVideo = "video", .Interstitial = "full"});
        NewWorld();
    }

    // The engine goes first, while the globals its services may use still stand. Faults are
    // checked after that, so those logged while it shuts down count too.
    ~ServicesFixture() override {
        engine.reset();
        EXPECT_EQ(log.Faults, 0) << testing::PrintToString(log.Lines);
        CommonDB::Reset();
        GameDic::Store = nullptr;
        TarnelDebug::Stop();
        Cipher::PassPhrase.clear();
    }

    /// Ends the launch. The next one keeps its files in `dataFolder`, if there is one.
    void NewWorld(const Path& dataFolder = {}) {
        // Assigning the new engine directly would build it while the old one still ran. Resetting
        // first keeps the two from using the same folder together.
        engine.reset();
        engine = std::make_unique<Engine>();
        if (dataFolder.empty())
            GetWorld().Install<Preferences>();
        else
            GetWorld().Install<Preferences>(dataFolder);
    }

    // The listeners belong to the manager of this world, so they are connected anew at each
    // launch. A reward is noted as its reason and id, such as "Gold 0".
    ServiceObjects Launch(const ServiceSettings& settings = {}) {
        CommonDB::Install(database);
        const ServiceObjects objects = BuildServiceObjects(GetWorld(), settings);
        VideoADManager& ads = objects.AdManager;
        ads.Init();
        ads.RewardEarned.Connect([this](ADReason why, int id) { paid.push_back(Format("{0} {1}", NameOf(why), id)); });
        ads.SpinEarned.Connect([this] { paid.push_back("spin"); });
        ads.ToastWanted.Connect([this](const std::string&, float) { ++toasts; });
        // Reads the stored tags, so a test that plants them in the preferences must do so before
        // `Launch`.
        TarnelAnalytics::Initialize();
        return objects;
    }

    World& GetWorld() { return engine->GetWorld(); }
    Outside& GetOutside() { return GetWorld().Get<Outside>(); }
    static VideoADManager& Ads() { return *VideoADManager::Me; }
    static GUILoadingAd& Panel() { return *Ads().LoadingAd; }
    // A missing tag reads as 0, and one that holds no whole number throws a `ParseError`.
    static int Tag(const std::string& name) { return TarnelAnalytics::GetTag<int>(name, 0); }

    CapturedLog log;
    TemporaryFolder folder;
    AppStore store;
    Database database;
    std::unique_ptr<Engine> engine;
    // Neither this nor `toasts` is cleared by `NewWorld`. A test with several worlds must reset
    // them or allow for the sum.
    Texts paid;
    int toasts = 0;
};

} // namespace redoubt
