#pragma once

#include <array>

#include "career/model/TeamComparison.h"
#include "platform/ui/Text.h"

namespace dunkora {

class Tournament;

/// The screen before a tournament or live-event game: the two teams and how their stats compare. The power-up picker
/// sends it "ShowComparison" and "StartMatch".
class Matchup final : public Component {
public:
    static constexpr Color kBarColor{1, 0.376f, 0.0941f, 1};

    /// The opponent's bar lies over the user's, from the right, and is scaled to its share.
    struct StatBars {
        Ref<Drawable> player1Bar;
        Ref<Object> player2Bar;
        /// For developers.
        Ref<Text> player1Val, player2Val;
    };

    Ref<Text> tournamentName;
    Ref<Object> tWomenIcon, tLiveEventIcon;
    Ref<Drawable> headingBoxImage;
    Color lightBlueColor, redColor;
    Ref<Text> player1Name, player1Record, player2Name, player2Record;
    std::array<StatBars, TeamComparison::kNumContests> statBars;
    /// Covers the screen while the match loads.
    Ref<Object> tipBox;
    Ref<Text> tipText;

    Matchup();

    void ShowComparison();
    void StartMatch();

private:
    void Start() override;
    void ShowTeams(const Tournament& tournament);
    void HighlightChangingStatBar(Drawable& bar);

    RoutineHandle highlight_;
    bool starting_ = false;
};

}  // namespace dunkora
