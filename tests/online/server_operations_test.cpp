// The score server as its operator sees it: the request log, /health, and
// the bounds on connections, request rate and body size.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "online/loopback.h"
#include "online/scramble.h"
#include "request_log.h"
#include "score_server.h"
#include "score_store.h"
#include "support/temp_folder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::string SubmitRequest(std::string_view name, std::int32_t score) {
    const std::string text = FormatSubmitHeader({std::string(name), "Paris", "a@b.c"}, "p") +
                             FormatSubmitLine("Golf", score, 1);
    const auto bytes = ScrambleBody(text);
    const std::string body(bytes.begin(), bytes.end());
    return "POST /topscores/qarvel/submit.php HTTP/1.0\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A connection from `from` to 127.0.0.1:port that is left idle.
int Connect(std::uint16_t port, const char* from) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &local.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return fd;
}

// What comes on the connection until the server closes it (or 5 s pass).
std::string ReadAll(int fd) {
    std::string got;
    char chunk[4096];
    pollfd entry{fd, POLLIN, 0};
    while (::poll(&entry, 1, 5000) > 0) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        got.append(chunk, static_cast<std::size_t>(n));
    }
    return got;
}

// A fresh store of scores in the folder; nothing, with the reason, when it
// cannot be opened.
std::unique_ptr<clScoreStore> OpenStore(const std::filesystem::path& folder, std::string& error) {
    auto store = std::make_unique<clScoreStore>();
    if (!store->Open((folder / "scores.db").string(), error)) return nullptr;
    return store;
}

// A score server on 127.0.0.1 for the length of a test, taking every score
// as verified, its log lines kept.
class OperationsTest : public ::testing::Test {
protected:
    void Start(clHttpLimits limits) {
        std::string error;
        store = OpenStore(temp.Path(), error);
        ASSERT_TRUE(store) << error;
        clScoreChecks checks;
        checks.judge = [](const clSubmittedScore&, const std::string&) {
            return clScoreVerdict{clScoreVerdict::clKind::Verified, {}};
        };
        server = std::make_unique<clScoreServer>(*store, limits, checks);
        server->SetLogger([this](const clRequestRecord& record) {
            const std::lock_guard guard(lock);
            records.push_back(record);
        });
        const int bound = server->Bind("127.0.0.1", 0);
        ASSERT_GT(bound, 0);
        port = static_cast<std::uint16_t>(bound);
        thread = std::thread([this] { server->Listen(); });
        for (int i = 0; i < 5000 && !server->IsRunning(); ++i)
            std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        if (!thread.joinable()) return;
        server->Stop();
        thread.join();
    }

    std::string Get(std::string_view path, const char* from = "127.0.0.1") {
        return RawExchange(port, "GET " + std::string(path) + " HTTP/1.0\r\n\r\n", 5000ms, from);
    }

    std::vector<clRequestRecord> Records() {
        const std::lock_guard guard(lock);
        return records;
    }

    clTempFolder temp;
    std::unique_ptr<clScoreStore> store;
    std::unique_ptr<clScoreServer> server;
    std::uint16_t port = 0;
    std::thread thread;
    std::mutex lock;
    std::vector<clRequestRecord> records;
};

// One address flooding the server, with more connections than its share
// and requests far beyond its rate, does not keep another address from
// being answered: its pages and its submissions (within its own rate) all
// succeed.
TEST_F(OperationsTest, AFloodFromOneAddressLeavesAnotherServed) {
    Start({.maxConnections = 64,
           .maxPerAddress = 4,
           .requestTime = 2s,
           .ratePerSecond = 20,
           .rateBurst = 100});
    std::vector<int> held;
    for (int i = 0; i < 100; ++i)
        held.push_back(Connect(port, "127.0.0.1"));
    std::atomic<bool> flooding = true;
    std::atomic<int> refused = 0;
    std::vector<std::thread> flood;
    for (int t = 0; t < 4; ++t) {
        flood.emplace_back([&, t] {
            for (int i = 0; flooding; ++i) {
                const std::string reply =
                    i % 2 == 0 ? RawExchange(port, SubmitRequest("Flood", i * 4 + t), 5000ms)
                               : RawExchange(port, "GET / HTTP/1.0\r\n\r\n", 5000ms);
                if (reply.starts_with("HTTP/1.1 429") || reply.starts_with("HTTP/1.1 503"))
                    ++refused;
            }
        });
    }
    for (int i = 0; i < 15; ++i) {
        for (const char* path : {"/", "/topscores/scores/qarvel/golf.html", "/health"}) {
            const std::string reply = Get(path, "127.0.0.2");
            EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << path << ": " << reply.substr(0, 80);
        }
        const std::string reply =
            RawExchange(port, SubmitRequest("Calm", 1000 + i), 5000ms, "127.0.0.2");
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply.substr(0, 80);
    }
    flooding = false;
    for (std::thread& thread : flood)
        thread.join();
    for (int fd : held)
        ::close(fd);
    EXPECT_GT(refused, 0);
    const auto calm = store->TopScores("Golf", 1000);
    ASSERT_TRUE(calm);
    int calmStored = 0;
    for (const clStoredScore& row : *calm)
        calmStored += row.name == "Calm" ? 1 : 0;
    EXPECT_EQ(calmStored, 15);
}

// Every request gets its log line, refused ones too, and /health counts
// them.
TEST_F(OperationsTest, EveryRequestIsLoggedAndCounted) {
    Start({.maxConnections = 1,
           .maxPerAddress = 1,
           .ratePerSecond = 1,
           .rateBurst = 3,
           .maxBody = 2000});
    EXPECT_TRUE(RawExchange(port, SubmitRequest("Ann", 50), 5000ms).starts_with("HTTP/1.1 200"));
    EXPECT_TRUE(Get("/no%0Asuch%20page").starts_with("HTTP/1.1 404"));
    // A header beyond the limit, refused by the library itself: its line
    // has the path as sent, without the query.
    const std::string header =
        "GET /huge?q=1 HTTP/1.0\r\nX-Big: " + std::string(clHttpDaemon::kMaxHeaderBytes, 'a') +
        "\r\n\r\n";
    EXPECT_TRUE(RawExchange(port, header, 5000ms).starts_with("HTTP/1.1 431"));
    const std::string big =
        "POST /topscores/qarvel/submit.php HTTP/1.0\r\nContent-Length: 5000"
        "\r\n\r\n" +
        std::string(5000, 'x');
    EXPECT_TRUE(RawExchange(port, big, 5000ms).starts_with("HTTP/1.1 413"));
    const std::string tooFast = Get("/");
    EXPECT_TRUE(tooFast.starts_with("HTTP/1.1 429")) << tooFast.substr(0, 80);
    EXPECT_NE(tooFast.find("Retry-After: 1"), std::string::npos);
    // One connection served, one waiting: a third is turned away with 503,
    // before it sends anything and after. (The connections above are let go
    // first.)
    std::this_thread::sleep_for(200ms);
    const int served = Connect(port, "127.0.0.3");
    const int waiting = Connect(port, "127.0.0.3");
    std::this_thread::sleep_for(200ms);
    const int busy = Connect(port, "127.0.0.4");
    EXPECT_TRUE(ReadAll(busy).starts_with("HTTP/1.1 503")) << "before";
    const std::string busyAgain = RawExchange(port, "GET / HTTP/1.0\r\n\r\n", 5000ms, "127.0.0.4");
    EXPECT_TRUE(busyAgain.starts_with("HTTP/1.1 503")) << busyAgain.substr(0, 80);
    for (int fd : {served, waiting, busy})
        ::close(fd);
    std::this_thread::sleep_for(200ms);

    const std::string health = Get("/health", "127.0.0.5");
    ASSERT_TRUE(health.starts_with("HTTP/1.1 200")) << health.substr(0, 80);
    EXPECT_NE(health.find("application/json"), std::string::npos);
    for (const char* count :
         {"\"requests\": 6,", "\"submissions_accepted\": 1,", "\"scores_stored\": 1,",
          "\"scores_refused\": 0,", "\"refused_busy\": 2,", "\"refused_rate\": 1,",
          "\"refused_too_large\": 1\n", "\"open_connections\": "})
        EXPECT_NE(health.find(count), std::string::npos) << count << "\n" << health;

    // The lines of every request, the 503s as they were turned away, the
    // /health request's once it is over.
    std::vector<std::string> lines;
    for (int i = 0; i < 100 && lines.size() < 8; ++i) {
        if (i > 0) std::this_thread::sleep_for(20ms);
        lines.clear();
        for (const clRequestRecord& record : Records()) {
            lines.push_back(record.address + " " + record.method + " " + record.path + " " +
                            std::to_string(record.status));
        }
    }
    const std::vector<std::string> expected = {
        "127.0.0.1 POST /topscores/qarvel/submit.php 200",
        "127.0.0.1 GET /no\nsuch page 404",
        "127.0.0.1 - /huge 431",
        "127.0.0.1 POST /topscores/qarvel/submit.php 413",
        "127.0.0.1 GET / 429",
        "127.0.0.4 - - 503",
        "127.0.0.4 - - 503",
        "127.0.0.5 GET /health 200",
    };
    EXPECT_EQ(lines, expected);
}

// A log line is one line of blank-separated fields whatever the path holds.
TEST(RequestLog, ALineIsOneLineOfFields) {
    clRequestRecord record;
    record.time = std::chrono::system_clock::time_point(1'777'917'787'412ms);
    record.address = "203.0.113.9";
    record.method = "GET";
    record.duration = 1234us;
    record.status = 200;
    struct {
        std::string path;
        std::string shown;
    } const cases[] = {
        {"/topscores/scores/qarvel/golf.html", "/topscores/scores/qarvel/golf.html"},
        {"/a b\r\nc\td", "/a%20b%0D%0Ac%09d"},
        {"/\"%\x7F\xC3\xA9", "/%22%25%7F%C3%A9"},
        {"", "-"},
        {"/" + std::string(300, 'a'),
         "/" + std::string(clRequestLog::kMaxPathBytes - 1, 'a') + "..."},
    };
    for (const auto& c : cases) {
        record.path = c.path;
        EXPECT_EQ(clRequestLog::Line(record),
                  "2026-05-04T18:03:07.412Z 203.0.113.9 GET " + c.shown + " 200 1.234ms\n");
    }
}

// The program's own options for these bounds and its log take only what
// makes sense, and a log it cannot open stops it before it serves.
TEST(ScoreServerOptions, RefusesBadOperationsOptions) {
    const clTempFolder temp;
    const std::string s = QARVEL_SCORE_SERVER;
    const std::string db = (temp.Path() / "x.db").string();
    for (std::vector<std::string> args :
         {std::vector<std::string>{s, "--db", db, "--rate", "-1"},
          {s, "--db", db, "--rate", "ten"},
          {s, "--db", db, "--burst", "0"},
          {s, "--db", db, "--max-body", "1023"},
          {s, "--db", db, "--max-body", "65537"},
          {s, "--db", db, "--log"},
          {s, "--db", db, "--port", "0", "--log", (temp.Path() / "no" / "log").string()}}) {
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, QARVEL_SCORE_SERVER, &actions, nullptr, argv.data(), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << args[3];
        EXPECT_NE(WEXITSTATUS(status), 0) << args[3];
    }
}

// The program writes its log to the file given, and on SIGHUP opens it
// again: after logrotate has moved it away, the next lines go to a new file
// of the same name, none lost.
TEST(ScoreServerOptions, TheLogFileIsOpenedAgainOnSighup) {
    const clTempFolder temp;
    const std::string log = (temp.Path() / "requests.log").string();
    std::string db = (temp.Path() / "scores.db").string();
    std::vector<std::string> args = {QARVEL_SCORE_SERVER, "--db", db, "--port", "0", "--log", log};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, QARVEL_SCORE_SERVER, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string first;
    char c = 0;
    while (first.size() < 200 && ::read(out[0], &c, 1) == 1 && c != '\n')
        first += c;
    ::close(out[0]);
    const std::string prefix = "qarvel-score-server: listening on http://127.0.0.1:";
    ASSERT_TRUE(first.starts_with(prefix)) << first;
    const auto port = static_cast<std::uint16_t>(std::stoi(first.substr(prefix.size())));
    const auto lines = [](const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> read;
        for (std::string line; std::getline(in, line);)
            read.push_back(line.substr(line.find(' ') + 1));  // without the time
        return read;
    };

    EXPECT_TRUE(RawExchange(port, "GET /health HTTP/1.0\r\n\r\n").starts_with("HTTP/1.1 200"));
    // A line is written once its request is over.
    for (int i = 0; i < 200 && lines(log).empty(); ++i)
        std::this_thread::sleep_for(10ms);
    std::filesystem::rename(log, log + ".1");
    ::kill(pid, SIGHUP);
    // The server takes the signal on a thread of its own: once the new file
    // is there, it is the log.
    for (int i = 0; i < 200 && !std::filesystem::exists(log); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(RawExchange(port, "GET /nothing HTTP/1.0\r\n\r\n").starts_with("HTTP/1.1 404"));
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const auto before = lines(log + ".1");
    const auto after = lines(log);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_TRUE(before[0].starts_with("127.0.0.1 GET /health 200 ")) << before[0];
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(after[0].starts_with("127.0.0.1 GET /nothing 404 ")) << after[0];
}

}  // namespace
