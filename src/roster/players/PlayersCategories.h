#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace dunkora {

class TabChanger;
class TopNavBar;

/// The Players tab: it opens one of the four roster lists, and points a new user to the next step.
class PlayersCategories final : public Component {
public:
    /// The tab changer hides these again.
    Ref<Object> maleHintArrow, femaleHintArrow, tourTabHintArrow;
    std::vector<Ref<Object>> femaleLocks;
    Ref<TopNavBar> topNavBar;
    Ref<TabChanger> tabChanger;

    void ShowStarters(bool female);
    void ShowBackups(bool female);

private:
    void OnEnable() override;
    void ShowList(bool backups, bool female);
};

}  // namespace dunkora
