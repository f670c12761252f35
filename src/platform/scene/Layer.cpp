#include "platform/scene/Layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace dunkora {

Layer::Layer(std::string_view name) {
    // Not per launch: layers are constants, made before any engine is.
    static std::vector<std::string> names{"Default"};
    index_ = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (index_ >= kMaxCount) throw EngineError("too many layers");
    if (index_ == std::ssize(names)) names.emplace_back(name);
}

}  // namespace dunkora
