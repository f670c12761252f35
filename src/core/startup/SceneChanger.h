#pragma once

#include <string>

#include "core/model/Navigation.h"
#include "platform/scene/Component.h"

namespace dunkora {

/// A button that loads a scene. The main menu is never entered without a team name: naming the team comes first.
class SceneChanger final : public Component {
public:
    explicit SceneChanger(std::string sceneName) : scene(std::move(sceneName)) {}

    std::string scene;
    /// The tab on which the main menu opens next; `NotSet` leaves that as it is.
    tabEnum tabNum = tabEnum::NotSet;
    bool callWhenEscapeIsPressed = false;

    void OnClick() { GoToScene(scene); }
    void GoToScene(const std::string& name);

private:
    void FixedUpdate() override;
};

}  // namespace dunkora
