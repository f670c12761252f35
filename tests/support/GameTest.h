#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"

namespace dunkora {

/// The real game on a temporary data folder. Write preferences through `Prefs()`, then `Launch()` the app or
/// `LaunchInto()` a scene of the test's own; calling either again is a relaunch on the same data.
class GameTest : public testing::Test, protected Driver {
protected:
    void TearDown() override { Close(); }

    Preferences& Prefs() {
        Open();
        return Use<Preferences>();
    }
};

}  // namespace dunkora
