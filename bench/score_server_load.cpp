// qarvel_score_load: the score server under load.
//
//   qarvel_score_load [--postgres URI] [--servers N] [--lazy-commits] [--unverified]
//                     [SCORES [THREADS]]
//
// Starts N score servers (1 unless given), each a process of its own on
// 127.0.0.1 at a free port, and sends SCORES scores (10,000 unless given)
// from THREADS client threads (8 unless given) through the game's own
// submission code: one request per score, each score a different one, so
// that every one must be stored; client t sends to server t mod N. Then it
// stops the servers and reads the database back. It prints the requests per
// second, the request times, the failed requests and what the database
// holds, and exits with 1 when a request failed or a score is missing,
// stored twice or not one that was sent; 2 for bad arguments or when a
// server cannot start.
//
// The database is a fresh SQLite file in a temporary folder (one server
// only: its ranks live in the server's memory), or with --postgres a fresh
// database that the bench makes on the PostgreSQL server of URI (a role
// that may create databases) and drops at the end. --lazy-commits is the
// server's option of that name.
//
// Every score is verified: it carries the record of a game played to its end
// headless (64 such games are played before the clock starts, each sent many
// times under other players' names), and the server replays it with the
// game's own rules before storing it. --unverified takes every score as
// verified without its record, to measure the store alone.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include <libpq-fe.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/catalogue.h"
#include "online/honest_game.h"
#include "online/online_scores.h"
#include "online/play_record.h"
#include "player/settings.h"
#include "score_server.h"
#include "score_store.h"
#include "toolkit/memory_settings_store.h"
#include "toolkit/steady_clock.h"

namespace {

using namespace std::chrono_literals;
using clSeconds = std::chrono::duration<double>;

constexpr std::string_view kUsage =
    "usage: qarvel_score_load [--postgres URI] [--servers N] [--lazy-commits] [--unverified] "
    "[SCORES [THREADS]]\n";
constexpr std::int64_t kDefaultScores = 10'000;
constexpr std::int64_t kDefaultThreads = 8;
// Scores are numbered from 1: they must stay within what the server accepts.
constexpr std::int64_t kMaxScores = 1'000'000;
constexpr std::int64_t kMaxThreads = 256;
constexpr std::int64_t kMaxServers = 16;

// A whole number from `low` to `high`; nothing otherwise.
std::optional<std::int64_t> ParseCount(const char* text, std::int64_t low, std::int64_t high) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < low || value > high)
        return std::nullopt;
    return value;
}

// A fresh folder under the system's temporary folder, removed with its
// contents when the object ends.
class clScratchFolder {
public:
    clScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qarvel-score-load-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~clScratchFolder() {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
    clScratchFolder(const clScratchFolder&) = delete;
    clScratchFolder& operator=(const clScratchFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// The server listening on a thread of its own until the object ends.
class clListeningServer {
public:
    explicit clListeningServer(clScoreServer& server) : server(server) {
        port = server.Bind("127.0.0.1", 0);
        if (port <= 0) return;
        thread = std::thread([&server, this] {
            server.Listen();
            listenEnded = true;
        });
        // Stop acts only once the server runs; it runs within moments, or
        // Listen has failed.
        for (int i = 0; i < 5000 && !server.IsRunning() && !listenEnded; ++i)
            std::this_thread::sleep_for(1ms);
    }
    ~clListeningServer() { Stop(); }
    clListeningServer(const clListeningServer&) = delete;
    clListeningServer& operator=(const clListeningServer&) = delete;

    bool IsRunning() const { return port > 0 && server.IsRunning(); }
    int Port() const { return port; }
    void Stop() {
        if (!thread.joinable()) return;
        if (server.IsRunning()) server.Stop();
        thread.join();
    }

private:
    clScoreServer& server;
    int port = -1;
    std::thread thread;
    std::atomic<bool> listenEnded{false};
};

// One score sent: the n-th of the run (from 0), by client `thread`. Every
// client is a player of its own and every score differs from all others (a
// name of its own), so the server stores each one.
struct clSubmission {
    std::string gameName;
    std::string record;  // the encoded play record; empty for none
    std::int32_t score = 0;
    std::int32_t round = 0;
    clOnlineIdentity identity;
    std::string player;
};

clOnlineIdentity IdentityOf(std::int64_t thread, std::int64_t n) {
    const std::string number = std::to_string(thread + 1);
    return {"Load Tester " + std::to_string(n + 1), "Loopback", "load" + number + "@example.org"};
}

// A game played to its end, as the scores of a verified run carry it.
struct clPlayedGame {
    std::string gameName;
    std::string record;
    std::int32_t score = 0;
    std::int32_t round = 0;
};

// Steps of a played game's first round: about a real round's moves, so that
// each record costs the server what a player's would.
constexpr int kFirstRoundSteps = 150;

// Games of a few families played to their end headless with their records;
// empty when they cannot be played.
std::vector<clPlayedGame> PlayGames(std::size_t count) {
    constexpr const char* kGames[] = {"Golf", "Klondike", "FreeCell", "Pyramid"};
    std::vector<clPlayedGame> games;
    for (std::uint32_t seed = 1; games.size() < count && seed < 20 * count; ++seed) {
        const char* name = kGames[seed % std::size(kGames)];
        const std::optional<clHonestGame> played = PlayHonestGame(name, seed, kFirstRoundSteps);
        if (!played) continue;
        const auto bytes = clPlayRecordCodec::Encode(played->record);
        if (!bytes) continue;
        games.push_back(
            {name, std::string(bytes->begin(), bytes->end()), played->score, played->round});
    }
    return games;
}

// The games of a verified run, played once before it starts.
std::vector<clPlayedGame> playedGames;

std::string PlayerOf(std::int64_t thread) {
    return "Load " + std::to_string(thread + 1);
}

clSubmission SubmissionOf(std::int64_t n, std::int64_t threads) {
    const std::int64_t thread = n % threads;
    if (!playedGames.empty()) {
        const clPlayedGame& game = playedGames[static_cast<std::size_t>(n) % playedGames.size()];
        return {game.gameName, game.record,           game.score,
                game.round,    IdentityOf(thread, n), PlayerOf(thread)};
    }
    const auto games = Catalogue();
    return {std::string(games[static_cast<std::size_t>(n) % games.size()].displayName),
            {},
            static_cast<std::int32_t>(n + 1),
            static_cast<std::int32_t>(1 + n % 9),
            IdentityOf(thread, n),
            PlayerOf(thread)};
}

// What the server stores of a score and decides its sameness by.
using clScoreKey =
    std::tuple<std::string, std::int64_t, std::int64_t, std::string, std::string, std::string>;

clScoreKey KeyOf(const clSubmission& s) {
    return {s.gameName, s.score, s.round, s.identity.name, s.identity.email, s.player};
}

struct clClientResult {
    std::int64_t sent = 0;
    std::int64_t failed = 0;    // the submission did not succeed
    std::int64_t unranked = 0;  // it succeeded, but the server ranked nothing
    std::vector<double> milliseconds;
};

// One client thread: its scores, one request each, as a score dialog sends
// them, with a submission of its own per score.
clClientResult RunClient(std::int64_t thread, std::int64_t threads, std::int64_t scores,
                         const std::string& base) {
    clClientResult result;
    clMemorySettingsStore settingsStore;
    clSettings settings(settingsStore);
    const std::string player = PlayerOf(thread);
    if (!settings.WritePlayerDefaults(player) || !settings.SetPlayer(player) ||
        !settings.SetScoreServerBase(base)) {
        result.failed = (scores - thread + threads - 1) / threads;
        return result;
    }
    for (std::int64_t n = thread; n < scores; n += threads) {
        const clSubmission s = SubmissionOf(n, threads);
        clScoreEntry entry{s.gameName, s.score, s.round, {}, s.record};
        clOnlineScores submission(settings, clSteadyClock::Program());
        submission.Queue(&entry);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = submission.SubmitScores(s.identity);
        result.milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        ++result.sent;
        if (!ok) {
            ++result.failed;
        } else if (entry.ranks.overallRank == 0) {
            ++result.unranked;
        } else if (!s.record.empty() &&
                   (!entry.verdict || entry.verdict->kind != clScoreVerdict::clKind::Verified)) {
            ++result.failed;  // sent with its record, but not verified
        }
    }
    return result;
}

// How many times each score is stored, by what the server decides sameness
// on; nothing when the database cannot be read.
std::optional<std::map<clScoreKey, std::int64_t>> ReadStored(const std::string& path,
                                                             std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_stmt* rows = nullptr;
    const char* sql =
        "SELECT game, score, round, name, email, player, COUNT(*) FROM scores "
        "GROUP BY game, score, round, name, email, player";
    std::optional<std::map<clScoreKey, std::int64_t>> stored;
    if (sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) == SQLITE_OK) {
        stored.emplace();
        const auto text = [&rows](int column) {
            const auto* bytes = sqlite3_column_text(rows, column);
            return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                                       static_cast<std::size_t>(sqlite3_column_bytes(rows, column)))
                         : std::string();
        };
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
            (*stored)[{text(0), sqlite3_column_int64(rows, 1), sqlite3_column_int64(rows, 2),
                       text(3), text(4), text(5)}] += sqlite3_column_int64(rows, 6);
        }
        if (step != SQLITE_DONE) stored.reset();
    }
    if (!stored) error = sqlite3_errmsg(db);
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return stored;
}

// The same from a PostgreSQL database.
std::optional<std::map<clScoreKey, std::int64_t>> ReadStoredPostgres(const std::string& uri,
                                                                     std::string& error) {
    PGconn* conn = PQconnectdb(uri.c_str());
    PGresult* rows = PQexec(conn,
                            "SELECT game, score, round, name, email, player, COUNT(*) FROM scores "
                            "GROUP BY game, score, round, name, email, player");
    std::optional<std::map<clScoreKey, std::int64_t>> stored;
    if (PQresultStatus(rows) == PGRES_TUPLES_OK) {
        stored.emplace();
        const auto number = [&rows](int row, int column) {
            return std::strtoll(PQgetvalue(rows, row, column), nullptr, 10);
        };
        for (int row = 0; row < PQntuples(rows); ++row) {
            (*stored)[{PQgetvalue(rows, row, 0), number(row, 1), number(row, 2),
                       PQgetvalue(rows, row, 3), PQgetvalue(rows, row, 4),
                       PQgetvalue(rows, row, 5)}] += number(row, 6);
        }
    } else {
        error = PQerrorMessage(conn);
    }
    PQclear(rows);
    PQfinish(conn);
    return stored;
}

// A statement on the PostgreSQL server of `uri`; false with its reason.
bool ExecutePostgres(const std::string& uri, const std::string& sql, std::string& error) {
    PGconn* conn = PQconnectdb(uri.c_str());
    PGresult* result = PQexec(conn, sql.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok) error = PQerrorMessage(conn);
    PQclear(result);
    PQfinish(conn);
    return ok;
}

// `uri` with its database part replaced by `database`.
std::string WithDatabase(const std::string& uri, const std::string& database) {
    const std::size_t hosts = uri.find("://") + 3;
    const std::size_t slash = uri.find('/', hosts);
    const std::size_t query = uri.find('?', hosts);
    const std::string server = uri.substr(0, std::min(slash, query));
    const std::string options = query == std::string::npos ? "" : uri.substr(query);
    return server + "/" + database + options;
}

// A score server in a process of its own, serving until SIGTERM.
class clServerProcess {
public:
    // Forks the server; call before any thread starts.
    clServerProcess(const std::string& database, bool flushCommits, bool verify) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            ::_exit(Serve(database, flushCommits, verify, ends[1]));
        }
        ::close(ends[1]);
        int bound = -1;
        if (pid > 0 && ::read(ends[0], &bound, sizeof bound) == sizeof bound) port = bound;
        ::close(ends[0]);
    }
    ~clServerProcess() { Stop(); }
    clServerProcess(const clServerProcess&) = delete;
    clServerProcess& operator=(const clServerProcess&) = delete;

    int Port() const { return port; }
    // Stops the server; true when it ended well.
    bool Stop() {
        if (pid <= 0) return false;
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    static int Serve(const std::string& database, bool flushCommits, bool verify, int portOut) {
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        std::string error;
        const auto store = clScoreStore::Open(database, error, flushCommits);
        if (!store) {
            std::cerr << "qarvel_score_load: cannot open " << database << ": " << error << "\n";
            return 2;
        }
        // Every record replayed; or, for the load on the store alone, every
        // score taken as verified as if its record had been.
        clScoreChecks checks;
        if (!verify) {
            checks.judge = [](const clSubmittedScore&, const std::string&) {
                return clScoreVerdict{clScoreVerdict::clKind::Verified, {}};
            };
        }
        clScoreServer server(*store, {}, checks);
        clListeningServer listening(server);
        const int port = listening.IsRunning() ? listening.Port() : -1;
        if (::write(portOut, &port, sizeof port) != sizeof port || port < 0) return 2;
        ::close(portOut);
        int signal = 0;
        sigwait(&signals, &signal);
        listening.Stop();
        return 0;
    }

    pid_t pid = -1;
    int port = -1;
};

// The value at fraction `at` (0 to 1) of sorted values.
double Percentile(const std::vector<double>& sorted, double at) {
    if (sorted.empty()) return 0;
    const auto index = static_cast<std::size_t>(at * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
    std::string postgres;
    std::int64_t servers = 1;
    bool flushCommits = true;
    bool verify = true;
    std::vector<const char*> counts;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--lazy-commits") {
            flushCommits = false;
        } else if (arg == "--unverified") {
            verify = false;
        } else if (arg == "--postgres" && i + 1 < argc) {
            postgres = argv[++i];
        } else if (arg == "--servers" && i + 1 < argc) {
            const auto number = ParseCount(argv[++i], 1, kMaxServers);
            if (!number) {
                std::cerr << "qarvel_score_load: --servers takes 1 to " << kMaxServers << "\n";
                return 2;
            }
            servers = *number;
        } else if (!arg.starts_with("--") && counts.size() < 2) {
            counts.push_back(argv[i]);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    const auto scores = counts.size() > 0 ? ParseCount(counts[0], 1, kMaxScores) : kDefaultScores;
    const auto threadsAsked =
        counts.size() > 1 ? ParseCount(counts[1], 1, kMaxThreads) : kDefaultThreads;
    if (!scores || !threadsAsked) {
        std::cerr << "qarvel_score_load: SCORES must be 1 to " << kMaxScores << " and THREADS 1 to "
                  << kMaxThreads << "\n"
                  << kUsage;
        return 2;
    }
    if (postgres.empty() && servers > 1) {
        std::cerr << "qarvel_score_load: several servers need a shared database (--postgres)\n";
        return 2;
    }
    if (!postgres.empty() && !clScoreStore::IsPostgresUri(postgres)) {
        std::cerr << "qarvel_score_load: not a postgresql:// URI: " << postgres << "\n";
        return 2;
    }
    const std::int64_t threads = std::min(*threadsAsked, *scores);

    clScratchFolder folder;
    if (folder.Path().empty()) {
        std::cerr << "qarvel_score_load: cannot make a temporary folder\n";
        return 2;
    }
    std::string database = (folder.Path() / "scores.db").string();
    const std::string loadDatabase = "qarvel_load_" + std::to_string(::getpid());
    std::string error;
    if (!postgres.empty()) {
        if (!ExecutePostgres(postgres, "CREATE DATABASE " + loadDatabase, error)) {
            std::cerr << "qarvel_score_load: cannot make a database on " << postgres << ": "
                      << error;
            return 2;
        }
        database = WithDatabase(postgres, loadDatabase);
    }

    if (verify) {
        playedGames = PlayGames(64);
        if (playedGames.empty()) {
            std::cerr << "qarvel_score_load: no game could be played to its end\n";
            return 2;
        }
        std::size_t bytes = 0;
        for (const clPlayedGame& game : playedGames)
            bytes += game.record.size();
        std::cout << "qarvel_score_load: " << playedGames.size()
                  << " games played to their end, records of " << bytes / playedGames.size()
                  << " bytes on average\n";
    }
    std::vector<clClientResult> results(static_cast<std::size_t>(threads));
    double seconds = 0;
    bool serversOk = true;
    {
        std::vector<std::unique_ptr<clServerProcess>> running;
        std::vector<std::string> bases;
        for (std::int64_t s = 0; s < servers; ++s) {
            running.push_back(std::make_unique<clServerProcess>(database, flushCommits, verify));
            if (running.back()->Port() <= 0) {
                std::cerr << "qarvel_score_load: a score server does not listen on 127.0.0.1\n";
                serversOk = false;
                break;
            }
            bases.push_back("http://127.0.0.1:" + std::to_string(running.back()->Port()) + "/");
        }
        if (serversOk) {
            std::cout << "qarvel_score_load: " << *scores << " scores from " << threads
                      << " client threads to " << servers << " server process"
                      << (servers > 1 ? "es" : "") << " on "
                      << (postgres.empty() ? "SQLite" : "PostgreSQL")
                      << (flushCommits ? "" : " (--lazy-commits)")
                      << (verify ? ", every record replayed" : ", unverified") << " ("
                      << std::thread::hardware_concurrency() << " cores)\n";

            std::vector<std::thread> clients;
            const auto start = std::chrono::steady_clock::now();
            for (std::int64_t t = 0; t < threads; ++t) {
                const std::string& base = bases[static_cast<std::size_t>(t % servers)];
                clients.emplace_back([&results, t, threads, total = *scores, &base] {
                    results[static_cast<std::size_t>(t)] = RunClient(t, threads, total, base);
                });
            }
            for (std::thread& client : clients)
                client.join();
            seconds = clSeconds(std::chrono::steady_clock::now() - start).count();
        }
        for (auto& server : running)
            serversOk = server->Stop() && serversOk;
    }
    if (!serversOk) {
        if (!postgres.empty()) ExecutePostgres(postgres, "DROP DATABASE " + loadDatabase, error);
        return 2;
    }

    std::int64_t sent = 0;
    std::int64_t failed = 0;
    std::int64_t unranked = 0;
    std::vector<double> milliseconds;
    for (const clClientResult& result : results) {
        sent += result.sent;
        failed += result.failed;
        unranked += result.unranked;
        milliseconds.insert(milliseconds.end(), result.milliseconds.begin(),
                            result.milliseconds.end());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("requests: %lld in %.2f s, %.0f per second\n", static_cast<long long>(sent),
                seconds, seconds > 0 ? static_cast<double>(sent) / seconds : 0.0);
    std::printf("request time: median %.2f ms, 99th percentile %.2f ms, longest %.2f ms\n",
                Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.99),
                milliseconds.empty() ? 0.0 : milliseconds.back());
    std::printf("failed requests: %lld; succeeded but unranked: %lld\n",
                static_cast<long long>(failed), static_cast<long long>(unranked));

    auto stored =
        postgres.empty() ? ReadStored(database, error) : ReadStoredPostgres(database, error);
    if (!postgres.empty()) ExecutePostgres(postgres, "DROP DATABASE " + loadDatabase, error);
    if (!stored) {
        std::cerr << "qarvel_score_load: cannot read " << database << ": " << error << "\n";
        return 1;
    }
    std::int64_t rows = 0;
    for (const auto& [key, count] : *stored)
        rows += count;
    std::int64_t missing = 0;
    std::int64_t doubled = 0;
    for (std::int64_t n = 0; n < *scores; ++n) {
        const auto found = stored->find(KeyOf(SubmissionOf(n, threads)));
        if (found == stored->end()) {
            ++missing;
            continue;
        }
        if (found->second > 1) ++doubled;
        stored->erase(found);
    }
    // What is left was never sent.
    std::int64_t strangers = 0;
    for (const auto& [key, count] : *stored)
        strangers += count;
    std::printf(
        "stored: %lld rows for %lld scores sent; missing %lld, stored more than once %lld, "
        "not sent %lld\n",
        static_cast<long long>(rows), static_cast<long long>(*scores),
        static_cast<long long>(missing), static_cast<long long>(doubled),
        static_cast<long long>(strangers));

    const bool ok = failed == 0 && unranked == 0 && missing == 0 && doubled == 0 && strangers == 0;
    std::puts(ok ? "every score stored exactly once" : "FAILED");
    return ok ? 0 : 1;
}
