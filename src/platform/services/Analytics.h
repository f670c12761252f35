#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Services.h"

namespace dunkora {

/// Where analytics events go: to the debug log. Nothing leaves the machine.
class Analytics : public Service {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual void LogEvent(std::string_view name, const Parameters& parameters = {});
};

}  // namespace dunkora
