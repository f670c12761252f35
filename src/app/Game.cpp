#include "app/Game.h"

#include "platform/audio/Mixer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/Backend.h"
#include "platform/services/BuiltInAds.h"
#include "platform/services/ConnectionProbe.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/GifEncoder.h"
#include "platform/services/Identity.h"
#include "platform/services/LocalSocial.h"
#include "platform/services/SimulatedDevice.h"
#include "platform/services/backend/ChooseTransport.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "scenes/Scenes.h"

namespace dunkora {
namespace {

/// Where the stand-alone board keeps its profiles, inside the data folder.
constexpr std::string_view kBoardFolder = "zindle";

/// Makes an `Actual` and provides it as the `Interface`.
template <class Interface, class Actual = Interface, class... Args>
void Provide(Args&&... args) {
    Services::Provide<Interface>(std::make_unique<Actual>(std::forward<Args>(args)...));
}

void ProvideMachine(const LaunchOptions& options) {
    if (options.engine.headless) {
        Provide<Device, SimulatedDevice>(options.clock, options.touchScreen);
        Provide<Mixer>();
    } else {
        Provide<Device, DesktopDevice>();
        Provide<Mixer>(OpenSoundDevice());
    }
}

void ProvideOnlineServices(const LaunchOptions& options, const std::filesystem::path& data) {
    const Delivery delivery = options.engine.headless ? Delivery::NextFrame : Delivery::WhenReady;
    const auto clock = [] { return Use<Device>().UtcSeconds(); };
    // The stand-alone board needs an account of its own too, or its balances would be mirrored over the game's.
    const std::string account = options.app == App::Zindle ? "zindle/" + options.profile : options.profile;
    Provide<Analytics>();
    Provide<Identity>(Identity::Of(data, account));
    Provide<Backend>(options.offline ? nullptr : ChooseTransport(Use<Settings>(), data), clock, delivery);
    Provide<Social, LocalSocial>(data, options.profile, delivery);
    Provide<ConnectionProbe>(options.offline ? "" : Use<Settings>().Text(Settings::kAdsProbeUrl), delivery);
    Provide<Ads, BuiltInAds>(options.offline ? BuiltInAds::Fault::FailsToLoad : BuiltInAds::Fault::None);
}

}  // namespace

std::filesystem::path LaunchOptions::SaveFolder() const {
    // The stand-alone board gives other meanings to some of the game's keys, so it has saves of its own.
    const std::filesystem::path data = DataFolder();
    return ProfileFolder(app == App::Zindle ? data / kBoardFolder : data, profile);
}

std::filesystem::path LaunchOptions::DataFolder() const {
    return dataDir.empty() ? DefaultDataFolder() : dataDir;
}

Game::Game(const LaunchOptions& options) : app_(options.app), engine_(options.engine) {
    const std::filesystem::path data = options.DataFolder();
    const std::filesystem::path saves = options.SaveFolder();
    CreatePrivateFolder(data);
    // Older versions left their files open to others, and either program may be the first to run after one.
    KeepDataFolderPrivate(data, {kBoardFolder});
    Provide<Preferences>(saves);
    Provide<Settings>(data);
    Provide<GifEncoder>(data);
    ProvideMachine(options);
    ProvideOnlineServices(options, data);
    RegisterScenes();
}

void Game::Start() {
    Scene::Load(app_ == App::Zindle ? "ZindleStartup" : "Startup");
}

}  // namespace dunkora
