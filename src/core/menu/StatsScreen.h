#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// The statistics page: fills its labels with the career's totals and averages each time it is shown.
class StatsScreen : public Component {
public:
    Ref<Text> gamesNum, winRate, wins, losses;
    Ref<Text> avgPts, totPts;
    Ref<Text> avgReb, totReb;
    Ref<Text> avgBlk, totBlk;
    Ref<Text> avgSho, totSho;
    Ref<Text> avg3PtSho, tot3PtSho;
    Ref<Text> avgSte, totSte;
    Ref<Text> avgSec, totSec;
    Ref<Text> curStreak, bestStreak;
    Ref<Text> numTrophies, numChampionships;
    Ref<Text> playFabId;

    /// The average per game to one decimal; 0 without games.
    static float GetAverage(int total, int games);

private:
    void Start() override;
    void OnEnable() override;

    void ShowRecord(int games);
    void ShowBoxScore(int games);
};

}  // namespace dunkora
