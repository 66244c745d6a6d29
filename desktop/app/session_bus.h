// Where the program finds the session bus. Qt's accessibility bridge connects to the session bus
// as soon as the window system is up; without an address, libdbus would start a bus of its own
// through dbus-launch, which writes files and outlives the program. So the address is decided
// before Qt starts, without Qt.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace abitur {

// libdbus tries no bus at all for an address of this unknown transport: the bus is "disabled".
inline constexpr const char* kNoSessionBus = "disabled:";

// The value DBUS_SESSION_BUS_ADDRESS must get, or nothing to leave it as it is.
//   address:     DBUS_SESSION_BUS_ADDRESS, or nullptr when unset.
//   runtimeDir:  XDG_RUNTIME_DIR, or nullptr when unset.
//   isSocket:    whether a path names a socket (the user bus is the socket "bus" there).
// A set address is kept; else the user bus when its socket exists; else no bus at all.
std::optional<std::string> sessionBusAddress(
    const char* address, const char* runtimeDir,
    const std::function<bool(const std::string&)>& isSocket);

// A path in the form a D-Bus address takes it, every byte outside [-0-9A-Za-z_/.\*] as %XX.
std::string escapeBusAddressValue(const std::string& value);

// Applies sessionBusAddress to the environment of this process.
// Precondition: no thread and no D-Bus connection exists yet.
void settleSessionBus();

}  // namespace abitur
