#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include "http_daemon.h"

// The server's log: one line a request, to standard error or to a file.
//
//   2026-05-04T18:03:07.412Z 203.0.113.9 GET /topscores/scores/qarvel/golf.html 200 1.234ms
//
// The time (UTC, when the request's header came in), the client's address,
// the method, the path, the status (0 when the client left before its
// answer) and how long the request took. A connection turned away before it
// sent anything shows "- -" for its method and path. Bytes of the path that
// could break the line or the fields (controls, blanks, anything beyond
// ASCII) are written as %XX, and a long path is cut.
class clRequestLog {
public:
    clRequestLog() = default;
    ~clRequestLog();
    clRequestLog(const clRequestLog&) = delete;
    clRequestLog& operator=(const clRequestLog&) = delete;

    // Appends to `path` from now on, or to standard error when `path` is
    // empty; false with the reason when the file cannot be opened, the log
    // going on where it was.
    bool Open(const std::string& path, std::string& error);
    // Opens the same file again: after it was moved away to be rotated.
    bool Reopen(std::string& error);

    void Write(const clRequestRecord& record);

    static std::string Line(const clRequestRecord& record);
    static constexpr std::size_t kMaxPathBytes = 256;

private:
    std::mutex lock;
    std::string path;
    std::FILE* file = nullptr;  // nullptr: standard error
};
