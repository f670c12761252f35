/*
 * Builds one picture for each kind of item, stacked in the same rectangle and all inactive. Their
 * places in visual.items follow the order of the AddPicture calls: ball 0, jersey 1, armbands 2,
 * pants 3, shoe 4. Moving a call would shift those indices.
 */
#include "scenes/figure/ItemPicture.h"

#include "platform/scene/Object.h"

namespace dunkora {
namespace {

Image& AddImage(Object& parent, const Sprite& sprite) {
    return parent.AddChild("Image").Stretched().Add<Image>(sprite);
}

/// Pictures are added in the order of their kinds.
Object& AddPicture(CustomItemVisual& visual, std::string name, float scale) {
    Object& picture = visual.object().AddChild(std::move(name)).Stretched().Scaled(scale);
    picture.SetActive(false);
    visual.items.emplace_back(picture);
    return picture;
}

Image& AddArmband(Object& picture, Vec2 corner, float degrees) {
    constexpr float kShare = 0.68f;
    Image& band = AddImage(picture, Sprite::Load("figure/card/armband"));
    // Pushes a square of 0.68 of the frame into the given corner: the top right spans 0.32 to 1,
    // the bottom left 0 to 0.68, so the two bands overlap in the middle.
    band.object().Spanning(corner * (1 - kShare), corner * (1 - kShare) + kShare).SetLocalRotation(degrees);
    return band;
}

}  // namespace

CustomItemVisual& BuildItemPicture(Object& parent) {
    auto& visual = parent.AddChild("ItemPicture").Stretched().Add<CustomItemVisual>();

    Object& ball = AddPicture(visual, "BallPicture", 0.92f);
    ball.SetLocalRotation(-20);
    visual.ball = AddImage(ball, Sprite::Load("figure/ball/ball"));
    visual.ballFill = AddImage(ball, {});

    Object& jersey = AddPicture(visual, "JerseyPicture", 1);
    visual.jersey = AddImage(jersey, Sprite::Load("figure/jersey/classic"));
    visual.jerseyGraphics = AddImage(jersey, {});

    Object& armbands = AddPicture(visual, "ArmbandPicture", 0.95f);
    visual.armbands = {AddArmband(armbands, Anchor::TopRight, -16), AddArmband(armbands, Anchor::BottomLeft, 12)};

    visual.pants = {AddImage(AddPicture(visual, "PantsPicture", 0.95f), Sprite::Load("figure/card/shorts"))};

    Object& shoe = AddPicture(visual, "ShoePicture", 1.05f);
    shoe.SetLocalRotation(-12);
    // The fill is added before the shoe, which is then drawn over it. The card shows one shoe, so
    // only the left fields are set.
    visual.leftShoeFill = AddImage(shoe, Sprite::Load("figure/body/shoe-fill"));
    visual.leftShoe = AddImage(shoe, Sprite::Load("figure/body/shoe"));
    return visual;
}

}  // namespace dunkora
