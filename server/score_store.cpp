#include "score_store.h"

#include <algorithm>

#include "postgres_store.h"
#include "sqlite_store.h"

namespace {

// The scores one transaction takes at most, so that a long queue is written
// in several commits and the first answers do not wait for the last.
constexpr std::size_t kMaxBatchScores = 2048;

}  // namespace

clScoreStore::~clScoreStore() {
    StopWriter();
}

bool clScoreStore::IsPostgresUri(std::string_view where) {
    return where.starts_with("postgresql://") || where.starts_with("postgres://");
}

std::unique_ptr<clScoreStore> clScoreStore::Open(const std::string& where, std::string& error,
                                                 bool flushEveryCommit) {
    if (IsPostgresUri(where)) {
        auto store = std::make_unique<clPostgresStore>();
        if (!store->Open(where, error)) return nullptr;
        return store;
    }
    auto store = std::make_unique<clSqliteStore>();
    if (!store->Open(where, error, flushEveryCommit)) return nullptr;
    return store;
}

std::optional<clScoreStore::clRanksReply> clScoreStore::AddScores(const clOnlineIdentity& identity,
                                                                  std::string_view player,
                                                                  const std::vector<clAdd>& adds,
                                                                  std::int64_t now) {
    clSubmission submission{identity, player, adds, now};
    std::unique_lock guard(queueLock);
    if (stopping) return std::nullopt;
    if (!writer.joinable()) writer = std::thread([this] { WriteLoop(); });
    waiting.push_back(&submission);
    queued.notify_one();
    written.wait(guard, [&submission] { return submission.done; });
    return std::move(submission.result);
}

void clScoreStore::WriteLoop() {
    std::unique_lock guard(queueLock);
    for (;;) {
        queued.wait(guard, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty()) return;
        // Everything that came while the last commit went on, up to a
        // transaction's worth.
        std::vector<clSubmission*> batch;
        std::size_t scores = 0;
        while (!waiting.empty() && (batch.empty() || scores < kMaxBatchScores)) {
            batch.push_back(waiting.front());
            scores += waiting.front()->adds.size();
            waiting.pop_front();
        }
        guard.unlock();
        WriteBatch(batch);
        guard.lock();
        for (clSubmission* submission : batch)
            submission->done = true;
        written.notify_all();
    }
}

void clScoreStore::StopWriter() {
    {
        const std::lock_guard guard(queueLock);
        stopping = true;
    }
    queued.notify_one();
    if (writer.joinable()) writer.join();
}

std::optional<clScoreStore::clList> clScoreStore::DailyList(std::string_view game,
                                                            std::string_view day,
                                                            std::int32_t limit) {
    const auto rows = DailyScores(game, day, limit);
    if (!rows) return std::nullopt;
    clList list;
    std::int64_t latest = 0;
    for (const clStoredScore& row : *rows) {
        list.scores.push_back(row.score);
        latest = std::max(latest, row.id);
    }
    // A new daily score of the day changes its count, and the newest id.
    list.token = Nonce() + ".d" + std::string(day) + "." + std::to_string(rows->size()) + "." +
                 std::to_string(latest) + "." + std::to_string(limit);
    return list;
}
