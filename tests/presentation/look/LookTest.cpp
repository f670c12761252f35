/*
 * Checks the tables of looks, colours and items, and that heads, figures, item cards and the ball
 * draw what those tables say. The fixture supplies the tables, the item catalogue and a stage; a
 * test builds a visual on that stage, calls SetVisual and compares its sprites and colours with
 * the table entries. Visuals are often reused for several calls, so leftovers from an earlier call
 * show up as failures. The ball tests also advance frames, because flickering and following a hand
 * take time.
 */
#include <set>

#include "LookFixture.h"
#include "presentation/look/HolidayItem.h"
#include "roster/model/Player.h"
#include "scenes/figure/Balls.h"
#include "scenes/figure/Figure.h"
#include "scenes/figure/Heads.h"
#include "scenes/figure/ItemPicture.h"

namespace dunkora {
namespace {

using LookTest = LookFixture;

// The three flags together choose a table of looks, and num is the position in it.
Player Character(int num, bool isP2 = false, bool isBackup = false, bool isFemale = false) {
    Player player;
    player.num = num;
    player.isP2 = isP2;
    player.isBackup = isBackup;
    player.isFemale = isFemale;
    return player;
}

// The holiday is stored as its enum's number. It has to be set before the head is drawn or the
// decorations run their first frame.
void SetHoliday(HolidayType holiday) {
    Use<Preferences>().SetInt("CURRENT_HOLIDAY", static_cast<int>(holiday));
}

TEST_F(LookTest, EveryLookIsCompleteAndUnlikeTheOthers) {
    struct Group {
        bool isP2, isBackup, isFemale;
        int looks;
    };
    // One set serves all the groups, so a look must also differ from those in the other tables.
    std::set<std::string> seen;
    for (const auto& [isP2, isBackup, isFemale, looks] : std::vector<Group>{{false, false, false, 8},
                                                                            {false, false, true, 8},
                                                                            {false, true, false, 8},
                                                                            {false, true, true, 8},
                                                                            {true, false, false, 26},
                                                                            {true, true, true, 26}}) {
        for (int num = 0; num < looks; ++num) {
            const Look& look = sprites.GetLook(isP2, isBackup, isFemale, num);
            for (const Sprite& layer :
                 {look.head, look.headOutline, look.mouth, look.face, look.eyes, look.nose, look.brows}) {
                EXPECT_TRUE(Sprite::Exists(layer.Name())) << num;
                // The layers are laid over one another, so each needs the same bounds as the head
                // to fall into place.
                EXPECT_EQ(layer.WorldBounds(), look.head.WorldBounds()) << "would not line up: " << layer.Name();
            }
            // Only hair, nose and mouth make up the key. Two looks that differ in nothing but eyes
            // or skin tone therefore count as the same.
            const std::string shapes = fmt::format("{} {} {}", look.hair.Name(), look.nose.Name(), look.mouth.Name());
            EXPECT_TRUE(seen.insert(shapes).second) << "twice: " << shapes;
        }
    }
    // A number of -1 gives the last look. Comparing addresses shows that it is the table's own
    // entry and not a copy.
    EXPECT_EQ(&sprites.GetLook(false, false, false, -1), &sprites.p1.back());
}

TEST_F(LookTest, EveryItemHasItsOwnColoursAndPicture) {
    ASSERT_EQ(sprites.clothingColors.size(), 170u);
    ASSERT_EQ(sprites.jerseyGraphics.size(), 24u);
    // Each colour finds itself once, so a count of 2 means a duplicate.
    for (const Color color : sprites.clothingColors) EXPECT_EQ(std::ranges::count(sprites.clothingColors, color), 1);
    for (const Sprite& graphic : sprites.jerseyGraphics) EXPECT_EQ(graphic.WorldBounds(), sprites.jersey.WorldBounds());

    // One card is used for all the items, so it must also turn off the picture of the kind shown
    // before.
    CustomItemVisual& card = BuildItemPicture(stage);
    for (int kind = 0; kind < CustomItems::kNumKinds; ++kind) {
        // overlaySprite is an index whose list depends on the kind: jerseys use the jersey
        // graphics, and the other kinds are checked against the ball fills.
        const auto& overlays = kind == CustomItems::JERSEY ? sprites.jerseyGraphics : sprites.ballFills;
        for (const CustomItem& item : items.GetItems(kind)) {
            // The larger of the two colour indexes is enough to keep both within the palette of
            // 170, whose last index is 169.
            ASSERT_LT(std::max(item.color, item.overlayColor), 170);
            ASSERT_LT(item.overlaySprite, std::ssize(overlays));
            card.SetVisual(item);
            for (int picture = 0; picture < CustomItems::kNumKinds; ++picture)
                ASSERT_EQ(card.items[picture]->IsActiveSelf(), picture == kind);
            // The order must follow the numbering of the kinds, because kind is the index. Each
            // entry is the image that carries the item's main colour.
            const Ref<Image> main[]{card.ball, card.jersey, card.armbands[1], card.pants[0], card.leftShoeFill};
            ASSERT_EQ(main[kind]->color, sprites.clothingColors[item.color]);
        }
    }
    // No kind has the number 7, so the card must hide everything, including the picture left by
    // the last item.
    card.SetVisual({.type = 7});
    for (const auto& picture : card.items) EXPECT_FALSE(picture->IsActiveSelf());
}

TEST_F(LookTest, AFigureWearsTheEquippedItems) {
    // The jersey is equipped before the figure is dressed, since SetVisual takes the equipped
    // items from the catalogue.
    const CustomItem& jersey = items.GetItems(CustomItems::JERSEY)[57];
    jersey.SetToActive(false);
    PlayerVisual& visual = BuildFigure(stage).visual;
    visual.SetVisual(Character(3, true, false, true), sprites, items, 0);

    const auto& palette = sprites.clothingColors;
    EXPECT_EQ(visual.jersey->sprite, sprites.jerseyFemale);
    EXPECT_EQ(visual.jersey->color, palette[jersey.color]);
    EXPECT_EQ(visual.jerseyGraphics->sprite, sprites.jerseyGraphics[jersey.overlaySprite]);
    EXPECT_EQ(visual.jerseyGraphics->color, palette[jersey.overlayColor]);
    // This test equips nothing but the jersey, so the shoes and the ball show what a fresh profile
    // starts with.
    EXPECT_EQ(visual.rightShoeFill->color, palette[16]);
    EXPECT_EQ(visual.leftShoe->color, palette[4]);
    EXPECT_EQ(visual.ballVisual->ball->color, palette[13]);
    for (const auto& piece : visual.skin) EXPECT_EQ(piece->color, sprites.p2Female[3].skinTone);
}

TEST_F(LookTest, TheHolidayHatReplacesFrontHairOnChristmasCourtsOnly) {
    struct Case {
        Player player;
        int arena;
        HolidayType holiday;
        bool hat, hair;
    };
    HeadVisual& head = *BuildFigure(stage).visual.headVisual;
    // The hat appears at Christmas in arenas 57 to 60, and 56 and 61 lie just outside. In these
    // rows the front hair stays under it only for number 0 with neither the backup nor the female
    // flag, whether P2 or not.
    for (const auto& [player, arena, holiday, hat, hair] : std::vector<Case>{
             {Character(2), 57, HolidayType::Christmas, true, false},
             {Character(0), 60, HolidayType::Christmas, true, true},
             {Character(0, true), 58, HolidayType::Christmas, true, true},
             {Character(0, false, true), 58, HolidayType::Christmas, true, false},
             {Character(0, false, false, true), 58, HolidayType::Christmas, true, false},
             {Character(2), 61, HolidayType::Christmas, false, true},
             {Character(2), 56, HolidayType::Christmas, false, true},
             {Character(2), 57, HolidayType::Halloween, false, true},
         }) {
        SetHoliday(holiday);
        // The same head is redrawn for each row, so the last three also show that an earlier hat
        // is taken off and the hair comes back.
        head.SetVisual(player, sprites, arena);
        EXPECT_EQ(bool(head.hat->sprite), hat) << arena;
        EXPECT_EQ(bool(head.hair.ShownSprite()), hair) << arena;
        // The hair behind the head is the look's own in every row, with or without the hat.
        EXPECT_EQ(head.hairBehind.ShownSprite(),
                  sprites.GetLook(player.isP2, player.isBackup, player.isFemale, player.num).hairBehind);
    }
}

TEST_F(LookTest, AMenuHeadsMouthLinesUpAndItsMissingHairIsClear) {
    HeadVisual& head = BuildMenuHead(stage.Sized({180, 180}));
    head.SetVisual(Character(0), sprites, 0);
    const Object& mouth = head.mouth.image->object();
    // Size times scale is the width as drawn, and it must fill the 180 of the head's box whatever
    // the mouth's own size.
    EXPECT_NEAR(mouth.Size().x * mouth.LocalScale().x, 180, 0.1);
    // This look has no hair behind the head, so that image has to be made fully transparent.
    EXPECT_EQ(head.hairBehind.ShownColor(), kClear);
}

TEST_F(LookTest, OnlyTheCurrentHolidaysDecorationsStay) {
    SetHoliday(HolidayType::Halloween);
    const auto& pumpkin = stage.AddChild().Add<HolidayItem>(HolidayType::Halloween);
    const auto& everyday = stage.AddChild().Add<HolidayItem>(HolidayType::None);
    engine.Frame(0.01);
    EXPECT_TRUE(pumpkin.object().IsActive());
    // None is not a wildcard: an item marked with it goes while a holiday is on.
    EXPECT_FALSE(everyday.object().IsActive());
}

struct DrawnBallTest : LookFixture {
    // Members are initialised before this body runs, so the ball is already built although it is
    // declared further down.
    DrawnBallTest() { ball.visual.SetVisual(sprites, items); }

    /// One letter for each frame of 0.06 s: white, red or the ball's own look.
    std::string Phases(int frames) {
        std::string phases;
        for (int i = 0; i < frames; ++i) {
            engine.Frame(0.06);
            const SpriteRenderer& shown = *ball.visual.ball;
            // The sprite decides first: anything but the blocked sprite is a dot, whatever its
            // colour. Only the blocked sprite is then split into white and red.
            phases += shown.sprite != ball.visual.ballBlocked ? '.' : shown.color == kWhite ? 'W' : 'R';
        }
        return phases;
    }

    DrawnBall ball = BuildDrawnBall(stage);
};

TEST_F(DrawnBallTest, FlickersAddUpAndTheLastSetsTheColour) {
    ball.visual.Flicker();
    // A plain flicker alternates two white frames, 0.12 s, with two of the ball's own look. It
    // runs out during the fourth flash, which lasts one frame.
    EXPECT_EQ(Phases(16), "WW..WW..WW..W...");
    ball.visual.ShortFlicker();
    ball.visual.FlickerRed();
    // The short flicker and the red one add their times, so flashing still goes on after 19
    // frames, or 1.14 s. The red call came last, so red takes the place of the ball's own look
    // between the white flashes.
    EXPECT_EQ(Phases(19), "WWRRWWRRWWRRWWRRWWR");
    ball.visual.StopFlicker();
    EXPECT_EQ(Phases(2), "..");
}

TEST_F(DrawnBallTest, RedrawingInMidFlickerDoesNotKeepTheFlash) {
    ball.visual.FlickerRed();
    EXPECT_EQ(Phases(1), "W");
    // The ball is showing the white flash at this moment. If the redraw took that for the ball's
    // own look, stopping would bring back the flash instead of colour 13.
    ball.visual.SetVisual(sprites, items);
    ball.visual.StopFlicker();
    EXPECT_EQ(Phases(1), ".");
    EXPECT_EQ(ball.visual.ball->color, sprites.clothingColors[13]);
}

TEST_F(DrawnBallTest, GlidesEverFasterToAHandWithItsTrailAndNeverOvershoots) {
    const Object& drawn = ball.ikBall.object();
    Object& hand = stage.AddChild("Hand").At({10, 0});
    ball.ikBall.FollowTarget(hand);
    engine.Frame(0.01);
    // The glide starts at about 4 units a second, 0.04 in 0.01 s. After 0.6 s more it covers 0.9
    // in 0.1 s, which is 9 a second.
    EXPECT_NEAR(drawn.Position().x, 0.04, 0.002);
    Wait(0.6);
    const float before = drawn.Position().x;
    engine.Frame(0.1);
    EXPECT_NEAR(drawn.Position().x - before, 0.9, 0.001);
    Wait(1);
    // It must stop at the hand, as an overshoot would leave x above 10.
    EXPECT_FLOAT_EQ(drawn.Position().x, 10);

    // The hand jumps 17 units to the left, far more than a glide covers in one frame. A fixed ball
    // must be there after that frame, and its trail with it.
    ball.ikBall.FixToTarget(hand.At({-7, 3}));
    engine.Frame(0.01);
    EXPECT_EQ(drawn.Position(), Vec2(-7, 3));
    EXPECT_EQ(ball.tail.object().Position(), Vec2(-7, 3));
}

}  // namespace
}  // namespace dunkora
