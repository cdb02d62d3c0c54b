#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "online/score_protocol.h"

// One stored score as the pages show it.
struct clStoredScore {
    std::int64_t id = 0;
    std::int32_t score = 0;
    std::int32_t round = 0;
    std::string name;
    std::string location;
    std::int64_t submitted = 0;  // seconds since 1970, UTC
};

// The score server's scores: an SQLite database file on this machine
// (clSqliteStore) or a PostgreSQL database that several servers share
// (clPostgresStore). Both keep the same tables and give the same answers.
//
// Ranking: among a variant's scores, higher scores rank first and equal
// scores in the order they came in. "Recent" scores are a variant's latest
// 100 submissions (the recent list holds exactly those, so its count is the
// "of last N" the game shows).
//
// Group commit: submissions are written by one writer thread, and those that
// arrive while a commit is under way share the next transaction and its
// single flush to disk. Each submission is a savepoint of its own, so one
// that fails stores nothing and leaves the others of its transaction stored.
// AddScores returns only once the transaction holding the submission has
// committed durably (or failed): no answer ever promises a score the
// database may still lose.
class clScoreStore {
public:
    static constexpr std::int32_t kRecentScores = kRecentListSize;

    virtual ~clScoreStore();
    clScoreStore(const clScoreStore&) = delete;
    clScoreStore& operator=(const clScoreStore&) = delete;

    // A PostgreSQL database for "postgresql://..." or "postgres://..." (a
    // libpq connection URI), otherwise the SQLite database file of that
    // path, created when missing; nothing with a reason in `error`.
    // `flushEveryCommit` is for SQLite (see clSqliteStore::Open); PostgreSQL
    // flushes as its server is set to (synchronous_commit).
    static std::unique_ptr<clScoreStore> Open(const std::string& where, std::string& error,
                                              bool flushEveryCommit = false);
    static bool IsPostgresUri(std::string_view where);

    // Stores the accepted scores of one submission in one transaction and
    // gives each its ranks (nothing for a score not accepted). The same score
    // of the same player is stored once: sent again, it keeps its place.
    // Nothing at all when the database fails, and then nothing is stored.
    // Unverified scores (sent without a record the server replayed) are
    // stored apart from the ranking: they get no ranks, count in no list and
    // are shown only as unverified.
    struct clAdd {
        clSubmittedScore score;
        bool accepted = false;
        bool verified = true;
        // The daily challenge's day ("2026-12-11") the score played; empty
        // for none. A player's first verified score of a game's day is its
        // daily score; later ones of that day are ordinary scores.
        std::string day{};
    };
    using clRanksReply = std::vector<std::optional<clScoreRanks>>;
    std::optional<clRanksReply> AddScores(const clOnlineIdentity& identity, std::string_view player,
                                          const std::vector<clAdd>& adds, std::int64_t now);

    // A list's scores, highest first, at most `limit`, and its token, which
    // changes whenever the list may have.
    struct clList {
        std::string token;
        std::vector<std::int32_t> scores;
    };
    virtual std::optional<clList> List(std::string_view game, clScoreListKind kind,
                                       std::int32_t limit) = 0;

    // The rows of a variant's page.
    virtual std::optional<std::vector<clStoredScore>> TopScores(std::string_view game,
                                                                std::int32_t limit) = 0;
    virtual std::optional<std::vector<clStoredScore>> RecentScores(std::string_view game) = 0;
    virtual std::optional<std::vector<clStoredScore>> UnverifiedScores(std::string_view game,
                                                                       std::int32_t limit) = 0;
    // The daily challenge: a game's scores of a day, best first; the days
    // that have scores, latest first; the day's list for the game.
    virtual std::optional<std::vector<clStoredScore>> DailyScores(std::string_view game,
                                                                  std::string_view day,
                                                                  std::int32_t limit) = 0;
    virtual std::optional<std::vector<std::string>> DailyDays(std::string_view game,
                                                              std::int32_t limit) = 0;
    std::optional<clList> DailyList(std::string_view game, std::string_view day,
                                    std::int32_t limit);
    // The verified scores of a game.
    virtual std::optional<std::int64_t> CountScores(std::string_view game) = 0;

protected:
    clScoreStore() = default;

    // One submission waiting for the writer.
    struct clSubmission {
        const clOnlineIdentity& identity;
        std::string_view player;
        const std::vector<clAdd>& adds;
        std::int64_t now;
        // Set by WriteBatch once the submission's transaction has committed.
        std::optional<clRanksReply> result{};
        bool done = false;
    };
    // Writes the submissions in one transaction, on the writer thread; sets
    // the result of each one that is stored once the commit is durable.
    virtual void WriteBatch(const std::vector<clSubmission*>& batch) = 0;
    // Ends the writer thread once the submissions waiting are written. The
    // stores call it before they close their database.
    void StopWriter();

    // The token of a daily list, alike for both stores.
    virtual const std::string& Nonce() const = 0;

private:
    void WriteLoop();

    std::mutex queueLock;
    std::condition_variable queued;
    std::condition_variable written;
    std::deque<clSubmission*> waiting;
    std::thread writer;
    bool stopping = false;
};
