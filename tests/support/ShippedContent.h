/*
 * Fills the game's process-wide database and default player from the shipped files on construction
 * and clears them on destruction, so two of these must not overlap.
 */
#pragma once

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "foundation/Settings.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"

namespace redoubt {

/// While it stands, the shipped English dictionary, database and default player are the running game's.
class ShippedContent {
public:
    static std::string DatabaseText() { return ReadFile(ContentPath("CommonDB.info")); }

    static GameClient NewPlayer(int now = 0) {
        // The fixed seed gives the same random sequence on each call.
        Random random(1);
        return GameClient(now, random);
    }

    explicit ShippedContent(int now = 0) {
        dictionary_.Init();
        CommonDB::LoadInfo(DatabaseText(), settings_.Version);
        GameClient::CreateDefaultClient(CommonDB::DefaultUserRow, now, random_);
    }

    ~ShippedContent() {
        GameClient::DefaultClient.reset();
        CommonDB::Reset();
    }

private:
    // Declared first because the dictionary is built from it; the constructor's LoadInfo also
    // needs its version.
    Settings settings_ = LoadSettings(ContentPath());
    GameDic dictionary_{settings_};
    Random random_{1};
};

} // namespace redoubt
