#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace dunkora {

class CardFace;
class PlayerVisual;
class ScrollView;
class TabDisplayer;
class Text;
struct CustomItem;

/// The Customize page: every owned item of one kind, beside a player who wears what is equipped. A kind has up to
/// hundreds of items, so a few rows of slots leapfrog along with the scrolling.
class CustomItemDisplay final : public Component {
public:
    static constexpr int kColumns = 5;
    /// The list is never shorter, and its window never taller.
    static constexpr int kMinRows = 3;

    Ref<ScrollView> scrollRect;
    Ref<TabDisplayer> tabDisplayer;
    Ref<PlayerVisual> model;
    Ref<Text> ownedCount;
    Vec2 slotSpacing{};
    /// An empty slot with a `CardFace` below it. They are made when the page is first shown.
    Template slotTemplate;

    /// The `CustomItems::Kind` that the page opens on; kept for the launch.
    static int& CurrentItemType();

    void SetType(int type);
    void TypeOnClick(int type);
    /// Shows what is equipped now.
    void Refresh();

private:
    struct Slot {
        Ref<Object> root;
        Ref<CardFace> face;
        /// In the list; negative for a slot that must be filled anew.
        int place = -1;
    };

    void OnEnable() override;
    void Update() override { FillSlots(); }
    void MakeSlots();
    void FillSlots();
    void Fill(Slot& slot, int place) const;
    int NumRows() const;

    std::vector<CustomItem*> owned_;
    std::vector<Slot> slots_;
};

/// Marks the way to the Customize page once an item was won, until the page has been visited.
class CustomizeButton final : public Component {
public:
    Ref<Object> newIcon;

private:
    void OnEnable() override;
};

}  // namespace dunkora
