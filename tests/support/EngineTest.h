#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"

namespace dunkora {

/// A bare engine, with no services and an empty scene. An engine error that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Log::TakeErrors(); }
    void TearDown() override { EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty()); }

    void Frame() { engine.Frame(1.0 / framesPerSecond); }
    void Wait(double seconds) {
        for (auto frames = std::llround(seconds * framesPerSecond); frames > 0; --frames) Frame();
    }

    Engine engine{{}};
    int framesPerSecond = 60;
};

}  // namespace dunkora
