/*
 * Checks that team names are trimmed, measured in characters rather than bytes, stored as typed
 * and shown in capitals.
 */
#include "roster/model/TeamName.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using TeamNameTest = ModelTest;

TEST_F(TeamNameTest, ANameIsThreeToFifteenCharactersAfterTrimming) {
    // "éé" takes four bytes in UTF-8 but is only two characters, so it is too short.
    for (const char* refused : {"", "     ", " ab ", "éé", "Sixteen letters!"})
        EXPECT_FALSE(TeamName::SetTeamName(refused)) << refused;
    EXPECT_FALSE(TeamName::HasTeamName());

    EXPECT_TRUE(TeamName::SetTeamName("abc"));
    EXPECT_TRUE(TeamName::SetTeamName("  Équipe Москва 1 "));
    Relaunch();
    EXPECT_EQ(Prefs().GetString("TEAM_NAME"), "Équipe Москва 1");
    EXPECT_EQ(TeamName::GetTeamName(), "ÉQUIPE МОСКВА 1");
}

TEST_F(TeamNameTest, AProposalIsCutBetweenCharacters) {
    // Fifteen characters are kept; cutting after 15 bytes would split the eighth letter.
    EXPECT_EQ(TeamName::Shorten("Баскетбольная команда"), "Баскетбольная к");
}

}  // namespace
}  // namespace dunkora
