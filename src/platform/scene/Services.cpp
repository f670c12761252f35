/*
 * Lists what lasts for one launch in order of arrival, each with the function that frees it.
 * Lifetime empties the list from the back, so a later arrival can still use an earlier one while
 * it goes.
 */
#include "platform/scene/Services.h"

#include <vector>

#include "platform/Log.h"

namespace dunkora {
namespace {

struct Entry {
    // Null when the held type is not a Service.
    Service* hooks;
    std::function<void()> release;
};

std::vector<Entry> entries;

}  // namespace

void Services::Adopt(Service* hooks, std::function<void()> release) {
    entries.push_back({hooks, std::move(release)});
}

void Services::ForEach(const std::function<void(Service&)>& visit) {
    // By index: a visit may bring new per-launch state into being.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].hooks) visit(*entries[i].hooks);
}

void Services::ThrowMissing(const std::type_info& type) {
    throw EngineError(fmt::format("no service of type {} was provided", type.name()));
}

Services::Lifetime::~Lifetime() {
    while (!entries.empty()) {
        const Entry last = std::move(entries.back());
        entries.pop_back();
        last.release();
    }
}

}  // namespace dunkora
