/*
 * Picks the back-end from two settings, which count only as a pair: both give the hosted
 * transport, none or one the embedded transport.
 */
#include "platform/services/backend/ChooseTransport.h"

#include "platform/Log.h"
#include "platform/services/backend/EmbeddedTransport.h"
#include "platform/services/backend/HttpTransport.h"
#include "platform/storage/Settings.h"

namespace dunkora {

std::unique_ptr<BackendTransport> ChooseTransport(const Settings& settings, const std::filesystem::path& dataFolder) {
    const auto address = settings.Text(Settings::kBackendUrl);
    const auto titleId = settings.Text(Settings::kBackendTitleId);
    if (!address.empty() && !titleId.empty()) return std::make_unique<HttpTransport>(address);
    // Reached with at most one of the two set; with neither, the embedded back-end is the normal
    // choice and needs no warning.
    if (!address.empty() || !titleId.empty()) {
        Log::Warn("A hosted back-end needs both {} and {}; using the embedded one", Settings::kBackendUrl,
                  Settings::kBackendTitleId);
    }
    return std::make_unique<EmbeddedTransport>(dataFolder);
}

}  // namespace dunkora
