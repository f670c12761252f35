#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Services.h"

namespace dunkora {

enum class AdKind { Interstitial, Rewarded };
enum class AdEvent { Loaded, FailedToLoad, Opened, EarnedReward, Closed };

/// A provider of full-screen ads. Its answers and events come on the main thread, in a later frame and in the order
/// they were raised; a video's `EarnedReward` comes before its `Closed`.
class Ads : public Service {
public:
    using Listener = std::function<void(AdEvent)>;

    virtual void Initialize(const std::vector<std::string>& testDevices,
                            std::function<void(const std::string& status)> onComplete) = 0;
    /// Replaces the current ad of that kind with a new one. The old one goes on reporting to its own listener.
    virtual void Load(AdKind kind, const std::string& unitId, Listener listener) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    /// Uses up the current ad of that kind; nothing happens unless it is loaded.
    virtual void Show(AdKind kind) = 0;
    /// The provider decides whether it has one to show, and reports nothing.
    virtual void ShowAppOpenAd() = 0;
};

}  // namespace dunkora
