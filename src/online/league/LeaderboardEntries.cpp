/*
 * Switches a leaderboard between loading, rows and a note. `ShowRows` and `ShowUnavailable` both
 * start from `HideCells`, so rows left from an earlier answer vanish first. `HideCells` leaves the
 * user's own row alone, which has its own pair of calls.
 */
#include "online/league/LeaderboardEntries.h"

#include "online/league/LeaderboardEntry.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace dunkora {

void LeaderboardEntries::HideCells() {
    for (const auto& entry : entries) entry->object().SetActive(false);
    if (unrankedNote) unrankedNote->SetActive(false);
    note->object().SetActive(false);
    loadingIcon->SetActive(true);
}

std::size_t LeaderboardEntries::ShowRows(std::span<const LeaderboardRow> rows) {
    HideCells();
    loadingIcon->SetActive(false);
    // Assumes that the user has no score until `ShowCurrentUser` hides the note, so that call has
    // to come after this one.
    if (unrankedNote) unrankedNote->SetActive(true);
    if (rows.empty()) ShowNote("NO SCORES");

    // With 12 rows and 10 entries, 10 are shown; with 3 rows, the other 7 entries stay hidden.
    const std::size_t shown = std::min(rows.size(), entries.size());
    for (std::size_t i = 0; i < shown; ++i) entries[i]->UpdateDisplay(rows[i]);
    return shown;
}

void LeaderboardEntries::ShowCurrentUser(const LeaderboardRow& row) {
    if (!currentUserEntry) return;
    currentUserEntry->UpdateDisplay(row);
    unrankedNote->SetActive(false);
}

void LeaderboardEntries::HideCurrentUserCell() {
    if (currentUserEntry) currentUserEntry->object().SetActive(false);
}

void LeaderboardEntries::ShowUnavailable() {
    HideCells();
    ShowNote("LEAGUE UNAVAILABLE");
}

void LeaderboardEntries::ShowNote(const char* term) {
    loadingIcon->SetActive(false);
    note->SetTerm(Term{term});
    note->object().SetActive(true);
}

}  // namespace dunkora
