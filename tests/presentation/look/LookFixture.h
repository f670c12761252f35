#pragma once

#include "driver/TemporaryFolder.h"
#include "platform/storage/Preferences.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "support/EngineTest.h"

namespace dunkora {

/// The look tables and the item catalogue on a fresh profile, and an empty stage. The folder is a base class so
/// that it outlasts the engine.
struct LookFixture : private TemporaryFolder, EngineTest {
    LookFixture() {
        Services::Provide(std::make_unique<Preferences>(Path()));
        engine.Frame(0);
    }

    const CharacterSprites& sprites = Scene::Create("CharacterSprites").Add<CharacterSprites>().Read();
    CustomItems& items = Scene::Create("CustomItems").Add<CustomItems>();
    Object& stage = Scene::Create("Stage");
};

}  // namespace dunkora
