/*
 * Checks player look-up, ownership, names, timed stat upgrades and custom colours against the
 * stored preferences. Players are handed out by value, yet they read their levels and names from
 * storage, so a test can change a preference or the clock and ask the same object again.
 * Preference keys end in the player's number, such as 2003 for GetStarter(true, 3).
 */
#include "core/model/SessionVars.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/Players.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using PlayersTest = ModelTest;

TEST_F(PlayersTest, ThePricingSettingChoosesTheSheet) {
    const struct {
        // The setting -1 expects the same figures as 3, and a goldPrice may be negative.
        int pricing, prefNum, reqXP, price;
    } cases[] = {{0, 6, 62500, -270000}, {1, 7, 20750, 350},  {2, 2, 20625, -36000},
                 {3, 7, 10000, 999},     {-1, 7, 10000, 999}, {2, 3007, 62500, 199}};
    for (const auto& [pricing, prefNum, reqXP, price] : cases) {
        Store("PLAYER_PRICING", pricing);
        const Player player = Players::GetPlayerByPlayerPrefNum(prefNum);
        EXPECT_EQ(std::pair(player.reqXP, player.goldPrice), std::pair(reqXP, price)) << player.fullName;
    }
}

TEST_F(PlayersTest, LookUpsFallBackToTheSecondMan) {
    // Numbers that match nobody do not share one fallback: -1 and 2008 give AJ SPINNER, but 9000
    // gives BRIAN BUCKET.
    const std::pair<int, const char*> cases[] = {{0, "TONY NOEL"},       {1000, "VOZ ZADARID"}, {2003, "ALLY ONEILL"},
                                                 {3007, "PORSHA PAYNE"}, {-1, "AJ SPINNER"},    {2008, "AJ SPINNER"},
                                                 {9000, "BRIAN BUCKET"}};
    for (const auto& [prefNum, name] : cases) EXPECT_EQ(Players::GetPlayerByPlayerPrefNum(prefNum).fullName, name);
    EXPECT_EQ(Players::GetStarter(true, Players::kNoStarter).fullName, "AJ SPINNER");
}

TEST_F(PlayersTest, BuyingSellingAndRenamingLastAcrossLaunches) {
    EXPECT_TRUE(Players::GetBackup(true, 0).IsOwned());
    EXPECT_FALSE(Players::GetStarter(false, 0).IsOwned());

    Player ally = Players::GetStarter(true, 3);
    ally.Buy();
    ally.SetName("Ace");
    ally.Sell();
    EXPECT_EQ(TakeEvents().front(), "buy_player playernum:2003 sessions:0 wins:0 losses:0 currentTournament:0");
    Relaunch();

    // Selling takes away ownership only; she is still the active starter and keeps her new name.
    ally = Players::GetActiveStarter(true);
    EXPECT_EQ(ally.fullName, "Ace");
    EXPECT_FALSE(ally.IsOwned());
    ally.Buy();
    EXPECT_TRUE(ally.IsOwned());
    // An empty name brings back the catalogue's name instead of being stored as a blank one.
    ally.SetName("");
    EXPECT_EQ(ally.fullName, "ALLY ONEILL");
}

TEST_F(PlayersTest, ATimedUpgradeCompletesTheSecondAfterItsTime) {
    Store("INCREASE_UPGRADE_TIME", 5);
    Players::GetStarter(true, 3).BuyStatUpgradeByNum(Player::SPEED_UPGRADE, false, false);
    // The stored time is the start of the upgrade, not its end.
    EXPECT_EQ(Stored("PLAYER_SPEED_2003_UPGRADE_TS"), kLaunchTime);

    // Level 0 takes 3003 seconds under setting 5. Exactly 3003 seconds after the start the upgrade
    // is still running, and it counts as done only at 3004.
    Relaunch(kLaunchTime + 3003);
    const Player ally = Players::GetStarter(true, 3);
    EXPECT_EQ(ally.GetStatByNum(Players::SPEED), 21);
    EXPECT_TRUE(ally.IsStatBeingUpgraded(Player::SPEED_UPGRADE));
    ++SessionVars::instance->currentTimestamp;
    EXPECT_EQ(ally.GetStatByNum(Players::SPEED), 23);
    EXPECT_FALSE(ally.IsStatBeingUpgraded(Player::SPEED_UPGRADE));
    EXPECT_EQ(Stored("PLAYER_SPEED_2003"), 1);
}

TEST_F(PlayersTest, LevelsRiseOneAtATimeAndStopAtFive) {
    const Player aj = Players::GetStarter(false, 1);
    for (const float speed : {17, 18, 20, 22, 25, 25}) {
        // The first call starts the upgrade and the second, with its last argument true, finishes
        // it at once. The sixth round has to leave the speed at 25.
        aj.BuyStatUpgradeByNum(Player::SPEED_UPGRADE, false, false);
        aj.BuyStatUpgradeByNum(Player::SPEED_UPGRADE, false, true);
        EXPECT_EQ(aj.GetStatByNum(Players::SPEED), speed);
        EXPECT_FALSE(aj.IsStatBeingUpgraded(Player::SPEED_UPGRADE));
    }
    // Sets up an upgrade that ended long ago on a stat already at level five, and two stored
    // levels outside the range. Speed must stay at 5, and the total must come to 87 all the same.
    Store("PLAYER_SPEED_1_UPGRADE_TS", 1);
    Store("PLAYER_JUMP_1", 99);
    Store("PLAYER_DEFENSE_1", -3);
    EXPECT_EQ(aj.GetStatTotal(), 15 + 25 + 20 + 10 + 17);
    EXPECT_EQ(Stored("PLAYER_SPEED_1"), 5);
    EXPECT_EQ(aj.GetMaxStatByNum(Players::SPEED), 25);
    EXPECT_EQ(aj.GetMaxStatByNum(Players::SIZE), 15);
    EXPECT_EQ(aj.GetStatMaxTotal(), 107);
    // The five stats are numbered from 0, so 5 is one too many and yields zero.
    EXPECT_EQ(aj.GetStatByNum(5), 0);
}

TEST_F(PlayersTest, UpgradeLengths) {
    // Setting 5 adds 3000 seconds: level 2 takes 118 + 3000 = 3118. Settings 0 and 6 leave the
    // plain 118.
    const int cases[][3] = {{5, 0, 3003}, {5, 2, 3118}, {5, 4, 3298}, {5, 5, 2998},
                            {0, 2, 118},  {6, 2, 118},  {1, 1, 118}};
    for (const auto [setting, level, seconds] : cases) {
        Store("INCREASE_UPGRADE_TIME", setting);
        EXPECT_EQ(Players::GetUpgradeLength(level), seconds) << setting << ' ' << level;
    }
}

TEST(PlayerRules, StarsComeInHalves) {
    const float cases[][2] = {{42, 1}, {54, 1.5f}, {174, 4.5f}, {215, 5.5f}, {221, 6}, {100, 2}};
    // Only size is set, to the wanted total less 40, so the case of 42 builds a player of size 2.
    for (const auto [total, stars] : cases) EXPECT_EQ((Player{.size = total - 40}.GetStarValue()), stars) << total;
}

TEST_F(PlayersTest, CustomColoursApplyToTheUsersSideAndOnlyInsideThePalette) {
    const CharacterSprites& sprites = CharacterSprites::Get();
    Player player = Players::GetStarter(false, 0);
    // Hair and brows get a valid palette number. The 9999 and -1 lie outside, so skin tone and
    // eyes keep the player's own colours.
    player.SaveCustomColors(9999, 3, 3, -1);
    EXPECT_EQ(player.GetHairColor(sprites), sprites.customHairColors[3]);
    EXPECT_EQ(player.GetBrowsColor(sprites), sprites.customHairColors[3]);
    EXPECT_EQ(player.GetSkinToneColor(sprites), sprites.p1[0].skinTone);
    EXPECT_EQ(player.GetEyesColor(sprites), sprites.p1[0].eyesColor);
    player.isP2 = true;
    // The same saved choice is ignored once the player stands on the other side.
    EXPECT_EQ(player.GetHairColor(sprites), sprites.p2[0].hairColor);
}

}  // namespace
}  // namespace dunkora
