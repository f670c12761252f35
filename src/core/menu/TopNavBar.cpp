/*
 * Shows level, gold and cash, and animates them from what was last shown to what the wallet holds.
 * The last shown values live for the whole launch, so a bar in a later scene continues from them.
 * Gold and cash each run a Count routine, while the level bar is advanced by FixedUpdate towards
 * the progress that UpdateLevelDisplay set. Start must come first, as it saves the bar's colour
 * and starting value; until then UpdateCurrencyDisplay does nothing.
 */
#include "core/menu/TopNavBar.h"

#include <utility>

#include "ads/model/AdMediation.h"
#include "core/audio/GameSounds.h"
#include "core/model/Currency.h"
#include "core/model/Saturating.h"
#include "core/widgets/ProgressBar.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "roster/model/TeamName.h"

namespace dunkora {
namespace {

constexpr float kCountDelaySeconds = 2.5f;
constexpr float kBeatSeconds = 0.25f;
constexpr float kPulseSeconds = 0.05f;
constexpr float kPulseScale = 1.15f;

constexpr float kNewLevelStart = 0.05f;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kBlinkAlpha = 0.75f;

struct FillStage {
    float fromSeconds;
    float sharePerSecond;
};

/// The level bar creeps while the balances count, then speeds up.
constexpr FillStage kFillStages[] = {{5, 0.07f}, {4, 0.06f}, {3, 0.04f}, {0, 0.005f}};

/// Starts at the wallet's values, so the first bar of a launch shows them at once.
struct LastShown {
    int level = Currency::GetCurrentXpLevel();
    float xpProgress = Currency::GetCurrentXpLevelProgress();
    int cash = Currency::GetCurrentCash();
    int gold = Currency::GetCurrentGold();
};

// Takes the first stage whose start has been reached, so the list must run from late to early. At
// 3.5 seconds that is the stage from 3, at 0.04 a second. The stage from 0 guarantees a match,
// without which the dereference would fail.
float FillSpeed(float seconds) {
    return std::ranges::find_if(kFillStages, [&](const FillStage& stage) { return seconds >= stage.fromSeconds; })
        ->sharePerSecond;
}

void Pulse(const Text& label, float scale) {
    Tween::Scale(label.object(), Vec2(scale), kPulseSeconds).With(Ease::OutExpo);
}

}  // namespace

TopNavBar::TopNavBar() {
    Listen("UpdateGoldDisplay", [this] { UpdateGoldDisplay(); });
}

void TopNavBar::OnEnable() {
    // Called for its effect: the record is made from the wallet here at the latest, so that gains
    // from now on are animated.
    PerLaunch<LastShown>();
    // Hiding the bar cuts a count short, which would leave the old balance showing.
    if (started_) UpdateCurrencyDisplay();
}

void TopNavBar::Start() {
    started_ = true;
    teamName->SetText(TeamName::GetTeamName());
    origXpColor_ = xpLevelBar->color;
    // Has to precede the update below, which overwrites the stored progress with the new one.
    xpLevelBar->value = PerLaunch<LastShown>().xpProgress;
    UpdateCurrencyDisplay();
    AdMediation::HideTopBanner();
}

void TopNavBar::UpdateCurrencyDisplay() {
    if (!started_) return;
    UpdateLevelDisplay();
    UpdateGoldDisplay();
    UpdateCashDisplay();
}

void TopNavBar::UpdateGoldDisplay() {
    const int gold = ShownGold();
    goldCount_.Stop();
    // The exchange stores the new amount at once and passes on the old one as the start. The
    // previous count is stopped first, or two routines would write to the same label.
    goldCount_ = StartRoutine(Count(goldNum, std::exchange(PerLaunch<LastShown>().gold, gold), gold));
}

void TopNavBar::UpdateCashDisplay() {
    const int cash = ShownCash();
    cashCount_.Stop();
    cashCount_ = StartRoutine(Count(cashNum, std::exchange(PerLaunch<LastShown>().cash, cash), cash));
}

void TopNavBar::UpdateGoldWithNoAnimationOrAnyDelay() {
    // Makes start and end equal, so Count sets the label and returns without waiting.
    PerLaunch<LastShown>().gold = ShownGold();
    UpdateGoldDisplay();
}

// Amounts add up over calls, and the labels follow at their next update. With 500 gold and 100
// withheld the bar shows 400.
void TopNavBar::Withhold(int gold, int cash) {
    withheldGold_ = SaturatingAdd(withheldGold_, gold);
    withheldCash_ = SaturatingAdd(withheldCash_, cash);
}

int TopNavBar::ShownGold() const {
    return SaturatingSubtract(Currency::GetCurrentGold(), withheldGold_);
}

int TopNavBar::ShownCash() const {
    return SaturatingSubtract(Currency::GetCurrentCash(), withheldCash_);
}

// A gain from 100 to 150 shows 100, swells with a click after 2.5 seconds, and changes to 150 with
// a second swell at 3. A loss or no change shows the new amount at once, because the smaller of
// the two is written first.
Routine TopNavBar::Count(Ref<Text> label, int from, int to) {
    // Undoes a swell left behind by a count that was stopped midway.
    Pulse(*label, 1);
    label->SetText(FormatThousands(std::min(from, to)));
    if (from >= to) co_return;

    co_await Seconds(kCountDelaySeconds);
    GameSounds::instance->Play_light_click_2();
    Pulse(*label, kPulseScale);
    co_await Seconds(kBeatSeconds);
    Pulse(*label, 1);
    co_await Seconds(kBeatSeconds);
    label->SetText(FormatThousands(to));
    Pulse(*label, kPulseScale);
    co_await Seconds(kBeatSeconds);
    Pulse(*label, 1);
}

void TopNavBar::SetTitleTerm(std::string_view term) {
    title->object().SetActive(true);
    title->SetTerm(Term{term});
}

void TopNavBar::HideTitle() {
    title->object().SetActive(false);
}

void TopNavBar::UpdateLevelDisplay() {
    auto& last = PerLaunch<LastShown>();
    const int level = Currency::GetCurrentXpLevel();
    animXpNewProgress_ = Currency::GetCurrentXpLevelProgress();
    // Less progress than before means a new level or a loss. From 0.9 on level 4 to 0.2 on level
    // 5, the bar first runs full and then starts again; without a higher level it drops straight
    // to the new value.
    if (animXpNewProgress_ < last.xpProgress) {
        animXpToNewLevel_ = level > last.level;
        if (!animXpToNewLevel_) xpLevelBar->value = animXpNewProgress_;
    }
    // An update during a fill keeps the clock, so the bar does not fall back to its slow start.
    if (animXpCompleted_) animTotTime_ = 0;
    animXpCompleted_ = false;
    last.level = level;
    last.xpProgress = animXpNewProgress_;
    ShowLevel();
}

void TopNavBar::ShowLevel() {
    // Stays one level behind until the bar has run full.
    xpLevelNum->SetText(std::to_string(Currency::GetCurrentXpLevel() - (animXpToNewLevel_ ? 1 : 0)));
}

void TopNavBar::FixedUpdate() {
    if (animXpCompleted_) return;
    float& shown = xpLevelBar->value;
    if (shown >= animXpNewProgress_ && !animXpToNewLevel_) {
        // Blinking may have stopped on the fainter colour.
        xpLevelBar->color = origXpColor_;
        animXpCompleted_ = true;
        return;
    }
    animTotTime_ += Time::Delta();
    shown += FillSpeed(animTotTime_) * Time::Delta();
    // The wrap clears the flag, so the next pass can end at the target, and only now does the
    // label move to the new level.
    if (shown > 1 && animXpToNewLevel_) {
        animXpToNewLevel_ = false;
        shown = kNewLevelStart;
        ShowLevel();
    }
    Blink();
}

void TopNavBar::Blink() {
    // Collects time until more than a tenth of a second has passed, then swaps between full and
    // fainter colour.
    if (animXpTimer_ <= kBlinkSeconds) {
        animXpTimer_ += Time::Delta();
        return;
    }
    xpLevelBar->color = animXpColorFlag_ ? origXpColor_.WithAlpha(kBlinkAlpha) : origXpColor_;
    animXpColorFlag_ = !animXpColorFlag_;
    animXpTimer_ = 0;
}

}  // namespace dunkora
