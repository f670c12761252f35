#pragma once

#include "platform/storage/Preferences.h"

/// The preference keys of the online account, the league and the social platform.
namespace dunkora::prefs {

inline const TextKey kPlayFabLoginId = TextKey::Declare("PLAYFAB_LOGIN_ID");
/// A developer's override of the login id.
inline const TextKey kLoadPlayFabLoginId = TextKey::Declare("LOAD_PLAYFAB_LOGIN_ID");

inline constexpr char kUserReinstalledGame[] = "USER_REINSTALLED_GAME";
inline const TextKey kExistingTeamName = TextKey::Declare("EXISTING_TEAM_NAME");
inline constexpr char kNumWinsBeforeReinstall[] = "NUM_WINS_BEFORE_REINSTALL";

inline constexpr char kSeasonCompletedPos[] = "SEASON_COMPLETED_POS";
inline constexpr char kSeasonCompletedScore[] = "SEASON_COMPLETED_SCORE";

inline constexpr char kLastSocialLoginFailed[] = "LAST_SOCIALPLATFORM_LOGIN_FAILED";
inline constexpr char kUserLoggedOutOfSocial[] = "USER_LOGGED_OUT_OF_SOCIALPLATFORM";

}  // namespace dunkora::prefs
