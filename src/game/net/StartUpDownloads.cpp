/*
 * Takes the game from wake-up to a loaded database: first the server's address, then the
 * dictionary, then the database. `RefreshIPAdress` runs these steps over several frames and ends
 * by queueing the database request, whose callback, `LoadCommonDB`, loads a database and enables
 * the main game objects. A failed address or dictionary download does not stop the sequence. The
 * database falls back to the local file and then to the text built into the app.
 */
#include "foundation/Cipher.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "game/ServerManager.h"
#include "game/StartMessage.h"
#include "game/net/Words.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/core/Preferences.h"
#include "platform/scene/World.h"
#include "services/FireBaseManager.h"

namespace redoubt {
namespace {

constexpr const char* kAddressKey = "IPAdress";
/// Seconds that the overlay's camera stays on after the load, until the screens have drawn.
constexpr float kCameraLinger = 0.1f;

const Path& DataFolder() {
    return ServerManager::Me->System<Preferences>().DataFolder();
}

/// The game runs without its copies, so a failure is only logged.
void WriteCopy(const Path& file, std::string_view text) {
    if (DataFolder().empty()) return;
    try {
        WriteFile(file, text);
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

std::string ReadLocalDatabase() {
    // Throws instead of returning an empty text, so that the caller's handler moves on to the next
    // source.
    if (DataFolder().empty()) throw std::runtime_error("there is no data folder");
    return Cipher::Decrypt(ReadFile(CommonDB::LocalPath(DataFolder())));
}

std::string_view LanguageName() {
    return NameOf(GameDic::Lang ? GameDic::Lang->EnumLang : EnumLangs::en);
}

/// A captive portal answers 200 to anything.
bool IsDictionary(std::string_view text) {
    // Parses into a throwaway `GameLang`. A text that parses but yields no entries is refused as
    // well, so it cannot replace the stored copy.
    try {
        GameLang probe;
        probe.ReadDicFile(text);
        return !probe.DyTexts.empty();
    } catch (const ParseError&) {
        return false;
    }
}

} // namespace

Routine ServerManager::RefreshIPAdress() {
    HttpResponse response;
    co_await Download(Format("http://{0}/games/{1}.php", Website, ProjectName), &response);
    StoreAddress(response);
    co_await NextFrame{};

    // Must come before the ping and the downloads below, whose URLs are built from `IPAddress`.
    UseStoredAddress();
    PacketManager::Ping();
    co_await Download(
        Format("http://{0}:80/api/{1}/files/Dic{3}.txt?p={2}", IPAddress, ProjectName, PortNo, LanguageName()),
        &response);
    StoreDictionary(response);
    co_await NextFrame{};

    // Done before the request, so that a failed download finds a local file to fall back on.
    EnsureLocalDatabase();
    PacketManager::GetCommonDB(DatabaseName(), [](const PacketManager::Reply& text) { Me->LoadCommonDB(text); });
}

void ServerManager::StoreAddress(const HttpResponse& lookUp) {
    if (lookUp.Failed()) return;
    const std::optional<std::string> address = DecipherWord(lookUp.Body);
    if (!address) {
        TarnelDebug::LogError("The address look-up did not answer with an address");
        return;
    }
    Preferences& prefs = System<Preferences>();
    // Stored enciphered, as it came, because `UseStoredAddress` deciphers it again.
    prefs.SetString(kAddressKey, lookUp.Body);
    prefs.Save();
    TarnelDebug::Log("IP Adress Changed: " + *address);
}

void ServerManager::UseStoredAddress() {
    Preferences& prefs = System<Preferences>();
    // An address from an earlier run counts too, so a failed look-up still uses the last one
    // known. The store's own address is kept, and written down, only when nothing readable is
    // stored.
    if (const std::optional<std::string> stored = DecipherWord(prefs.GetString(kAddressKey))) {
        IPAddress = *stored;
        return;
    }
    prefs.SetString(kAddressKey, Cipher::Encrypt(IPAddress));
    prefs.Save();
}

void ServerManager::StoreDictionary(const HttpResponse& download) {
    // Only a text that parses replaces the copy on disk; after a bad download the older copy
    // stays. The new text is not loaded here, merely written.
    if (download.Failed())
        TarnelDebug::LogError(download.Error);
    else if (!IsDictionary(download.Body))
        TarnelDebug::LogError("The downloaded dictionary cannot be read");
    else
        WriteCopy(CommonDB::LocalDicPath(DataFolder(), LanguageName()), download.Body);
}

std::string ServerManager::DatabaseName() const {
    if (GM->DebugMode != DebugMODE::NoDebug) return DebugDBName;
    try {
        std::string name = FireBaseManager::RemoteDatabaseName();
        // The throw sends an unusable name down the same path as a failed fetch: the handler below
        // logs it and returns the default name.
        if (!IsPlainWord(name)) throw ParseError(Format("\"{0}\" is no file name", name));
        TarnelDebug::Log("CommonDB Remote file: " + name);
        return name;
    } catch (const std::exception& error) {
        TarnelDebug::Log(Format("Unable to Fetch CommonDB {0}", error.what()));
        return FireBaseManager::kDefaultDatabaseName;
    }
}

void ServerManager::EnsureLocalDatabase() {
    if (FileExists(CommonDB::LocalPath(DataFolder()))) return;
    TarnelDebug::Log("Writing CommonDB for the first time");
    WriteLocalDatabase(CommonDBInfo);
}

void ServerManager::WriteLocalDatabase(const std::string& text) {
    // Enciphered, because `ReadLocalDatabase` deciphers whatever it reads.
    WriteCopy(CommonDB::LocalPath(DataFolder()), Cipher::Encrypt(text));
}

void ServerManager::LoadCommonDB(const std::optional<std::string>& strDatabase) {
    ShowOverlay(false);
    try {
        // A runtime error gets out of this call only when the built-in text has failed as well,
        // and then the game objects stay disabled.
        LoadBestDatabase(strDatabase);
    } catch (const std::runtime_error& error) {
        StartMessage::ShowUnexpectedError();
        Log::Error(error.what());
        return;
    }
    TarnelDebug::Log("DB Load Info Done");
    GM->EnableMainGameObjects();
    CallAfter(kCameraLinger, [this] { DisableCamera(); });
}

void ServerManager::LoadBestDatabase(const std::optional<std::string>& downloaded) {
    try {
        // An empty `downloaded` means that the request failed, and the local file is tried in its
        // place.
        const std::string text = downloaded ? *downloaded : ReadLocalDatabase();
        LoadDatabaseText(text);
        // Written only after the load has succeeded, so a text that cannot be loaded never
        // overwrites the last good copy.
        WriteLocalDatabase(text);
        return;
    } catch (const std::runtime_error& error) {
        // Whatever the debug level: a refused database is a fault of the server's, and the player plays on an old one.
        Log::Error(Format("Unable To load New Database:{0} \nOld database will be used instead", error.what()));
    }
    try {
        LoadDatabaseText(ReadLocalDatabase());
        return;
    } catch (const std::runtime_error& error) {
        Log::Error(
            Format("Unable To load Failsafe Database:{0} \nDefault database will be used instead", error.what()));
    }
    // The last resort has no handler of its own; its error goes to `LoadCommonDB`.
    LoadDatabaseText(CommonDBInfo);
}

void ServerManager::LoadDatabaseText(const std::string& text) {
    // A false result is not an error: the upgrade dialog appears, the method returns normally and
    // no older database is tried.
    if (!CommonDB::LoadInfo(text, GM->Version)) StartMessage::Show(StartMessage::START_MSG::ForceUpgrade);
}

} // namespace redoubt
