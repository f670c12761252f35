#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/services/Analytics.h"

namespace dunkora {

/// Announces the session to the analytics service and carries the gameplay and ad events, which may hold no blanks.
class AnalyticsManager : public Component {
public:
    static constexpr char START[] = "SessionStart";
    static inline Ref<AnalyticsManager> instance;

    static void LogEvent(std::string_view eventName, const Analytics::Parameters& eventParameters = {});

private:
    void Awake() override;
    static void Init();
};

}  // namespace dunkora
