#pragma once

#include <map>
#include <optional>

#include "platform/services/Ads.h"

namespace dunkora {

/// The ad provider that comes with the game and needs no network. Its ad is a short countdown on unscaled time; the
/// game watches `OnScreen` and draws a card of its own for it.
class BuiltInAds final : public Ads {
public:
    /// The ways in which a real provider lets a game down, for tests and for playing offline.
    enum class Fault {
        None,
        FailsToLoad,
        NeverCloses,  ///< An ad leaves the screen without reporting `Closed`.
    };

    struct Break {
        AdKind kind;
        float seconds;
        float secondsLeft;
    };

    explicit BuiltInAds(Fault fault = Fault::None) : fault_(fault) {}

    void Initialize(const std::vector<std::string>& testDevices,
                    std::function<void(const std::string& status)> onComplete) override;
    void Load(AdKind kind, const std::string& unitId, Listener listener) override;
    bool IsLoaded(AdKind kind) const override;
    void Show(AdKind kind) override;
    void ShowAppOpenAd() override {}

    const std::optional<Break>& OnScreen() const { return break_; }
    /// Takes the ad off the screen. A video whose countdown is still running earns nothing.
    void Close();
    /// `FailsToLoad` also spoils the ads that are already loaded.
    void SetFault(Fault fault);

    void BeginFrame() override;

private:
    struct Ad {
        int serial;
        Listener listener;
        bool loaded = false;
    };

    void FinishLoading(AdKind kind, int serial, const Listener& listener);
    void Raise(const Listener& listener, AdEvent event);
    void After(double seconds, std::function<void()> step);

    Fault fault_;
    std::map<AdKind, Ad> current_;
    int lastSerial_ = 0;
    std::optional<Break> break_;
    Listener breakListener_;
    /// By the unscaled time at which they are due.
    std::multimap<double, std::function<void()>> steps_;
};

}  // namespace dunkora
