#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "server/storage/Checkpointer.h"
#include "server/storage/PasswordKey.h"
#include "server/storage/Sqlite.h"
#include "server/storage/Tables.h"

namespace redoubt {

/// The server's database. One thread runs all transactions in turn, and commits those that were waiting together, so
/// that a crowd of requests shares one wait for the disk.
class Store {
public:
    static bool Exists(const std::filesystem::path& dataDir);
    /// Renames the database, its log and its key, which nobody may have open, to a name that no earlier one has.
    /// Returns that name.
    static std::filesystem::path SetAside(const std::filesystem::path& dataDir);

    /// Makes the folder, the database and its key when they are missing, and keys the password hashes of an older
    /// database. Refuses a database whose hashes are keyed when the key is missing, rather than lose its accounts.
    /// Throws `std::runtime_error`.
    explicit Store(const std::filesystem::path& dataDir);

    /// What the stored password hashes are keyed with. Read once, at the start.
    const PasswordKey& Key() const { return key_; }

    /// Runs `work` as one transaction, and returns once its changes are on disk. If it throws, nothing has changed.
    /// Any thread may call this, but `work` itself must not.
    void Transact(const std::function<void(Tables&)>& work);

    /// A player's secret as last committed, read on the caller's thread without waiting for the store's.
    std::optional<PlayerSecret> ReadSecret(std::string_view id);
    /// Likewise a player's record, parsed here so that a transaction can `Foresee` it and leave the store's thread
    /// less to do. Nothing for an unknown id or number.
    std::optional<ParsedRecord> ReadRecord(std::string_view id);
    std::optional<ParsedRecord> ReadRecord(int number);
    /// Whether a reply was kept under `lookup` since `since`, as last committed.
    bool IsReplyKept(std::string_view lookup, std::int64_t since);

private:
    struct Job {
        const std::function<void(Tables&)>* Work = nullptr;
        std::exception_ptr Failure = nullptr;
        std::promise<void> Done = {};
    };

    std::optional<ParsedRecord> ParseStored(const auto& key);
    /// Runs `read` on a connection that only reads and that no other thread is using.
    auto Read(const auto& read);
    std::vector<Job> WaitForJobs(const std::stop_token& stop);
    void RunTogether(std::vector<Job>& jobs);
    void Run(Job& job);

    Sqlite sql_;
    const PasswordKey key_;
    Tables tables_{sql_};
    Checkpointer checkpointer_;
    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::vector<Job> waiting_;
    const std::filesystem::path file_;
    std::mutex readerMutex_;
    /// Connections that only read and that no thread is using: as many as have been needed at once.
    std::vector<std::unique_ptr<Sqlite>> readers_;
    std::jthread thread_; ///< Last, so that it ends before the rest goes.
};

} // namespace redoubt
