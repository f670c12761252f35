#pragma once

#include "driver/TemporaryFolder.h"
#include "platform/audio/Mixer.h"
#include "platform/services/SimulatedDevice.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"

namespace dunkora {

/// An empty scene with just the services that sounds need. The folder comes first so that it outlasts the engine.
class SoundTest : private TemporaryFolder, public EngineTest {
protected:
    Preferences& preferences = Services::Provide(std::make_unique<Preferences>(Path()));
    Device& device = Services::Provide<Device>(std::make_unique<SimulatedDevice>(0, false));
    Mixer& mixer = Services::Provide(std::make_unique<Mixer>());
};

}  // namespace dunkora
