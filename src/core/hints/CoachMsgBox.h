#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

namespace dunkora {

class Text;

/// The coach's message box on the menus. The caller activates it and picks a message; each time it is closed it can
/// reveal the next of a row of arrows that point at the menu.
class CoachMsgBox final : public Component {
public:
    /// The preference that is 1 once the coach has given his advice on upgrades.
    static constexpr char kShowedUpgradeKey[] = "SHOWED_COACHMSGBOX_UPGRADEPLAYER";

    Ref<Text> headingText, bodyText;
    /// An entry may be empty.
    std::vector<Ref<Object>> hintArrows;

    void NewTeam();
    void SignPlayer();
    void SignFemalePlayer();
    void UpgradePlayer();
    void SelectPowerups();
    void WaitForTournament();
    void CloseMsg(bool showHintArrow);

private:
    void OnEnable() override;
    void Say(std::string_view heading, std::string_view body);

    std::size_t currentArrow_ = 0;
};

}  // namespace dunkora
