#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/backend/BackendTypes.h"

namespace dunkora {

/// The game's guest account on the back-end: the login and what it brings (statistics, a restore, title data), the
/// writes that mirror local state, and the server's clock. Lives for the whole launch.
///
/// Writes are fire-and-forget: logged out they are dropped, and their answers are only logged.
class PlayFabManager : public Component {
public:
    static inline Ref<PlayFabManager> instance;

    bool IsClientLoggedIn() const;
    void LoginAsGuest(bool createAccount = true);
    std::string GetPlayFabIdForLogin() const;

    /// Stores an account in the preferences: statistics, then user data if it is to be restored, then title data.
    void SetPlayersLocalData(const AccountSnapshot& payload, bool restore);
    /// False, with nothing changed, if no login has succeeded in this launch.
    bool SetPlayersLocalDataToLastResult(bool restore);

    /// True from noticing a reinstall until the user has chosen. Writes wait meanwhile, since they would replace the
    /// very data that is on offer.
    bool IsRestoreOnOffer() const;
    /// For this launch; sends the writes that were waiting.
    void DeclineRestore();

    void SetUserDataForKey(std::string_view key, std::string_view value);
    void SetUserDataForKey(std::string_view key, int value);
    /// Mirrors the win and loss record, the league and the account's ids.
    void SetUserDataCall1();
    /// Mirrors the lifetime counters.
    void SetUserDataCall2();
    void UpdateStat(std::string_view name, int value);
    /// Offensive words are masked first.
    void UpdateDisplayName(std::string_view name);

    void GetTime();
    bool KnowsServerTime() const { return timeFromServer_.has_value(); }
    /// UTC seconds: the server's last answer (0 before the first) plus the game time since.
    double GetCurrentTime() const;

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

    void LoginReqResult(const LoginResult& result);
    void Restore(const AccountSnapshot& payload);

    bool CheckLoggedIn(std::string_view operation) const;
    void Write(std::string_view operation, std::function<void()> send);
    void SendUserData(std::string_view operation, TextTable entries);

    std::optional<AccountSnapshot> lastInfoResultPayload_;
    bool restoreAnswered_ = false;
    std::vector<std::function<void()>> heldWrites_;

    std::optional<std::int64_t> timeFromServer_;
    double secondsSinceGettingTimeFromServer_ = 0;
};

}  // namespace dunkora
