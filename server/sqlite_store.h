#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "score_store.h"

struct sqlite3;
class clRankIndex;

// The scores in an SQLite database file on this machine, for one server
// process. Every statement binds its values. The writer thread writes on one
// connection; in a database file (not one in memory) reads go through
// connections of their own and never wait for a write, the database keeping
// a write-ahead log.
//
// An index in memory, built when the database opens, ranks and counts a
// game's scores in O(log n) (about 80 bytes a score). It is this process's
// own: the file must not be written by another server at the same time (a
// database that several servers share is a PostgreSQL one).
class clSqliteStore final : public clScoreStore {
public:
    clSqliteStore();
    ~clSqliteStore() override;

    // Opens or creates the database; false with a reason in `error`. With
    // `flushEveryCommit`, every commit reaches the disk before it is
    // answered (see Open).
    bool Open(const std::string& path, std::string& error, bool flushEveryCommit = false);

    std::optional<clList> List(std::string_view game, clScoreListKind kind,
                               std::int32_t limit) override;
    std::optional<std::vector<clStoredScore>> TopScores(std::string_view game,
                                                        std::int32_t limit) override;
    std::optional<std::vector<clStoredScore>> RecentScores(std::string_view game) override;
    std::optional<std::vector<clStoredScore>> UnverifiedScores(std::string_view game,
                                                               std::int32_t limit) override;
    std::optional<std::vector<clStoredScore>> DailyScores(std::string_view game,
                                                          std::string_view day,
                                                          std::int32_t limit) override;
    std::optional<std::vector<std::string>> DailyDays(std::string_view game,
                                                      std::int32_t limit) override;
    std::optional<std::int64_t> CountScores(std::string_view game) override;

protected:
    void WriteBatch(const std::vector<clSubmission*>& batch) override;
    const std::string& Nonce() const override { return nonce; }

private:
    struct clAdded {
        std::string game;
        std::int32_t score;
        std::int64_t id;
    };
    struct clAddStatements;
    std::optional<clRanksReply> AddSubmission(clAddStatements& statements,
                                              const clSubmission& submission,
                                              std::vector<clAdded>& added);
    std::optional<clScoreRanks> AddLocked(clAddStatements& statements,
                                          const clOnlineIdentity& identity, std::string_view player,
                                          const clSubmittedScore& score, bool verified,
                                          std::string_view day, std::int64_t now,
                                          std::vector<clAdded>& added);
    // Takes scores the database did not keep out of the index again.
    void Unrank(const std::vector<clAdded>& added);
    clScoreRanks RanksOf(std::int64_t id, std::string_view game, std::int32_t score);
    bool Execute(const char* sql);
    std::optional<clList> ReadList(sqlite3* reader, std::string_view game, bool overall,
                                   std::int32_t limit);
    // Runs `read` on a connection for reading; its result, or nothing when
    // there is no connection.
    template <typename Read>
    auto WithReader(Read&& read) -> decltype(read(static_cast<sqlite3*>(nullptr)));
    sqlite3* TakeReader();
    void ReturnReader(sqlite3* reader);

    std::mutex lock;  // the writing connection
    sqlite3* db = nullptr;
    std::string path;
    std::string nonce;  // this database's mark in every token
    std::unique_ptr<clRankIndex> ranks;

    bool separateReaders = false;
    std::mutex readersLock;
    std::condition_variable readerReturned;
    std::vector<sqlite3*> idleReaders;
    int openReaders = 0;
};
