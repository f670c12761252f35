/*
 * Moves the fill by `generate` each frame and sorts it into full, medium or tired. The fill
 * changes before the state is judged, so the flags, the colour and the drawn width agree within a
 * frame. `Reset` refills the bar but leaves the flags to the next `Update`.
 */
#include "match/player/SprintBar.h"

#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "match/flow/GameRoster.h"
#include "match/opponent/GameComputer.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr float kFullAbove = 0.65f;
constexpr float kTiredBelow = 0.42f;
constexpr float kEmpty = 0.1f;

// Fill per second for each unit of `generate`.
constexpr float kRate = 0.1f;
constexpr float kDehydratedRate = 0.015f;
/// A `generate` above this is real rest, which dehydration slows.
constexpr float kResting = 0.2f;
// Compared with the change per second, so a hydrated player needs a `generate` of about 1.1 and a
// dehydrated one over 7.
constexpr float kGlowsFrom = 0.11f;

}  // namespace

void SprintBar::Start() {
    if (PlayerPrefsHelper::GetInt(prefs::kSprintBarsOff) == 1) object().SetActive(false);
    Reset();
}

void SprintBar::Reset() {
    fillPercent_ = 1;
    fill->color = fullColor;
    fill->object().SetLocalScale(1);
}

void SprintBar::Update() {
    const float change = ChangePerSecond();
    fillPercent_ = std::clamp(fillPercent_ + change * Time::Delta(), kEmpty, 1.f);
    UpdateState();
    glow->SetActive(fillPercent_ < 1 && change >= kGlowsFrom);
    fill->object().SetLocalScale({fillPercent_, 1});
}

float SprintBar::ChangePerSecond() const {
    const bool dehydrated = isOpponent ? gameComputer->IsLowOnHydration() : gameRoster->IsLowOnHydration();
    return generate * (dehydrated && generate > kResting ? kDehydratedRate : kRate);
}

void SprintBar::UpdateState() {
    const bool full = fillPercent_ > kFullAbove;
    const bool tired = fillPercent_ < kTiredBelow;
    const bool medium = !full && !tired;
    // The flags start out false, so the first call gets past this; later ones go on only when the
    // state changes. Exactly 0.65 or 0.42 counts as medium.
    if (full == isFull && medium == isMedium && tired == isTired) return;

    isFull = full;
    isMedium = medium;
    isTired = tired;
    fill->color = full ? fullColor : tired ? lowColor : mediumColor;
    if (!isOpponent) gameRoster->SprintBarInRed(tired);
}

}  // namespace dunkora
