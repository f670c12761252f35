/*
 * Fills the achievement cards from the progress that the Social service reports. Enabling the view
 * starts the request, and its answer either goes to Show, which updates each card and the total,
 * or puts a notice in the summary.
 */
#include "online/social/AchievementsView.h"

#include "core/widgets/ProgressBar.h"
#include "platform/scene/Object.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr Color kLockedTint{0.55f, 0.6f, 0.8f, 0.6f};

std::string Fraction(long long done, long long total) {
    return FormatThousands(done) + " / " + FormatThousands(total);
}

}  // namespace

void AchievementsView::OnEnable() {
    Use<Social>().LoadProgress([self = Ref(*this)](const std::optional<Social::Progress>& progress) {
        // The answer may come after the view is gone, so the reference is tested before use.
        if (!self) return;
        if (progress) {
            self->Show(*progress);
        } else {
            self->summary->SetTerm(Term{"ACHIEVEMENTS UNAVAILABLE"});
        }
    });
}

void AchievementsView::Show(const Social::Progress& progress) {
    int numUnlocked = 0;
    for (const Card& card : cards) {
        // Must be at least 1, since the bar's value is divided by it.
        const int total = card.achievement.steps;
        const auto made = progress.find(card.achievement.id);
        // An achievement missing from the report counts as not begun, and surplus steps are cut
        // off: 7 reported of 5 gives 5, a full bar and an unlocked card.
        const int steps = made == progress.end() ? 0 : std::clamp(made->second, 0, total);
        const bool unlocked = steps == total;
        if (unlocked) ++numUnlocked;

        card.icon->color = unlocked ? kWhite : kLockedTint;
        card.unlockedMark->SetActive(unlocked);
        card.bar->value = static_cast<float>(steps) / static_cast<float>(total);
        card.count->SetText(Fraction(steps, total));
    }
    summary->SetText(Fraction(numUnlocked, std::ssize(cards)));
}

}  // namespace dunkora
