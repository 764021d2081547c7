#pragma once

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "foundation/Settings.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Files.h"

namespace redoubt {

/// While it stands, the shipped English dictionary, database and default player are the running game's.
class ShippedContent {
public:
    static std::string DatabaseText() { return ReadFile(ContentPath("CommonDB.info")); }

    explicit ShippedContent(int now = 0) {
        dictionary_.Init();
        CommonDB::LoadInfo(DatabaseText(), settings_.Version);
        GameClient::CreateDefaultClient(CommonDB::DefaultUserRow, now);
    }

    ~ShippedContent() {
        GameClient::DefaultClient.reset();
        CommonDB::Reset();
    }

private:
    Settings settings_ = LoadSettings(ContentPath());
    GameDic dictionary_{settings_};
};

} // namespace redoubt
