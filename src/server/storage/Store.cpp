/*
 * Runs the transactions on one thread, and plain reads on the threads that ask. `Transact` queues
 * a job and blocks; the thread takes all jobs that wait, runs each under a savepoint inside a
 * shared transaction, commits, and only then completes their futures. Reads skip that queue and
 * borrow a connection from `readers_`, so they see the last commit and nothing unfinished.
 * `mutex_` guards the queue and `readerMutex_` the idle readers; neither is held while a job or a
 * read runs.
 */
#include "server/storage/Store.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/record/RecordError.h"

namespace redoubt {
namespace {

constexpr const char* kFileName = "server.db";

std::filesystem::path MakeRoomForFile(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    return dataDir / kFileName;
}

std::unique_ptr<Sqlite> OpenReader(const std::filesystem::path& file) {
    auto reader = std::make_unique<Sqlite>(file);
    reader->RunScript("PRAGMA cache_size = -512; -- KiB: a read needs a few pages, and there is one for each thread.");
    return reader;
}

} // namespace

bool Store::Exists(const std::filesystem::path& dataDir) {
    return std::filesystem::exists(dataDir / kFileName);
}

std::filesystem::path Store::SetAside(const std::filesystem::path& dataDir) {
    // The key goes along, since the accounts in the copy need it, and the new database makes its own.
    constexpr std::array kParts = {"-wal", "-shm", ".key", ""};
    const std::string file = dataDir / kFileName;
    const auto taken = [&](const std::string& name) {
        return std::ranges::any_of(kParts, [&](const char* part) { return std::filesystem::exists(name + part); });
    };
    // The key lies beside the database under a name of its own, and only in the copy is it named
    // after the database, such as server.db.damaged.key.
    const auto current = [&](std::string_view part) {
        return part == ".key" ? PasswordKey::File(dataDir).string() : file + std::string(part);
    };
    // An earlier damaged copy may be the only one of some accounts, and a log must not be joined to another database.
    std::string aside = file + ".damaged";
    for (int copy = 2; taken(aside); ++copy) aside = fmt::format("{}.damaged{}", file, copy);
    // The database file goes last, so `Exists` stays true until its log and key have moved.
    for (const char* part : kParts)
        if (std::filesystem::exists(current(part))) std::filesystem::rename(current(part), aside + part);
    return aside;
}

Store::Store(const std::filesystem::path& dataDir)
    : sql_(MakeRoomForFile(dataDir)),
      // A new key over keyed hashes would lock every player out.
      key_(dataDir, !HasKeyedHashes(sql_)),
      checkpointer_(dataDir / kFileName),
      file_(dataDir / kFileName) {
    sql_.RunScript(R"(PRAGMA journal_mode = WAL;
                      PRAGMA synchronous = FULL;
                      PRAGMA wal_autocheckpoint = 16000; -- pages
                      PRAGMA temp_store = MEMORY;
                      -- KiB. Each commit sweeps the cache's table of pages, which at 64 MiB took a sixth of this
                      -- thread's time. The upper levels of the tables, which every request reads, fit in far less,
                      -- and the file system caches the rest either way.
                      PRAGMA cache_size = -8192;)");
    // An empty batch means that a stop was asked for and nothing waits, so jobs queued before the
    // stop are still run.
    thread_ = std::jthread([this](const std::stop_token& stop) {
        for (auto jobs = WaitForJobs(stop); !jobs.empty(); jobs = WaitForJobs(stop)) RunTogether(jobs);
    });
    // The upgrade is itself a job, so a failure part of the way through rolls back every step and
    // leaves the constructor as an exception.
    Transact([this](Tables& tables) { tables.Prepare(key_); });
    readers_.push_back(OpenReader(file_));
}

auto Store::Read(const auto& read) {
    std::unique_ptr<Sqlite> reader;
    {
        const std::lock_guard lock(readerMutex_);
        if (!readers_.empty()) {
            reader = std::move(readers_.back());
            readers_.pop_back();
        }
    }
    if (!reader) reader = OpenReader(file_);
    // Runs without the lock. If it throws, the reader is closed instead of going back to the
    // others.
    auto result = read(*reader);
    const std::lock_guard lock(readerMutex_);
    readers_.push_back(std::move(reader));
    return result;
}

std::optional<PlayerSecret> Store::ReadSecret(std::string_view id) {
    return Read([&](Sqlite& reader) { return ReadPlayerSecret(reader, id); });
}

std::optional<ParsedRecord> Store::ReadRecord(std::string_view id) {
    return ParseStored(id);
}

std::optional<ParsedRecord> Store::ReadRecord(int number) {
    return ParseStored(number);
}

bool Store::IsReplyKept(std::string_view lookup, std::int64_t since) {
    return Read([&](Sqlite& reader) { return redoubt::IsReplyKept(reader, lookup, since); });
}

std::optional<ParsedRecord> Store::ParseStored(const auto& key) {
    const std::optional<std::string> json = Read([&](Sqlite& reader) { return ReadStoredRecord(reader, key); });
    if (!json) return std::nullopt;
    try {
        return ParsedRecord{*json, RecordMap::FromJson(*json)};
    } catch (const RecordError&) {
        return std::nullopt; // The transaction finds the damage for itself.
    }
}

void Store::Transact(const std::function<void(Tables&)>& work) {
    std::future<void> done;
    {
        const std::lock_guard lock(mutex_);
        // The future is taken under the lock, because another thread's job could make the vector
        // move this one. The job only points at `work`, which lives on since this call waits for
        // the result.
        done = waiting_.emplace_back(Job{&work}).Done.get_future();
    }
    arrived_.notify_one();
    done.get();
}

std::vector<Store::Job> Store::WaitForJobs(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, stop, [this] { return !waiting_.empty(); });
    return std::exchange(waiting_, {});
}

void Store::RunTogether(std::vector<Job>& jobs) {
    try {
        // Takes the write lock at once, so no other process can commit between `Refresh` and the
        // work that relies on the boards.
        sql_.Run("BEGIN IMMEDIATE");
        tables_.Refresh();
        for (Job& job : jobs) Run(job);
        sql_.Run("COMMIT");
        tables_.KeepBoardChanges();
        checkpointer_.Wake();
    } catch (const std::exception&) {
        sql_.TryScript("ROLLBACK");
        tables_.UndoBoardChanges(0);
        tables_.foreseen_.clear();
        // The jobs that had succeeded fail too, since their changes went with the transaction.
        for (Job& job : jobs) job.Failure = std::current_exception();
    }
    for (Job& job : jobs) {
        if (job.Failure) {
            job.Done.set_exception(std::move(job.Failure));
        } else {
            job.Done.set_value();
        }
    }
}

// With three jobs of which the second throws, the first and third are still committed, and only
// the second's caller gets the exception.
void Store::Run(Job& job) {
    sql_.Run("SAVEPOINT job");
    const std::size_t boardChanges = tables_.BoardChanges();
    try {
        (*job.Work)(tables_);
    } catch (const std::exception&) {
        // A full disk ends the whole transaction, and with it the work of the jobs before this one.
        if (!sql_.InTransaction()) throw;
        job.Failure = std::current_exception();
        sql_.Run("ROLLBACK TO job");
        tables_.UndoBoardChanges(boardChanges);
    }
    tables_.foreseen_.clear();
    // Needed after a failure too, since rolling back to a savepoint leaves it open.
    sql_.Run("RELEASE job");
}

} // namespace redoubt
