#include "online/test_stores.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The newest PostgreSQL's programs folder; empty when none is installed.
std::filesystem::path FindBinaries() {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        if (std::filesystem::exists(entry.path() / "bin" / "initdb") &&
            std::filesystem::exists(entry.path() / "bin" / "pg_ctl"))
            found.push_back(entry.path() / "bin");
    }
    if (found.empty()) return {};
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::atoi(a.parent_path().filename().c_str()) <
               std::atoi(b.parent_path().filename().c_str());
    });
    return found.back();
}

// A port of 127.0.0.1 free at the moment.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

clTestPostgres::clTestPostgres() {
    bin = FindBinaries();
    if (bin.empty()) {
        error =
            "PostgreSQL is not installed (no initdb and pg_ctl under "
            "/usr/lib/postgresql/*/bin): scripts/install-deps installs Debian's postgresql";
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "qarvel-pg-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a temporary folder";
        return;
    }
    folder = pattern;
    // PostgreSQL refuses to run as root: as root, its own user runs it.
    asPostgres = ::geteuid() == 0;
    if (asPostgres) {
        const passwd* user = ::getpwnam("postgres");
        if (user == nullptr || ::chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) {
            error = "cannot give the temporary folder to the postgres user";
            return;
        }
    }
    const std::string data = (folder / "data").string();
    if (!Run("initdb", {"-D", data, "-U", "postgres", "-A", "trust", "-E", "UTF8", "--locale=C",
                        "--no-sync"})) {
        error = "initdb failed: " + error;
        return;
    }
    // Another program may take the port between asking and starting.
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        port = FreePort();
        started =
            Run("pg_ctl", {"-D", data, "-l", (folder / "log").string(), "-w", "-t", "60", "-o",
                           "-c listen_addresses=127.0.0.1 -p " + std::to_string(port) + " -k " +
                               folder.string() + " -c fsync=off",
                           "start"});
    }
    if (!started) {
        std::ifstream log(folder / "log");
        std::stringstream text;
        text << log.rdbuf();
        error = "pg_ctl start failed: " + text.str();
        return;
    }
    // Should this process die before it stops the server, the watchdog
    // stops it: the pipe's end closes with the process.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    std::vector<std::string> stop = {bin / "pg_ctl", "-D", data, "-m", "immediate", "stop"};
    if (asPostgres) stop.insert(stop.begin(), {"/usr/sbin/runuser", "-u", "postgres", "--"});
    std::vector<char*> argv = Argv(stop);
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != ends[0]) ::close(fd);
        char byte = 0;
        while (::read(ends[0], &byte, 1) < 0 && errno == EINTR) {
        }
        // Out of the test's process group, so that a signal to it does not
        // stop the watchdog before the server.
        if (::fork() == 0) {
            ::setsid();
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execv(argv[0], argv.data());
        }
        ::_exit(0);
    }
    ::close(ends[0]);
    if (pid > 0) {
        watchdog = ends[1];
        ::waitpid(pid, nullptr, WNOHANG);
    } else {
        ::close(ends[1]);
    }
}

clTestPostgres::~clTestPostgres() {
    if (started) Run("pg_ctl", {"-D", (folder / "data").string(), "-m", "immediate", "-w", "stop"});
    if (watchdog >= 0) ::close(watchdog);
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

bool clTestPostgres::Run(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> command;
    if (asPostgres) command = {"/usr/sbin/runuser", "-u", "postgres", "--"};
    command.push_back((bin / program).string());
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv = Argv(command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = (folder / (program + ".out")).string();
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Somewhere the postgres user may enter.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = "cannot start " + command.front();
        return false;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    error = text.str();
    return false;
}

bool clTestPostgres::Restart() {
    return started && Run("pg_ctl", {"-D", (folder / "data").string(), "-m", "fast", "-w", "-t",
                                     "60", "restart"});
}

std::string clTestPostgres::NewDatabase() {
    if (!started) return {};
    const std::string server = "postgresql://postgres@127.0.0.1:" + std::to_string(port);
    const std::string name = "scores" + std::to_string(++databases);
    PGconn* conn = PQconnectdb((server + "/postgres").c_str());
    PGresult* made = PQexec(conn, ("CREATE DATABASE " + name).c_str());
    const bool ok = PQresultStatus(made) == PGRES_COMMAND_OK;
    if (!ok) error = PQerrorMessage(conn);
    PQclear(made);
    PQfinish(conn);
    return ok ? server + "/" + name : std::string();
}

clTestPostgres& TestPostgres() {
    static clTestPostgres server;
    return server;
}

const char* StoreKindName(clStoreKind kind) {
    return kind == clStoreKind::Sqlite ? "SQLite" : "PostgreSQL";
}

std::string NewStoreLocation(clStoreKind kind, const std::filesystem::path& folder,
                             std::string& error) {
    if (kind == clStoreKind::Sqlite) return (folder / "scores.db").string();
    clTestPostgres& server = TestPostgres();
    const std::string uri = server.NewDatabase();
    if (uri.empty()) error = server.Error();
    return uri;
}

struct clSideConnection::clImpl {
    sqlite3* lite = nullptr;
    PGconn* pg = nullptr;
};

clSideConnection::clSideConnection(const std::string& where) : impl(new clImpl) {
    if (where.starts_with("postgresql://")) {
        impl->pg = PQconnectdb(where.c_str());
        if (PQstatus(impl->pg) != CONNECTION_OK) error = PQerrorMessage(impl->pg);
        PQclear(PQexec(impl->pg, "SET client_min_messages = warning"));
    } else if (sqlite3_open(where.c_str(), &impl->lite) != SQLITE_OK) {
        error = sqlite3_errmsg(impl->lite);
    } else {
        sqlite3_busy_timeout(impl->lite, 10000);
    }
}

clSideConnection::~clSideConnection() {
    if (impl->pg) PQfinish(impl->pg);
    if (impl->lite) sqlite3_close(impl->lite);
    delete impl;
}

bool clSideConnection::Execute(const std::string& sql) {
    return Column(sql), error.empty();
}

std::vector<std::string> clSideConnection::Column(const std::string& sql) {
    error.clear();
    std::vector<std::string> values;
    if (impl->pg) {
        PGresult* result = PQexec(impl->pg, sql.c_str());
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_TUPLES_OK) {
            for (int row = 0; row < PQntuples(result); ++row)
                values.emplace_back(PQgetvalue(result, row, 0));
        } else if (status != PGRES_COMMAND_OK) {
            error = PQerrorMessage(impl->pg);
        }
        PQclear(result);
        return values;
    }
    const auto collect = [](void* out, int, char** columns, char**) {
        static_cast<std::vector<std::string>*>(out)->emplace_back(columns[0] ? columns[0] : "");
        return 0;
    };
    char* message = nullptr;
    if (sqlite3_exec(impl->lite, sql.c_str(), collect, &values, &message) != SQLITE_OK)
        error = message ? message : "failed";
    sqlite3_free(message);
    return values;
}
