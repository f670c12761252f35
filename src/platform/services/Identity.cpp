/*
 * Derives a stable device id for a user, machine and profile, and supplies the keyed hash and
 * random ids behind it. `Identity::Of` gets an id from `MachineId`, hashes it with a salt naming
 * the user and the profile, and keeps the front of the result. `MachineId` reads small text files
 * and makes a random id when none of them holds one. The hash is HMAC over the local SHA-256
 * class, and the embedded back-end also uses it to turn device ids into account ids.
 */
#include "platform/services/Identity.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/storage/DataFolder.h"

namespace dunkora {
namespace fs = std::filesystem;
namespace {

// Both the length a stored machine id must have and the length to which a device id is cut: 32
// hexadecimal digits, or 128 bits.
constexpr std::size_t kIdDigits = 32;

// SHA-256 as FIPS 180-4 gives it. It is made here rather than taken from a cryptography library, whose loading and
// set-up took longer at every start than the rest of the game's services together.
using Digest = std::array<std::uint8_t, 32>;
constexpr std::size_t kBlockBytes = 64;

constexpr std::array<std::uint32_t, 64> kRoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Good for one message: call `Add` as often as needed, then `Finish` once. `Finish` pads and
// compresses in place without resetting the state, so the object cannot be used again.
class Sha256 {
public:
    // A block is compressed the moment it is full, so `filled_` is below 64 whenever this returns.
    // `Finish` relies on that when it writes its marker byte without a check.
    void Add(std::string_view bytes) {
        for (const char byte : bytes) {
            block_[filled_++] = static_cast<std::uint8_t>(byte);
            if (filled_ == kBlockBytes) Compress();
        }
        length_ += bytes.size();
    }

    Digest Finish() {
        const std::uint64_t bits = length_ * 8;
        block_[filled_++] = 0x80;
        // The last 8 bytes of the final block hold the length. A 55-byte message fills 56 bytes
        // with its marker and still fits; a 56-byte one fills 57, so this block is closed with
        // zeros and the length goes into another.
        if (filled_ > kBlockBytes - 8) {
            std::fill(block_.begin() + static_cast<std::ptrdiff_t>(filled_), block_.end(), 0);
            Compress();
        }
        std::fill(block_.begin() + static_cast<std::ptrdiff_t>(filled_), block_.end() - 8, 0);
        // Big-endian, written from the end backwards: a 3-byte message has 24 bits, so the last
        // byte becomes 0x18 and the seven before it 0.
        for (std::size_t i = 0; i < 8; ++i) block_[kBlockBytes - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
        Compress();
        Digest digest{};
        // Each word gives four bytes, highest first: byte 5 is word 1 shifted right by 16.
        for (std::size_t i = 0; i < digest.size(); ++i)
            digest[i] = static_cast<std::uint8_t>(state_[i / 4] >> (24 - 8 * (i % 4)));
        return digest;
    }

private:
    // `n` must lie between 1 and 31, since a shift by 32 is undefined for this type.
    static std::uint32_t Rotate(std::uint32_t x, int n) { return x >> n | x << (32 - n); }

    void Compress() {
        std::array<std::uint32_t, 64> w{};
        for (std::size_t i = 0; i < 16; ++i)
            w[i] = std::uint32_t{block_[4 * i]} << 24 | std::uint32_t{block_[4 * i + 1]} << 16 |
                   std::uint32_t{block_[4 * i + 2]} << 8 | block_[4 * i + 3];
        // Each entry builds on earlier ones, so the loop must run upwards: `w[16]` takes `w[0]`,
        // `w[1]`, `w[9]` and `w[14]`.
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        // `auto` without a reference copies the array, so `state_` keeps its old words until the
        // rounds' result is added to them below.
        auto [a, b, c, d, e, f, g, h] = state_;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t t1 =
                h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[i] + w[i];
            const std::uint32_t t2 = (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // The words move down one place, starting from the last; in another order a word would
            // be overwritten before it was passed on.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const std::array<std::uint32_t, 8> added{a, b, c, d, e, f, g, h};
        for (std::size_t i = 0; i < 8; ++i) state_[i] += added[i];
        // Only the count is reset. The old bytes stay in `block_`, which is why `Finish` zeroes
        // what the message did not fill.
        filled_ = 0;
    }

    std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, kBlockBytes> block_{};
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;
};

// The key is brought to exactly one block: a longer one is replaced by its digest, a shorter one
// is filled up with zeros. The text is hashed behind one masked copy of the key, and that digest
// again behind another.
Digest Hmac(std::string_view key, std::string_view text) {
    std::array<char, kBlockBytes> padded{};
    if (key.size() > kBlockBytes) {
        Sha256 hash;
        hash.Add(key);
        const Digest digest = hash.Finish();
        std::copy(digest.begin(), digest.end(), padded.begin());
    } else {
        std::copy(key.begin(), key.end(), padded.begin());
    }
    const auto pad = [&](char with) {
        std::array<char, kBlockBytes> result{};
        for (std::size_t i = 0; i < kBlockBytes; ++i) result[i] = static_cast<char>(padded[i] ^ with);
        return std::string(result.begin(), result.end());
    };
    Sha256 inner;
    inner.Add(pad(0x36));
    inner.Add(text);
    const Digest innerDigest = inner.Finish();
    Sha256 outer;
    outer.Add(pad(0x5c));
    outer.Add({reinterpret_cast<const char*>(innerDigest.data()), innerDigest.size()});
    return outer.Finish();
}

// `>>` stops at white space, so the trailing newline is dropped, and a missing file leaves the id
// empty. Only the length is checked: a placeholder word such as "uninitialized", with 13 letters,
// is turned down.
std::string ReadMachineId(const fs::path& file) {
    std::string id;
    std::ifstream(file) >> id;
    return id.size() == kIdDigits ? id : std::string();
}

}  // namespace

std::string MachineId(const fs::path& dataFolder, std::initializer_list<fs::path> systemIds) {
    const fs::path standIn = dataFolder / "machine-id";
    // The kept id comes before the system's. Were a system id to appear later and win, the device
    // id, and with it the account, would change.
    if (auto id = ReadMachineId(standIn); !id.empty()) return id;
    for (const fs::path& file : systemIds) {
        if (auto id = ReadMachineId(file); !id.empty()) return id;
    }
    auto id = MakeRandomId();
    try {
        WritePrivateFile(standIn, id + '\n');
    } catch (const std::runtime_error& error) {
        // The caller still gets an id, but as it was not stored, a later call may return a
        // different one.
        Log::Warn("the machine's id cannot be kept: {}", error.what());
    }
    return id;
}

Identity Identity::Of(const fs::path& dataFolder, std::string_view profile) {
    // Changing this format changes every device id, and so the account each one opens.
    const auto salt = fmt::format("dunkora/device/{}/{}", getuid(), profile);
    return {SaltedHash(salt, MachineId(dataFolder)).substr(0, kIdDigits)};
}

std::string MakeRandomId() {
    std::random_device source;
    // Each draw is padded to 8 digits, so the id has the 32 that `ReadMachineId` demands when it
    // is read back.
    return fmt::format("{:08X}{:08X}{:08X}{:08X}", source(), source(), source(), source());
}

std::string SaltedHash(std::string_view salt, std::string_view text) {
    // The salt serves as the HMAC key. The format applies to each joined byte, so 0x0A gives "0A"
    // and the result always has 64 digits.
    return fmt::format("{:02X}", fmt::join(Hmac(salt, text), ""));
}

}  // namespace dunkora
