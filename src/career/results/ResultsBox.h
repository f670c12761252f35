#pragma once

#include <vector>

#include "career/model/MatchRewards.h"
#include "platform/ui/Text.h"

namespace dunkora {

class CurrencyAnim;
class XpLevelBar;

/// The box score of the results screen: who won, what each statistic earned, and the totals counting up.
class ResultsBox final : public Component {
public:
    struct Row {
        Ref<Object> root;
        Ref<Text> count, cash;
    };

    struct Side {
        Ref<Text> name, score;
    };

    Ref<Text> heading;
    Side user, opponent;
    Row shooting, rebounds, blocks, steals, seconds, winMargin;
    /// The title's prize; its count is the experience.
    Row rowPrize;
    Ref<Text> totalXp, totalCash, totalGold;
    Ref<Object> goldHolder;
    /// Follows the experience as it is counted.
    Ref<XpLevelBar> xpBar;
    std::vector<Ref<CurrencyAnim>> currencyAnims;
    /// Appears when the first of the two totals has been counted.
    Ref<Object> claimButtonsHolder;

    /// Call before the round is completed, the rewards are paid or the season's best entry is raised.
    void Fill(const MatchOutcome& outcome, const MatchRewards& rewards, const Tournament& tournament);
    void Open();

private:
    void FillScores(const MatchOutcome& outcome, const Tournament& tournament);
    void FillRows(const MatchStats& stats, const MatchRewards& rewards);
    void HideCurrencyAnims();
    Routine AnimateTextNum(Ref<Text> t, int num, int speed, bool playSound);
    void ShowTally(Text& label, int value);

    int xpBefore_ = 0;
    int totalXpNum_ = 0;
    int totalCashNum_ = 0;
};

}  // namespace dunkora
