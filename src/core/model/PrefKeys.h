#pragma once

#include "platform/storage/Preferences.h"

/// Preference keys that more than one part of the game reads. A key with a single owner is declared beside that owner.
/// Title data can overwrite any preference, so never trust a stored number to lie inside a table.
namespace dunkora::prefs {

// Tuning that the first launch writes and title data may change.
inline constexpr char kBuildNumberAtFirstLaunch[] = "BUILD_NUMBER_AT_FIRST_LAUNCH";
inline constexpr char kAdsOff[] = "ADS_OFF";
inline constexpr char kBannerAdSetting[] = "BANNER_AD_SETTING";
inline constexpr char kNativeHalftimeAdsEnabled[] = "NATIVE_HALFTIME_ADS_ENABLED";
inline constexpr char kSocialPlatformEnabled[] = "SOCIAL_PLATFORM_ENABLED";
inline constexpr char kUpgradePriceMultiplier[] = "UPGRADE_PRICE_MULTIPLIER";
inline constexpr char kIncreaseUpgradeTime[] = "INCREASE_UPGRADE_TIME";
inline constexpr char kDoubleRewardBubble[] = "DOUBLEREWARD_BUBBLE";
inline constexpr char kCoachRewardTimer[] = "COACH_REWARD_TIMER";
inline constexpr char kGoldVid[] = "GOLD_VID";
inline constexpr char kPlayerPricing[] = "PLAYER_PRICING";
inline constexpr char kUpgradeReqOff[] = "UPGRADE_REQ_OFF";
inline constexpr char kRanRewOff[] = "RAN_REW_OFF";
inline constexpr char kCurrentHoliday[] = "CURRENT_HOLIDAY";

// Switches; 1 is on.
inline constexpr char kDevMode[] = "DEVMODE";
inline constexpr char kSoundOff[] = "SOUND_OFF";
inline constexpr char kDisableReplays[] = "DISABLE_REPLAYS";
inline constexpr char kSprintBarsOff[] = "SPRINTBARS_OFF";

// The way through the first launches.
inline constexpr char kStartedTutorial[] = "STARTED_TUTORIAL";
inline constexpr char kStartedScrim[] = "STARTED_SCRIM";
inline constexpr char kCompletedScrim[] = "COMPLETED_SCRIM";
inline const TextKey kTeamName = TextKey::Declare("TEAM_NAME");
inline constexpr char kBuyUpgrade[] = "BUY_UPGRADE";
inline constexpr char kNewCustomItem[] = "NEW_CUSTOM_ITEM";
inline constexpr char kShowedCustomizeScreen[] = "SHOWED_CUSTOMIZE_SCREEN";

// The account and its league.
inline const TextKey kPlayFabResultId = TextKey::Declare("PLAYFAB_RESULT_ID");
inline constexpr char kLeagueNum[] = "LEAGUE_NUM";
inline constexpr char kLbVersion[] = "LB_VERSION";
inline constexpr char kEntriesRemaining[] = "ENTRIES_REMAINING";
inline constexpr char kShowUserSeasonResults[] = "SHOW_USER_SEASON_RESULTS";

// Advertising.
inline const TextKey kTapjoyGroup = TextKey::Declare("TAPJOY_GROUP");
inline constexpr char kGamesSinceWatchingAd[] = "GAMES_SINCE_WATCHING_AD";
inline constexpr char kNumIntAds[] = "NUM_INT_ADS";

}  // namespace dunkora::prefs
