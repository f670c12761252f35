/*
 * Holds the built-in roster table and makes `Player` records from it on request. A character's
 * place in the table gives its list, its number and its preference number, and the last can be
 * turned back into the other two. Price and required XP depend on a pricing setting, and the name
 * on a stored custom one, so each new record reflects the preferences at that moment. The active
 * starter and backup are stored separately for men and women. Upgrade durations also come from
 * here.
 */
#include "roster/model/Players.h"

#include <algorithm>
#include <array>

#include "core/model/Lookup.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"

namespace dunkora {
namespace {

// What it takes to get a character under one price sheet. A negative price is cash, except that
// `Player::kOwnedFromStart`, -199, marks a character as owned, so it cannot serve as a normal cash
// price.
struct Offer {
    int reqXP;
    int goldPrice;
};

// One character's fixed data. The pricing setting chooses between the two offers only; stats and
// sell reward stay the same under both. The name also serves as the key of a custom name, so
// changing it here would detach the name a user has stored.
struct RosterRow {
    const char* name;
    float size, speed, jump, shooting, defense;
    int goldSellReward;
    Offer scaledSheet;
    Offer fixedSheet;
};

// clang-format off
constexpr RosterRow kRoster[] = {
    // Men's starters
    {"TONY NOEL",     6, 10, 10, 10, 18,  -299, {    0,    -299}, {    0, -299}},
    {"AJ SPINNER",   15, 15, 10, 10, 17,    10, { 2500,      35}, {    0,   35}},
    {"BILLY RAE",    13, 20, 13, 14, 19,    20, {16500,  -36000}, {    0,   49}},
    {"SCOTT SIMS",   15, 30, 18, 30, 15,    30, { 8000,      85}, {    0,   85}},
    {"AK BYRON",     28, 24, 21, 20, 32,    50, {37500,  -79800}, { 2500,  125}},
    {"VOZ JAMES",    31, 27, 29, 25, 38,   100, { 8000,     199}, {    0,  199}},
    {"KYLE CLAY",    29, 45, 20, 50, 30,   200, {62500, -270000}, { 7500,  399}},
    {"PJ DUNKIN",    45, 35, 45, 40, 50,   999, {41500,     350}, {10000,  999}},
    // Men's backups
    {"VOZ ZADARID",   2, 14,  6,  6, 14,  -199, {    0,    -199}, {    0, -199}},
    {"BRIAN BUCKET",  8, 19,  6,  6, 13,    10, { 1500,      29}, {    0,   29}},
    {"TOM MERIT",     7, 24,  9, 10, 15,    20, {12500,  -33000}, {    0,   45}},
    {"BROCK FLAIR",  11, 25, 14, 11, 26,    30, {10000,      59}, {    0,   59}},
    {"ALEX ARCHER",  17, 28, 17, 16, 28,    40, {25000,  -66000}, { 2500,   99}},
    {"MARK TRAP",    24, 29, 31, 11, 38,   100, {20500,      95}, { 4000,  199}},
    {"JOEL JETT",    20, 49, 16, 46, 26,   180, {33000, -186000}, { 7500,  299}},
    {"BILL HAWK",    32, 41, 41, 37, 46,   995, {25000,     249}, {10000,  749}},
    // Women's starters
    {"SARA SILK",     5, 10, 10, 10, 18,     4, {    0,       9}, {    0,    2}},
    {"ANN FLYER",    14, 15, 12, 11, 17,    10, {    0,  -29400}, {    0,   34}},
    {"JESS BASS",    12, 20, 14, 15, 19,    20, { 1500,      45}, {    0,   45}},
    {"ALLY ONEILL",  18, 21, 20, 16, 30,    30, { 8000,  -48000}, {    0,   69}},
    {"KELLY KIZER",  27, 24, 22, 22, 32,    50, {10000,      99}, { 2500,  129}},
    {"LIA LITTLE",   31, 25, 37, 16, 42,   100, {25000, -114000}, { 4000,  179}},
    {"TORI TAYLOR",  28, 45, 22, 55, 30,   200, {33000,     189}, { 7500,  349}},
    {"ARIEL APPLE",  43, 35, 46, 47, 50,   999, {50000, -299400}, {10000,  949}},
    // Women's backups
    {"ZIZE RERUZ",    2, 16,  6,  6, 14,  -199, {    0,    -199}, {    0, -199}},
    {"KRIS GIA",      7, 20,  9,  8, 15,    10, { 2500,      19}, {    0,   30}},
    {"CARLA HOOPER",  6, 24, 10, 12, 16,    20, { 8000,  -30000}, {    0,   40}},
    {"MONICA JONES", 10, 26, 15, 15, 25,    30, { 8000,      29}, {    0,   64}},
    {"SANSA ARCHER", 16, 28, 19, 17, 25,    40, {25000,  -66000}, { 2500,   97}},
    {"ARIEL ALSTEN", 23, 32, 32, 12, 36,   100, {20500,      89}, { 4000,  185}},
    {"KAYLA QUINN",  19, 51, 18, 49, 26,   180, {50000, -189000}, { 7500,  315}},
    {"PORSHA PAYNE", 26, 45, 42, 39, 46,   995, {50000,     199}, {10000,  700}},
};
// clang-format on

constexpr int kNumLists = 4;
// Rows are found by arithmetic alone, so each of the four lists must be full, and in the order
// men's starters, men's backups, women's starters, women's backups.
static_assert(std::ssize(kRoster) == kNumLists * Players::kPlayersPerList);

// Part of every stored preference key through `playerPrefNum`. Changing it would cut the backups
// and the women off from their saved ownership, upgrades and colours.
constexpr int kPrefNumsPerList = 1000;
constexpr int kFallbackNum = 1;

/// By the pricing setting; any other setting selects the fixed sheet.
constexpr std::array kScaledSheetXpFactors{1.0f, 0.5f, 1.25f};

// Indexed by the level being upgraded from, 0 to 4. At level 5 the negative length applies, so
// without extra time such an upgrade is over at the next read.
constexpr std::array kUpgradeSecondsByLevel{3, 58, 118, 238, 298};
constexpr int kUpgradeSecondsPastTopLevel = -2;
constexpr std::array kExtraUpgradeSecondsBySetting{0, 60, 300, 600, 1800, 3000};

const char* ActiveStarterKey(bool female) {
    return female ? "PLAYER_STARTER_FEMALE" : "PLAYER_STARTER";
}

const char* ActiveBackupKey(bool female) {
    return female ? "PLAYER_BACKUP_ACTIVE_FEMALE" : "PLAYER_BACKUP_ACTIVE";
}

Offer CurrentOffer(const RosterRow& row) {
    const int pricing = PlayerPrefsHelper::GetInt(prefs::kPlayerPricing);
    // Settings 0 to 2 use the scaled sheet, and the check also keeps the index in range.
    if (pricing < 0 || pricing >= std::ssize(kScaledSheetXpFactors)) return row.fixedSheet;
    // Scales the XP but not the price. BILLY RAE's 16500 XP becomes 8250 under setting 1 and 20625
    // under setting 2, at the same price.
    const float reqXP = kScaledSheetXpFactors[pricing] * static_cast<float>(row.scaledSheet.reqXP);
    return {static_cast<int>(reqXP), row.scaledSheet.goldPrice};
}

// Expects `num` to be within the list already; `GetPlayer` checks it for outside callers. For
// MONICA JONES, a women's backup with number 3, the list is 2 + 1 = 3, the row 3 * 8 + 3 = 27 and
// the preference number 3003.
Player MakePlayer(bool backup, bool female, int num) {
    const int list = (female ? 2 : 0) + (backup ? 1 : 0);
    const RosterRow& row = kRoster[list * Players::kPlayersPerList + num];
    const Offer offer = CurrentOffer(row);
    Player player{.num = num,
                  .playerPrefNum = list * kPrefNumsPerList + num,
                  .isBackup = backup,
                  .isFemale = female,
                  .fullNameKey = row.name,
                  .fullName = row.name,
                  .goldPrice = offer.goldPrice,
                  .goldSellReward = row.goldSellReward,
                  .reqXP = offer.reqXP,
                  .size = row.size,
                  .speed = row.speed,
                  .jump = row.jump,
                  .shooting = row.shooting,
                  .defense = row.defense};
    // Replaces the built-in name set above if the user has stored another.
    player.ReloadName();
    return player;
}

std::vector<Player> MakeList(bool backup, bool female) {
    std::vector<Player> list;
    list.reserve(Players::kPlayersPerList);
    // Added in order of number, so a character's index in the result equals its `num`.
    for (int num = 0; num < Players::kPlayersPerList; ++num) list.push_back(MakePlayer(backup, female, num));
    return list;
}

}  // namespace

std::vector<Player> Players::GetStarters(bool female) {
    return MakeList(false, female);
}

std::vector<Player> Players::GetBackups(bool female) {
    return MakeList(true, female);
}

Player Players::GetPlayer(bool backup, bool female, int num) {
    // A number outside the list gives number 1 of the men's list, whichever gender was asked for,
    // so callers receive a valid record even for a bad stored number.
    if (num < 0 || num >= kPlayersPerList) return MakePlayer(backup, false, kFallbackNum);
    return MakePlayer(backup, female, num);
}

// Undoes the numbering of `MakePlayer`: 1005 is list 1, number 5, the men's backup MARK TRAP. The
// list is clamped, so 4001 becomes list 3 with number 1001, which `GetPlayer` then replaces with
// its fallback.
Player Players::GetPlayerByPlayerPrefNum(int playerPrefNum) {
    const int list = std::clamp(playerPrefNum / kPrefNumsPerList, 0, kNumLists - 1);
    return GetPlayer(list % 2 == 1, list >= 2, playerPrefNum - list * kPrefNumsPerList);
}

// The number is a place in the list, not a `playerPrefNum`, and is returned as stored without a
// range check.
int Players::GetActiveStarterNum(bool female) {
    return PlayerPrefsHelper::GetInt(ActiveStarterKey(female));
}

void Players::SetActiveStarterNum(bool female, int num) {
    PlayerPrefsHelper::SetInt(ActiveStarterKey(female), num, kMirrored);
}

int Players::GetActiveBackupNum(bool female) {
    return PlayerPrefsHelper::GetInt(ActiveBackupKey(female));
}

void Players::SetActiveBackupNum(bool female, int num) {
    PlayerPrefsHelper::SetInt(ActiveBackupKey(female), num, kMirrored);
}

bool Players::IsStarterPurchased(bool /*female*/, int num) {
    return PlayerPrefsHelper::GetInt(Player::PLAYER_OWNED_KEY + std::to_string(num)) == 1;
}

// True for an exact match with a built-in name, in any of the four lists; custom names are not
// looked at.
bool Players::IsNameKey(std::string_view key) {
    return std::ranges::any_of(kRoster, [&](const RosterRow& row) { return key == row.name; });
}

// Adds the extra time of the setting to the level's own. Level 1 with setting 2 takes 58 + 300 =
// 358 seconds, and a setting outside the table adds nothing. The length is worked out at each
// call, so a changed setting also affects upgrades already running.
int Players::GetUpgradeLength(int level) {
    return AtOr(kUpgradeSecondsByLevel, level, kUpgradeSecondsPastTopLevel) +
           AtOr(kExtraUpgradeSecondsBySetting, PlayerPrefsHelper::GetInt(prefs::kIncreaseUpgradeTime), 0);
}

}  // namespace dunkora
