#pragma once

#include <string>

#include "platform/storage/Preferences.h"

namespace dunkora {

/// Values of `submitToPlayFab` that say at the call site what they mean.
inline constexpr bool kMirrored = true;
inline constexpr bool kLocalOnly = false;

/// The game's way to its durable state. A write is stored locally first and, when asked, mirrored to the back-end as
/// user data. A mirror made while logged out is dropped; the local value always stands.
class PlayerPrefsHelper {
public:
    /// `fallback` when the key is absent or holds a text.
    static int GetInt(const std::string& key, int fallback = 0);
    /// Empty when the key is absent.
    static std::string GetString(TextKey key);

    static void SetInt(const std::string& key, int val, bool submitToPlayFab);
    static void SetString(TextKey key, const std::string& val, bool submitToPlayFab);

    /// Adds to a stored counter, which stops at the ends of its range. Returns the new value.
    static int AddInt(const std::string& key, int amount, bool submitToPlayFab);
    /// Takes from a stored balance. False, with nothing written, when it holds less than `amount`.
    static bool TakeInt(const std::string& key, int amount, bool submitToPlayFab);
};

}  // namespace dunkora
