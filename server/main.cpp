// qarvel-score-server: the game's online score server.
//
//   qarvel-score-server --db FILE [--port N] [--bind ADDR] [--max-connections N]
//                       [--per-address N] [--request-time SECONDS]
//                       [--rate N] [--burst N] [--max-body BYTES] [--log FILE]
//                       [--max-pace MOVES] [--max-record BYTES] [--accept-unverified]
//
// Keeps its scores in the SQLite database FILE (created when missing) and
// answers on ADDR (127.0.0.1 unless given) and port N (8080 unless given; 0
// takes any free port). It serves at most --max-connections connections at
// a time (256), --per-address of them from one address (16), and gives a
// request at most --request-time seconds (10). One address may start --rate
// requests a second on average (10; 0: no bound) and --burst at once (50);
// a request body may hold --max-body bytes (65536). Connections beyond these
// bounds get 503, requests 429 or 413. It logs a line per request to
// standard error, or to the end of --log FILE (opened again on SIGHUP, for
// log rotation). It prints the address it serves once it listens, and stops
// on SIGINT or SIGTERM.
//
// Every score must come with the record of its game, which the server
// replays: at most --max-pace steps a second on average over a round (10),
// a record of at most --max-record bytes (40000). With --accept-unverified,
// scores sent without a record (by older games) are kept as unverified,
// outside the ranking, instead of refused.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>

#include "request_log.h"
#include "score_server.h"
#include "score_store.h"

namespace {

constexpr std::string_view kUsage =
    "usage: qarvel-score-server --db FILE [--port N] [--bind ADDR] [--max-connections N]\n"
    "                           [--per-address N] [--request-time SECONDS]\n"
    "                           [--rate N] [--burst N] [--max-body BYTES] [--log FILE]\n"
    "                           [--max-pace MOVES] [--max-record BYTES] [--accept-unverified]\n";

int Refuse(std::string_view why) {
    std::cerr << "qarvel-score-server: " << why << "\n" << kUsage;
    return 2;
}

// A whole number from `low` to `high`; nothing otherwise.
std::optional<int> Number(const std::string& text, long low, long high) {
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || number < low || number > high)
        return std::nullopt;
    return static_cast<int>(number);
}

// Room for the descriptors of every connection served, waiting or being
// turned away, and a few more; false when the system does not allow as many.
bool MakeRoomForDescriptors(int maxConnections) {
    const auto wanted = static_cast<rlim_t>(maxConnections) * 3 + 64;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur >= wanted) return true;
    if (limit.rlim_max < wanted) return false;
    limit.rlim_cur = wanted;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string database;
    std::string address = "127.0.0.1";
    int port = 8080;
    std::string logPath;
    clHttpLimits limits;
    limits.ratePerSecond = 10;
    limits.rateBurst = 50;
    limits.maxBody = clScoreServer::kMaxRequestBody;
    clScoreChecks checks;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (option == "--accept-unverified") {
            checks.acceptUnverified = true;
            continue;
        }
        if (i + 1 >= argc) return Refuse("missing value after " + std::string(option));
        const std::string value = argv[++i];
        if (option == "--db") {
            database = value;
        } else if (option == "--bind") {
            address = value;
        } else if (option == "--port") {
            const auto number = Number(value, 0, 65535);
            if (!number) return Refuse("not a port: " + value);
            port = *number;
        } else if (option == "--max-connections") {
            const auto number = Number(value, 1, 100'000);
            if (!number) return Refuse("--max-connections takes 1 to 100000: " + value);
            limits.maxConnections = *number;
        } else if (option == "--per-address") {
            const auto number = Number(value, 1, 100'000);
            if (!number) return Refuse("--per-address takes 1 to 100000: " + value);
            limits.maxPerAddress = *number;
        } else if (option == "--request-time") {
            const auto number = Number(value, 1, 3600);
            if (!number) return Refuse("--request-time takes 1 to 3600 seconds: " + value);
            limits.requestTime = std::chrono::seconds(*number);
        } else if (option == "--rate") {
            const auto number = Number(value, 0, 1'000'000);
            if (!number) return Refuse("--rate takes 0 to 1000000 requests a second: " + value);
            limits.ratePerSecond = *number;
        } else if (option == "--burst") {
            const auto number = Number(value, 1, 1'000'000);
            if (!number) return Refuse("--burst takes 1 to 1000000 requests: " + value);
            limits.rateBurst = *number;
        } else if (option == "--max-body") {
            const auto number =
                Number(value, 1024, static_cast<long>(clScoreServer::kMaxRequestBody));
            if (!number) {
                return Refuse("--max-body takes 1024 to " +
                              std::to_string(clScoreServer::kMaxRequestBody) + " bytes: " + value);
            }
            limits.maxBody = static_cast<std::size_t>(*number);
        } else if (option == "--log") {
            logPath = value;
        } else if (option == "--max-pace") {
            const auto number = Number(value, 1, 1000);
            if (!number) return Refuse("--max-pace takes 1 to 1000 moves a second: " + value);
            checks.replay.maxPace = *number;
        } else if (option == "--max-record") {
            const auto number =
                Number(value, 16, static_cast<long>(clPlayRecordCodec::kMaxRecordBytes));
            if (!number) {
                return Refuse("--max-record takes 16 to " +
                              std::to_string(clPlayRecordCodec::kMaxRecordBytes) +
                              " bytes: " + value);
            }
            checks.maxRecord = static_cast<std::size_t>(*number);
        } else {
            return Refuse("unknown option " + std::string(option));
        }
    }
    if (database.empty()) return Refuse("--db FILE is needed");
    if (!MakeRoomForDescriptors(limits.maxConnections)) {
        std::cerr << "qarvel-score-server: the system allows too few open files for "
                  << limits.maxConnections << " connections\n";
        return 1;
    }

    // The signals are taken by a thread of their own, which stops the server;
    // every other thread blocks them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // A log on a pipe whose reader has gone fails its writes instead of
    // ending the server.
    std::signal(SIGPIPE, SIG_IGN);
    clRequestLog log;
    std::string logError;
    if (!log.Open(logPath, logError)) {
        std::cerr << "qarvel-score-server: cannot open the log " << logPath << ": " << logError
                  << "\n";
        return 1;
    }

    clScoreStore store;
    std::string error;
    if (!store.Open(database, error)) {
        std::cerr << "qarvel-score-server: cannot open " << database << ": " << error << "\n";
        return 1;
    }
    clScoreServer server(store, limits, checks);
    server.SetLogger([&log](const clRequestRecord& record) { log.Write(record); });
    const int bound = server.Bind(address, port);
    if (bound < 0) {
        std::cerr << "qarvel-score-server: cannot listen on " << address << " port " << port
                  << "\n";
        return 1;
    }
    std::cout << "qarvel-score-server: listening on http://" << address << ":" << bound << "/"
              << std::endl;

    std::thread stopper([&server, &log, signals] {
        int signal = 0;
        while (sigwait(&signals, &signal) == 0 && signal == SIGHUP) {
            std::string why;
            if (!log.Reopen(why))
                std::cerr << "qarvel-score-server: cannot reopen the log: " << why << "\n";
        }
        server.Stop();
    });
    const bool served = server.Listen();
    // Listen also ends when the server fails; the stopper then waits for a
    // signal that will not come.
    if (stopper.joinable()) {
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    return served ? 0 : 1;
}
