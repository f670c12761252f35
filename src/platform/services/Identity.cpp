#include "platform/services/Identity.h"

#include <array>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <unistd.h>

namespace dunkora {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kIdDigits = 32;

std::string ReadMachineId(const fs::path& file) {
    std::string id;
    std::ifstream(file) >> id;
    return id.size() == kIdDigits ? id : std::string();
}

}  // namespace

std::string MachineId(const fs::path& dataFolder, std::initializer_list<fs::path> systemIds) {
    const fs::path standIn = dataFolder / "machine-id";
    if (auto id = ReadMachineId(standIn); !id.empty()) return id;
    for (const fs::path& file : systemIds) {
        if (auto id = ReadMachineId(file); !id.empty()) return id;
    }
    auto id = MakeRandomId();
    std::ofstream(standIn) << id << '\n';
    std::error_code ignored;
    fs::permissions(standIn, fs::perms::owner_read | fs::perms::owner_write, ignored);
    return id;
}

Identity Identity::Of(const fs::path& dataFolder, std::string_view profile) {
    const auto salt = fmt::format("dunkora/device/{}/{}", getuid(), profile);
    return {SaltedHash(salt, MachineId(dataFolder)).substr(0, kIdDigits)};
}

std::string MakeRandomId() {
    std::random_device source;
    return fmt::format("{:08X}{:08X}{:08X}{:08X}", source(), source(), source(), source());
}

std::string SaltedHash(std::string_view salt, std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    HMAC(EVP_sha256(), salt.data(), static_cast<int>(salt.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest.data(), nullptr);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace dunkora
