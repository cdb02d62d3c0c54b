// The score server when the ground moves: the program killed with SIGKILL
// in the middle of a burst from many clients and started again on its
// database, two programs sharing one PostgreSQL database, a PostgreSQL
// server restarting under the store, a database that cannot be opened.
// Every score a server answered must be stored exactly once.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "online/honest_game.h"
#include "online/online_scores.h"
#include "online/play_record.h"
#include "online/test_stores.h"
#include "player/settings.h"
#include "score_server.h"
#include "score_store.h"
#include "support/fixed_clock.h"
#include "support/temp_folder.h"
#include "toolkit/memory_settings_store.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// qarvel-score-server on a free port of 127.0.0.1 and the database
// `where`, killed when the object goes if it still runs.
class clServerProcess {
public:
    explicit clServerProcess(const std::string& where) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // A burst from one address, unbounded, and its request lines kept out
        // of the test's output.
        std::vector<std::string> args = {
            QARVEL_SCORE_SERVER, "--db", where, "--port", "0", "--rate", "0", "--log", "/dev/null"};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, QARVEL_SCORE_SERVER, &actions, nullptr, argv.data(), environ) != 0)
            pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        char c = 0;
        while (firstLine.size() < 200 && read(out[0], &c, 1) == 1 && c != '\n')
            firstLine += c;
        close(out[0]);
        const std::string prefix = "qarvel-score-server: listening on http://127.0.0.1:";
        if (firstLine.starts_with(prefix)) port = std::stoi(firstLine.substr(prefix.size()));
    }
    ~clServerProcess() { Kill(); }
    clServerProcess(const clServerProcess&) = delete;
    clServerProcess& operator=(const clServerProcess&) = delete;

    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

    int port = -1;
    std::string firstLine;

private:
    pid_t pid = 0;
};

// Honest games whose records the server replays and verifies.
const std::vector<clScoreEntry>& HonestScores() {
    static const std::vector<clScoreEntry> scores = [] {
        std::vector<clScoreEntry> made;
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            const auto game = PlayHonestGame("Klondike", seed);
            const auto bytes = game ? clPlayRecordCodec::Encode(game->record) : std::nullopt;
            if (bytes) made.push_back({"Klondike", game->score, game->round, {}, *bytes});
        }
        return made;
    }();
    return scores;
}

// Clients sending honest scores, each under a name of its own, to the
// servers at `bases` in turn, as the game's score dialog does.
class clBurst {
public:
    explicit clBurst(std::string prefix = "Player") : prefix(std::move(prefix)) {}

    // The names the servers answered with ranks.
    std::set<std::string> Acknowledged() const {
        const std::lock_guard guard(lock);
        return acknowledged;
    }
    std::int64_t Failed() const { return failed; }

    // `clients` threads of `each` submissions (until one fails when `each`
    // is 0), to the servers in turn.
    void Start(int clients, int each, const std::vector<std::string>& bases) {
        running = clients;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([this, c, each, bases] { Client(c, each, bases); });
    }
    // Waits until `count` scores have been answered (or every client has
    // ended).
    void WaitFor(std::size_t count) {
        std::unique_lock guard(lock);
        answered.wait_for(guard, 120s,
                          [&] { return acknowledged.size() >= count || running == 0; });
    }
    void Join() {
        for (std::thread& thread : threads)
            thread.join();
        threads.clear();
    }
    ~clBurst() {
        if (!threads.empty()) Join();
    }

private:
    void Client(int client, int each, const std::vector<std::string>& bases) {
        clMemorySettingsStore settingsStore;
        clSettings settings(settingsStore);
        clFixedClock clock;
        const std::string player = "client" + std::to_string(client);
        if (!settings.WritePlayerDefaults(player) || !settings.SetPlayer(player)) ++failed;
        for (int n = 0; each == 0 || n < each; ++n) {
            const std::string name =
                prefix + " " + std::to_string(client) + "-" + std::to_string(n);
            if (!settings.SetScoreServerBase(bases[static_cast<std::size_t>(n) % bases.size()]))
                break;
            clScoreEntry entry =
                HonestScores()[static_cast<std::size_t>(n) % HonestScores().size()];
            clOnlineScores session(settings, clock);
            session.Queue(&entry);
            if (!session.SubmitScores({name, "Loopback", "burst@example.org"})) {
                ++failed;
                if (each == 0) break;
                continue;
            }
            if (entry.ranks.overallRank > 0) {
                const std::lock_guard guard(lock);
                acknowledged.insert(name);
                answered.notify_all();
            }
        }
        const std::lock_guard guard(lock);
        --running;
        answered.notify_all();
    }

    const std::string prefix;
    mutable std::mutex lock;
    std::condition_variable answered;
    std::set<std::string> acknowledged;
    int running = 0;
    std::atomic<std::int64_t> failed{0};
    std::vector<std::thread> threads;
};

// Every name stored once, and the stored ones.
struct clStoredNames {
    std::set<std::string> names;
    std::vector<std::string> doubled;
};

clStoredNames ReadNames(clSideConnection& side) {
    clStoredNames stored;
    for (const std::string& name : side.Column("SELECT name FROM scores"))
        stored.names.insert(name);
    stored.doubled = side.Column("SELECT name FROM scores GROUP BY name HAVING count(*) > 1");
    return stored;
}

class ScoreServerCrashTest : public ::testing::TestWithParam<clStoreKind> {};

INSTANTIATE_TEST_SUITE_P(Stores, ScoreServerCrashTest,
                         ::testing::Values(clStoreKind::Sqlite, clStoreKind::Postgres),
                         [](const auto& info) { return StoreKindName(info.param); });

// SIGKILL in the middle of a burst, then a restart on the same database:
// every score answered is there once, and the database is whole.
TEST_P(ScoreServerCrashTest, AKilledServerKeepsEveryScoreItAnswered) {
    ASSERT_EQ(HonestScores().size(), 4u);
    clTempFolder temp;
    std::string error;
    const std::string where = NewStoreLocation(GetParam(), temp.Path(), error);
    ASSERT_FALSE(where.empty()) << error;

    std::set<std::string> acknowledged;
    {
        clServerProcess server(where);
        ASSERT_GT(server.port, 0) << server.firstLine;
        clBurst burst;
        burst.Start(32, 0, {server.Base()});
        burst.WaitFor(300);
        server.Kill();
        burst.Join();
        acknowledged = burst.Acknowledged();
        // The kill came while the clients were still sending.
        EXPECT_GT(burst.Failed(), 0);
    }
    ASSERT_GE(acknowledged.size(), 300u);

    clServerProcess again(where);
    ASSERT_GT(again.port, 0) << again.firstLine;
    clSideConnection side(where);
    if (GetParam() == clStoreKind::Sqlite) {
        EXPECT_EQ(side.Column("PRAGMA integrity_check"), std::vector<std::string>{"ok"})
            << side.Error();
    }
    const clStoredNames stored = ReadNames(side);
    ASSERT_EQ(side.Error(), "");
    EXPECT_TRUE(stored.doubled.empty()) << stored.doubled.front();
    std::size_t missing = 0;
    for (const std::string& name : acknowledged)
        missing += stored.names.contains(name) ? 0 : 1;
    EXPECT_EQ(missing, 0u) << "of " << acknowledged.size() << " answered";

    // The restarted server ranks among everything stored.
    clBurst after("After");
    after.Start(1, 1, {again.Base()});
    after.Join();
    EXPECT_EQ(after.Failed(), 0);
    EXPECT_EQ(ReadNames(side).names.size(), stored.names.size() + 1);
}

// Two servers on one PostgreSQL database take a burst together: nothing is
// lost or stored twice, and each server's ranks count the other's scores.
TEST(ScoreServersSharingPostgres, TwoServersTakeABurstTogether) {
    ASSERT_EQ(HonestScores().size(), 4u);
    clTempFolder temp;
    std::string error;
    const std::string where = NewStoreLocation(clStoreKind::Postgres, temp.Path(), error);
    ASSERT_FALSE(where.empty()) << error;
    clServerProcess first(where);
    clServerProcess second(where);
    ASSERT_GT(first.port, 0) << first.firstLine;
    ASSERT_GT(second.port, 0) << second.firstLine;

    constexpr int kClients = 16;
    constexpr int kEach = 25;
    clBurst burst;
    burst.Start(kClients, kEach, {first.Base(), second.Base()});
    burst.Join();
    EXPECT_EQ(burst.Failed(), 0);
    EXPECT_EQ(burst.Acknowledged().size(), std::size_t{kClients * kEach});

    clSideConnection side(where);
    const clStoredNames stored = ReadNames(side);
    ASSERT_EQ(side.Error(), "");
    EXPECT_TRUE(stored.doubled.empty()) << stored.doubled.front();
    EXPECT_EQ(stored.names, burst.Acknowledged());

    // A score sent to both servers at once is stored once.
    clFixedClock clock;
    std::vector<std::thread> twice;
    std::vector<clScoreEntry> entries(2, HonestScores()[0]);
    for (int i = 0; i < 2; ++i) {
        twice.emplace_back([&, i] {
            clMemorySettingsStore ownStore;
            clSettings own(ownStore);
            own.WritePlayerDefaults("twice");
            own.SetPlayer("twice");
            own.SetScoreServerBase(i == 0 ? first.Base() : second.Base());
            clOnlineScores session(own, clock);
            session.Queue(&entries[static_cast<std::size_t>(i)]);
            session.SubmitScores({"Twice", "Loopback", "twice@example.org"});
        });
    }
    for (std::thread& thread : twice)
        thread.join();
    EXPECT_EQ(entries[0].ranks.overallRank, entries[1].ranks.overallRank);
    EXPECT_EQ(side.Column("SELECT count(*) FROM scores WHERE name = 'Twice'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(entries[0].ranks.overallCount, kClients * kEach + 1);
    EXPECT_EQ(entries[1].ranks.overallCount, kClients * kEach + 1);
}

// A PostgreSQL server that restarts drops the store's connections: the
// store connects again, and no request fails for it.
TEST(ScoreServerOnPostgres, OutlivesARestartOfTheDatabase) {
    clTempFolder temp;
    std::string error;
    const std::string where = NewStoreLocation(clStoreKind::Postgres, temp.Path(), error);
    ASSERT_FALSE(where.empty()) << error;
    const auto store = clScoreStore::Open(where, error);
    ASSERT_TRUE(store) << error;
    clScoreServer server(*store);
    const clOnlineIdentity ann{"Ann", "Paris", "ann@example.org"};
    ASSERT_TRUE(store->AddScores(ann, "ann", {{{"Golf", 10, 1}, true}}, 0));
    ASSERT_EQ(server.ScorePage("golf").status, 200);

    ASSERT_TRUE(TestPostgres().Restart()) << TestPostgres().Error();
    const auto ranks = store->AddScores(ann, "ann", {{{"Golf", 20, 1}, true}}, 0);
    ASSERT_TRUE(ranks);
    EXPECT_EQ((*ranks)[0], (clScoreRanks{1, 2, 1, 2}));
    const clServerReply page = server.ScorePage("golf");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(store->CountScores("Golf"), 2);
}

// A database the server cannot open stops it at once with the reason,
// whichever store it names.
TEST(ScoreServerDatabase, ADatabaseThatCannotBeOpenedStopsTheServer) {
    clTempFolder temp;
    for (const std::string& where : {std::string("postgresql://nobody@127.0.0.1:1/scores"),
                                     (temp.Path() / "no" / "scores.db").string()}) {
        int err[2];
        ASSERT_EQ(pipe(err), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {
            QARVEL_SCORE_SERVER, "--db", where, "--port", "0", "--rate", "0"};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, QARVEL_SCORE_SERVER, &actions, nullptr, argv.data(), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        close(err[1]);
        std::string message;
        char c = 0;
        while (message.size() < 1000 && read(err[0], &c, 1) == 1)
            message += c;
        close(err[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << where;
        EXPECT_TRUE(message.starts_with("qarvel-score-server: cannot open " + where + ": "))
            << message;
    }
}

}  // namespace
