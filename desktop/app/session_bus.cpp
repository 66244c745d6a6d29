/*
 * Decides which session bus address the process uses and puts it into the environment.
 * settleSessionBus passes the two variables and a real file check to sessionBusAddress, which
 * touches neither environment nor disk itself.
 */
#include "session_bus.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

namespace abitur {

namespace {

bool isUnescaped(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
}

bool isSocketFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

std::string escapeBusAddressValue(const std::string& value) {
    std::string escaped;
    // Unsigned, so that byte 0xc3 prints as %c3; a negative char would widen to ffffffc3 and be
    // cut short by the buffer.
    for (unsigned char c : value) {
        if (isUnescaped(c)) {
            escaped += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", c);
            escaped += hex;
        }
    }
    return escaped;
}

std::optional<std::string> sessionBusAddress(
    const char* address, const char* runtimeDir,
    const std::function<bool(const std::string&)>& isSocket) {
    // A variable that is set but empty counts as unset.
    if (address && *address) {
        return std::nullopt;
    }
    // Only an absolute folder counts; a relative one is invalid and ignored.
    if (runtimeDir && *runtimeDir == '/') {
        const std::string socket = std::string(runtimeDir) + "/bus";
        if (isSocket(socket)) {
            return "unix:path=" + escapeBusAddressValue(socket);
        }
    }
    return kNoSessionBus;
}

void settleSessionBus() {
    const auto address = sessionBusAddress(std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                                           std::getenv("XDG_RUNTIME_DIR"), isSocketFile);
    if (address) {
        // The 1 lets the new value replace an existing one, which an empty variable needs.
        setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
    }
}

}  // namespace abitur
