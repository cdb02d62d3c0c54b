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

class clPgConnection;

// The scores in a PostgreSQL database, through libpq, with the tables of the
// SQLite store. Several server processes, on one machine or many, may share
// the database: every rank and count is read from it, and the writers of one
// game take turns (a transaction-scoped advisory lock per game, taken in one
// order by all), so that ids grow in the order scores are committed, ranks
// by arrival hold across servers and a score sent to two servers at once is
// stored once. Reads go through a few connections of their own.
class clPostgresStore final : public clScoreStore {
public:
    clPostgresStore();
    ~clPostgresStore() override;

    // Connects to the database of a libpq URI ("postgresql://host/db") and
    // makes the tables that are missing; false with a reason in `error`.
    bool Open(const std::string& uri, std::string& error);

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
    std::optional<clRanksReply> AddSubmission(const clSubmission& submission);
    std::optional<clScoreRanks> AddOne(const clSubmission& submission, const clAdd& add);
    std::optional<std::vector<clStoredScore>> Rows(const char* name, const char* sql,
                                                   const std::vector<std::string>& params);
    // Runs `read` on a connection for reading; its result, or nothing when
    // there is none.
    template <typename Read>
    auto WithReader(Read&& read) -> decltype(read(std::declval<clPgConnection&>()));

    std::string uri;
    std::string nonce;
    std::unique_ptr<clPgConnection> writer;  // the writer thread's alone

    std::mutex readersLock;
    std::condition_variable readerReturned;
    std::vector<std::unique_ptr<clPgConnection>> idleReaders;
    int openReaders = 0;
};
