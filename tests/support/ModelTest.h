#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/GameTest.h"

namespace dunkora {

/// The game, launched with its persistent objects and an empty scene, for tests of state and rules.
class ModelTest : public GameTest {
protected:
    static constexpr int kLaunchTime = 1'800'000'000;

    ModelTest() { Relaunch(); }

    /// Ends the launch and starts another on the same files, with the device's clock at `clock`.
    void Relaunch(std::int64_t clock = kLaunchTime);
    /// Replaces the scene with one of that name, holding only what `build` makes.
    void LoadScene(
        const std::string& name, std::function<void()> build = [] {});

    int Stored(std::string_view key) { return Prefs().GetInt(key); }
    void Store(std::string_view key, int value) { Prefs().SetInt(key, value); }

    /// The analytics events since the last call, each as its name and "name:value" parameters with blanks between.
    std::vector<std::string> TakeEvents();

private:
    std::vector<std::string> events_;
};

}  // namespace dunkora
