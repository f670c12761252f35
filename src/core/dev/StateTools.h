#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

// The developers' buttons that change the stored state. They hold no rules of their own: each writes keys that other
// parts of the game own, and leaves the game in whatever state those keys then imply.

/// A hidden spot that opens the developers' scene at its third tap.
class DevScreenButton final : public Component {
public:
    int numClicks = 0;
    std::string scene = "Dev";

    void OnClick();
};

class ResetButton final : public Component {
public:
    /// Optional; says "RESET!" once everything is deleted.
    Ref<Text> buttonText;

    /// Deletes every preference; with `recreateSupplies`, the starting supplies and wallet come back at once.
    void DeleteAllPrefs(bool recreateSupplies);
    void DeleteSupplies();
    /// Takes back every custom item of every kind, and rebuilds the catalogue from that.
    void DeleteCustomItems();
    void ResetLbVersion();
    void IncrementLbVersion();
    void ResetLeaderboardEntriesRemaining();
};

/// Writes 0 and then the empty string to one key, so that it reads as either.
class ResetPlayerPref final : public Component {
public:
    std::string playerPref;

    void OnClick();
};

/// Steps one integer key through 0 to `numOptions`, and shows it as "KEY = 1".
class PlayerPrefToggle final : public Component {
public:
    Ref<Text> text;
    std::string pref;
    int numOptions = 1;

    void OnClick();

private:
    void Start() override;
    void Show() const;
};

class DevButtonIncrementWins final : public Component {
public:
    void OnClick();
};

}  // namespace dunkora
