/*
 * Fills one leaderboard row from its data and activates it, remembering whether it is the user's
 * own so that a click on that row stays silent.
 */
#include "online/league/LeaderboardEntry.h"

#include <array>

#include "core/audio/GameSounds.h"
#include "core/model/Lookup.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "platform/scene/Object.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr std::array kPodiumColors = {Color::Hex(0xe7c13c), Color::Hex(0x929292), Color::Hex(0xff6018)};
constexpr Color kRankColor = Color::Hex(0xc3c3c3);

constexpr std::size_t kMinIdLengthForName = 10;
constexpr std::size_t kIdDigitsInName = 7;

// An unnamed player is called by the end of the account id: one ending in 9ABCDEF becomes
// PLAYER_9ABCDEF. Ids under ten characters give an empty name, which also keeps the subtraction
// from wrapping below zero.
std::string NameOf(const LeaderboardRow& row) {
    if (!row.displayName.empty() || row.accountId.size() < kMinIdLengthForName) return row.displayName;
    return "PLAYER_" + row.accountId.substr(row.accountId.size() - kIdDigitsInName);
}

}  // namespace

void LeaderboardEntry::UpdateDisplay(const LeaderboardRow& row) {
    isCurrentUser_ = row.accountId == PlayerPrefsHelper::GetString(prefs::kPlayFabResultId);
    bg->color = isCurrentUser_ ? bgColorCurrentUser : bgColor;
    if (currentUserMark) currentUserMark->SetActive(isCurrentUser_);
    // Positions count from zero: 0 takes the first podium colour and reads 1, while 3 falls back
    // to the plain colour.
    rankHolder->color = AtOr(kPodiumColors, row.position, kRankColor);
    rankNum->SetText(FormatThousands(row.position + 1LL));
    displayName->SetText(NameOf(row));
    statAmount->SetText(FormatThousands(row.value));
    object().SetActive(true);
}

void LeaderboardEntry::OnClick() const {
    if (!isCurrentUser_) GameSounds::instance->Play_select();
}

}  // namespace dunkora
