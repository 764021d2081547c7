#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/net/Http.h"
#include "platform/scene/Component.h"

namespace redoubt {

class GameManager;
class RecordMap;

/// The link to the game server, and the first thing to wake: it starts the game manager, finds the server, fetches
/// dictionary and database, and then lets the rest of the game start. Its world needs `Http` and `Preferences`.
class ServerManager : public Component {
public:
    /// Header lines, name and value.
    using HeaderLines = std::vector<std::pair<std::string, std::string>>;
    /// Gets the status, 0 when no reply came, the body or a description of the failure, and the reply's header lines
    /// by their names in lower case.
    using ReplyHandler = std::function<void(int, const std::string&, const std::map<std::string, std::string>&)>;

    ~ServerManager() override;

    static inline Ref<ServerManager> Me;

    // From the store's configuration, once the game manager has chosen it.
    static inline std::string ProjectName;
    static inline std::string PortNo; ///< The query value "p"; no network port.
    static inline std::string IPAddress;
    static inline std::string Website;

    /// For the request queue only. A `kind` other than "GET" and "PUT" sends nothing; `jsonDic` may be null. Once
    /// there is an account, the request carries its credentials besides `headers`.
    static void SendRequest(const std::string& kind, const std::string& strRequest, const std::string& extraInfo,
                            const RecordMap* jsonDic, HeaderLines headers, ReplyHandler pmCallback);

    Ref<GameManager> GM;
    std::string CipherPassword;
    std::string CommonDBInfo; ///< The database text built into the app.
    std::string DebugDBName = "CommonDB.info";

    /// The start-up overlay, which is up until the database has loaded. Optional, as its camera is.
    Ref<Object> UI;
    Ref<Component> OwnCamera;
    /// Raised at wake-up with the stored player id, for the overlay's `lblUserId`.
    Signal<const std::string&> UserIdRead;

    float RequestTimeOut = 20; ///< Seconds, for each send of a queued request.
    float DownloadTimeOut = 5; ///< Seconds, for the address look-up and for the dictionary.

private:
    void OnCreate() override;
    void ShowOverlay(bool shown);
    void DisableCamera();

    void GET(const std::string& strCorrectRequest, HeaderLines headers, ReplyHandler pmCallback);
    void PUT(const std::string& strCorrectRequest, std::string body, HeaderLines headers, ReplyHandler pmCallback);
    void Exchange(HttpRequest request, ReplyHandler pmCallback);

    Routine RefreshIPAdress();
    Routine Download(std::string url, HttpResponse* response);
    void StoreAddress(const HttpResponse& lookUp);
    void UseStoredAddress();
    void StoreDictionary(const HttpResponse& download);
    std::string DatabaseName() const;

    void LoadCommonDB(const std::optional<std::string>& strDatabase);
    void LoadBestDatabase(const std::optional<std::string>& downloaded);
    void LoadDatabaseText(const std::string& text);
    void EnsureLocalDatabase();
    void WriteLocalDatabase(const std::string& text);
};

} // namespace redoubt
