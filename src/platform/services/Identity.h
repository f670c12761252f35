#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dunkora {

/// Who this installation is to a back-end.
struct Identity {
    /// The same for one user, machine and profile name, even after the profile is deleted.
    static Identity Of(const std::filesystem::path& dataFolder, std::string_view profile);

    /// Stands in for a phone's unique identifier. It is a salted hash, so the machine's own id cannot be had from it;
    /// but it opens the account, so keep it out of logs.
    std::string deviceId;
};

/// The machine's id from the first of `systemIds` that holds one; a machine without (a container, say) is given one,
/// kept in the data folder for its owner alone.
std::string MachineId(const std::filesystem::path& dataFolder,
                      std::initializer_list<std::filesystem::path> systemIds = {"/etc/machine-id",
                                                                                "/var/lib/dbus/machine-id"});

/// 128 bits from the system's random source, in hexadecimal.
std::string MakeRandomId();

/// HMAC-SHA-256 in upper-case hexadecimal.
std::string SaltedHash(std::string_view salt, std::string_view text);

}  // namespace dunkora
