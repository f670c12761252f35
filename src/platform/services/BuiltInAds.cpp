/*
 * Plays the part of an ad provider through a queue of timed steps on unscaled time. Load files an
 * ad under its kind, Show puts it on screen, and BeginFrame counts it down, closes it at zero and
 * then runs the steps that are due. Listeners are called from those steps alone, so none runs
 * inside the call that caused its event.
 */
#include "platform/services/BuiltInAds.h"

#include <utility>

#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr double kLoadSeconds = 0.5;
constexpr float kInterstitialSeconds = 3;
constexpr float kVideoSeconds = 5;

}  // namespace

void BuiltInAds::Initialize(const std::vector<std::string>&, std::function<void(const std::string&)> onComplete) {
    After(0, [onComplete = std::move(onComplete)] { onComplete("built-in provider ready"); });
}

void BuiltInAds::Load(AdKind kind, const std::string&, Listener listener) {
    const int serial = ++lastSerial_;
    current_[kind] = {serial, listener};
    After(kLoadSeconds, [this, kind, serial, listener] { FinishLoading(kind, serial, listener); });
}

void BuiltInAds::FinishLoading(AdKind kind, int serial, const Listener& listener) {
    // The fault is read when the load ends, so SetFault also reaches loads under way.
    if (fault_ == Fault::FailsToLoad) return listener(AdEvent::FailedToLoad);
    // A newer Load of this kind has replaced the entry: of serials 1 and 2, only 2 marks it
    // loaded, though both report.
    if (Ad& ad = current_.at(kind); ad.serial == serial) ad.loaded = true;
    listener(AdEvent::Loaded);
}

bool BuiltInAds::IsLoaded(AdKind kind) const {
    const auto ad = current_.find(kind);
    return ad != current_.end() && ad->second.loaded;
}

void BuiltInAds::Show(AdKind kind) {
    if (break_ || !IsLoaded(kind)) return;
    Ad& ad = current_.at(kind);
    ad.loaded = false;
    const float seconds = kind == AdKind::Rewarded ? kVideoSeconds : kInterstitialSeconds;
    break_ = Break{kind, seconds, seconds};
    breakListener_ = ad.listener;
    Raise(breakListener_, AdEvent::Opened);
}

void BuiltInAds::Close() {
    if (!break_) return;
    // Steps due at the same time keep their order of insertion, so the reward is reported before
    // Closed.
    if (break_->kind == AdKind::Rewarded && break_->secondsLeft <= 0) Raise(breakListener_, AdEvent::EarnedReward);
    if (fault_ != Fault::NeverCloses) Raise(breakListener_, AdEvent::Closed);
    break_.reset();
}

void BuiltInAds::SetFault(Fault fault) {
    fault_ = fault;
    if (fault != Fault::FailsToLoad) return;
    for (auto& [kind, ad] : current_)
        if (std::exchange(ad.loaded, false)) Raise(ad.listener, AdEvent::FailedToLoad);
}

void BuiltInAds::BeginFrame() {
    if (break_) {
        break_->secondsLeft -= Time::UnscaledDelta();
        if (break_->secondsLeft <= 0) Close();
    }
    while (!steps_.empty() && steps_.begin()->first < Time::UnscaledNow()) steps_.extract(steps_.begin()).mapped()();
}

void BuiltInAds::Raise(const Listener& listener, AdEvent event) {
    After(0, [listener, event] { listener(event); });
}

void BuiltInAds::After(double seconds, std::function<void()> step) {
    steps_.emplace(Time::UnscaledNow() + seconds, std::move(step));
}

}  // namespace dunkora
