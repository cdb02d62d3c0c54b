#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A PostgreSQL server of the test's own: a new cluster (initdb) in a
// temporary folder, started with pg_ctl on a free port of 127.0.0.1 (as the
// `postgres` user when the test runs as root), stopped and removed when the
// object goes, and by a watchdog process should the test process die first.
// The binaries are Debian's, under /usr/lib/postgresql/<version>/bin.
class clTestPostgres {
public:
    clTestPostgres();
    ~clTestPostgres();
    clTestPostgres(const clTestPostgres&) = delete;
    clTestPostgres& operator=(const clTestPostgres&) = delete;

    // Empty once the server runs; otherwise why it does not.
    const std::string& Error() const { return error; }
    int Port() const { return port; }

    // A new empty database on the server: its URI, or empty with Error set.
    std::string NewDatabase();
    // Stops the server, dropping every connection, and starts it again on
    // the same port; false with Error set.
    bool Restart();

private:
    bool Run(const std::string& program, const std::vector<std::string>& args);

    std::string error;
    std::filesystem::path bin;
    std::filesystem::path folder;
    bool asPostgres = false;
    int port = -1;
    bool started = false;
    int watchdog = -1;  // the pipe whose end tells the watchdog to stop the server
    int databases = 0;
};

// The server shared by the tests of this process, started the first time.
clTestPostgres& TestPostgres();

// The score server's tests run on each store.
enum class clStoreKind { Sqlite, Postgres };
const char* StoreKindName(clStoreKind kind);

// A fresh database: an SQLite file in `folder`, or a new database on the
// process's PostgreSQL server; empty with a reason in `error`.
std::string NewStoreLocation(clStoreKind kind, const std::filesystem::path& folder,
                             std::string& error);

// Another connection to a store's database, for what a test does behind the
// server's back.
class clSideConnection {
public:
    explicit clSideConnection(const std::string& where);
    ~clSideConnection();
    clSideConnection(const clSideConnection&) = delete;
    clSideConnection& operator=(const clSideConnection&) = delete;

    // Runs statements; false with the database's reason in Error.
    bool Execute(const std::string& sql);
    // The first column of a query's rows.
    std::vector<std::string> Column(const std::string& sql);
    const std::string& Error() const { return error; }

private:
    struct clImpl;
    clImpl* impl;
    std::string error;
};
