#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class LeaderboardEntries;
class ScrollView;
class TabDisplayer;
class Text;

/// The full league board, for this season or the last. It always opens on this season.
class LeaderboardPanel final : public Component {
public:
    Ref<Text> leagueNumText;
    /// The league's tab, then the friends'.
    Ref<TabDisplayer> tabs;
    Ref<ScrollView> scrollRect;
    Ref<LeaderboardEntries> leaderboardEntries;
    Ref<Object> curSeasonHeader;
    Ref<Object> prevSeasonHeader;
    /// Takes the table's place on the friends tab.
    Ref<Object> friendsNote;

    void ShowGlobal(bool prevVersion);
    void ShowFriends();

private:
    enum class View { CurrentSeason, PreviousSeason, Friends };

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void Show(View view);
};

/// The top three of the last season; hidden while no season is known.
class PrevWinnersPanel final : public Component {
public:
    Ref<LeaderboardEntries> leaderboardEntries;
    /// Hidden in place of the component's own object, so that the next opening can show it again.
    Ref<Object> board;

private:
    void OnEnable() override;
};

}  // namespace dunkora
