#include "request_log.h"

#include <cerrno>
#include <cstring>
#include <ctime>

clRequestLog::~clRequestLog() {
    if (file != nullptr) std::fclose(file);
}

bool clRequestLog::Open(const std::string& newPath, std::string& error) {
    std::FILE* opened = nullptr;
    if (!newPath.empty()) {
        opened = std::fopen(newPath.c_str(), "ae");
        if (opened == nullptr) {
            error = std::strerror(errno);
            return false;
        }
    }
    const std::lock_guard guard(lock);
    if (file != nullptr) std::fclose(file);
    file = opened;
    path = newPath;
    return true;
}

bool clRequestLog::Reopen(std::string& error) {
    std::string same;
    {
        const std::lock_guard guard(lock);
        same = path;
    }
    return Open(same, error);
}

void clRequestLog::Write(const clRequestRecord& record) {
    const std::string line = Line(record);
    const std::lock_guard guard(lock);
    std::FILE* to = file != nullptr ? file : stderr;
    std::fwrite(line.data(), 1, line.size(), to);
    std::fflush(to);
}

namespace {

// A field that stays one field: blanks, controls, '%' and bytes beyond
// ASCII as %XX; "-" for nothing.
std::string Field(std::string_view text, std::size_t maxBytes) {
    if (text.empty()) return "-";
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < maxBytes; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte <= 0x20 || byte >= 0x7F || byte == '%' || byte == '"') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (text.size() > maxBytes) out += "...";
    return out;
}

}  // namespace

std::string clRequestLog::Line(const clRequestRecord& record) {
    using namespace std::chrono;
    const auto since = record.time.time_since_epoch();
    const std::time_t seconds = duration_cast<std::chrono::seconds>(since).count();
    const auto millis = duration_cast<milliseconds>(since).count() % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char time[40];
    std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%S", &parts);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis));
    const auto micros = record.duration.count();
    char took[32];
    std::snprintf(took, sizeof took, "%lld.%03lldms", static_cast<long long>(micros / 1000),
                  static_cast<long long>(micros % 1000));
    return std::string(time) + fraction + " " + Field(record.address, 64) + " " +
           Field(record.method, 16) + " " + Field(record.path, kMaxPathBytes) + " " +
           std::to_string(record.status) + " " + took + "\n";
}
