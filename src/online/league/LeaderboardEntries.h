#pragma once

#include <vector>

#include "online/model/LeaderboardView.h"

namespace dunkora {

class LeaderboardEntry;
class Text;

/// The rows of one leaderboard, and the row beneath them that always shows the user's own rank.
class LeaderboardEntries final : public LeaderboardView {
public:
    std::vector<Ref<LeaderboardEntry>> entries;
    /// Optional, along with the note that stands in for it when the user has no score.
    Ref<LeaderboardEntry> currentUserEntry;
    Ref<Object> unrankedNote;
    Ref<Object> loadingIcon;
    /// Says why there are no rows.
    Ref<Text> note;

    /// Blanks every row and shows the loading icon.
    void HideCells();

    std::size_t ShowRows(std::span<const LeaderboardRow> rows) override;
    void ShowCurrentUser(const LeaderboardRow& row) override;
    void HideCurrentUserCell() override;
    void ShowUnavailable() override;

private:
    void ShowNote(const char* term);
};

}  // namespace dunkora
