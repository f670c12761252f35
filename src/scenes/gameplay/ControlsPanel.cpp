/*
 * Builds the controls that players see during a match, in one of three layouts picked by the
 * seating. A single MoveButton and a single JumpButton sit on the group's root and serve both
 * players; each holds one look per player, a callback that redraws the keys when their state
 * changes. The helpers at the top draw a key and return its look, and ControlsBuilder stores that
 * look under the player's index. Only the layout for one player also fills in GameControls, which
 * can then switch the keys between full and quiet.
 */
#include "match/controls/Bindings.h"
#include "match/controls/GameControls.h"
#include "match/controls/JumpButton.h"
#include "match/controls/MoveButton.h"
#include "match/flow/GameController.h"
#include "platform/services/Device.h"
#include "platform/text/Case.h"
#include "scenes/gameplay/MatchPanels.h"

namespace dunkora::gameplay {
namespace {

// One arrow key, so half of the pad. Centres at 120 / 2 + 4 = 64 on either side of the middle
// leave a gap of 8 between the two keys.
constexpr Vec2 kPadHalfSize{120, 92};
constexpr float kJumpButtonSize = 116;
constexpr float kRestingAlpha = 0.8f;
constexpr Color kKeycapColor = Color::Hex(0xdde6fa);
/// The one-person thumb keys while the keyboard is in use are see-through too, out of the players' way.
constexpr float kQuietAlpha = 0.5f;

using PressLook = std::function<void(bool)>;

/// Lights a plate and sinks it, with its face, for as long as it is pressed.
PressLook Sinking(kit::Plate& plate, Object& face, float restingAlpha) {
    // The face's place is read once, here, so the face must already stand where it belongs. Each
    // call starts again from that place, so repeated presses don't add up. The plate and face are
    // held by reference and must outlive the look.
    return [&plate, &face, restingAlpha, rest = face.LocalPosition()](bool pressed) {
        plate.sunk = plate.lit = pressed;
        plate.object().alpha = pressed ? 1 : restingAlpha;
        face.SetLocalPosition(rest - Vec2(0, pressed ? plate.Travel() : 0));
    };
}

// Joins two looks into one that takes a direction: negative presses left, positive presses right,
// and 0 releases both. Both sides are set on each call, so going straight from -1 to 1 also lifts
// the left key.
std::function<void(int)> PadLook(PressLook left, PressLook right) {
    return [left = std::move(left), right = std::move(right)](int direction) {
        left(direction < 0);
        right(direction > 0);
    };
}

// An empty result means that the key has no arrow picture, and BuildKeycap then writes the key's
// label instead.
std::string_view ArrowOn(Key key) {
    switch (key) {
        case Key::Left: return "arrow_left";
        case Key::Right: return "arrow_right";
        case Key::Up: return "arrow_up";
        default: return {};
    }
}

// The cap's object, for placing it, and the callback that presses it. A caller may use just one of
// the two.
struct Keycap {
    Object& root;
    PressLook look;
};

// Proportions follow the height: at 50 a cap has a corner radius of 10, and Space is 135 wide
// where other keys are 50.
Keycap BuildKeycap(Object& parent, Key key, float height) {
    auto cap = kit::Card(parent, "Keycap", kKeycapColor).Sized({key == Key::Space ? 2.7f * height : height, height});
    cap->radius = height / 5;
    cap->lip = height / 9;
    cap->blocksPointer = false;
    // The face stops short of the lip at the bottom, so that the symbol is centred on the cap's
    // top and not on its whole height.
    Object& face = cap.object().AddChild("Face").Stretched({4, 0, 4, cap->lip});
    if (const std::string_view arrow = ArrowOn(key); !arrow.empty())
        kit::Icon(face, arrow, height * 0.56f)->color = kit::kNavy;
    else
        kit::Label(face, ToUpper(Input::KeyLabel(key)), {Font::Bold, height * 0.48f, kit::kNavy}).Stretched();
    // A resting alpha of 1 keeps a cap opaque whether it is pressed or not.
    return {cap, Sinking(*cap, face, 1)};
}

// A square size gives a round key, as 116 by 116 has a radius of 58; other sizes get corners of
// 30. The icon is moved to its place before Sinking reads it as the place of rest.
PressLook ThumbKey(Object& parent, std::string_view icon, Color color, Vec2 size, Vec2 position) {
    auto key = kit::Card(parent, "Key", color).Sized(size).At(position);
    key->radius = size.x == size.y ? size.x / 2 : 30;
    key->lip = 8;
    key->glossy = true;
    key->blocksPointer = false;
    key.object().alpha = kRestingAlpha;
    return Sinking(*key, kit::Icon(key, icon, size.y * 0.62f).At({0, 4}), kRestingAlpha);
}

// Works on one root for the length of BuildControls. The callbacks it leaves behind refer to scene
// objects and copied values, never to the builder, so they stay valid once it is gone.
class ControlsBuilder {
public:
    ControlsBuilder(Object& root, GameController& game)
        : root_(root), move_(root.Add<MoveButton>()), jump_(root.Add<JumpButton>()) {
        move_.gameController = jump_.gameController = game;
    }

    /// The pad's thumb keys are in its child "Thumbs", as is the jump button's.
    Object& MovePad(Object& seat, int player, Vec2 place, Color color) {
        Object& pad = seat.AddChild("MoveButton").Anchored(place);
        Object& thumbs = pad.AddChild("Thumbs");
        const Vec2 offset{kPadHalfSize.x / 2 + 4, 0};
        // The left key has a statement of its own because C++ doesn't fix the order in which
        // arguments are evaluated. Building both inside the PadLook call could add the children in
        // either order.
        PressLook left = ThumbKey(thumbs, "arrow_left", color, kPadHalfSize, -offset);
        move_.looks[player] = PadLook(std::move(left), ThumbKey(thumbs, "arrow_right", color, kPadHalfSize, offset));
        return pad;
    }

    Object& JumpKey(Object& seat, int player, Vec2 place, Color color) {
        Object& button = seat.AddChild("JumpButton").Anchored(place);
        jump_.looks[player] = ThumbKey(button.AddChild("Thumbs"), "ball", color, Vec2(kJumpButtonSize), {});
        return button;
    }

    /// The thumb keys, with the keys' caps below them. Quiet, the thumb keys shrink and fade and the caps stay; in full
    /// the caps are shown only on a computer without a touch screen.
    void Alone(GameControls& controls) {
        // One player uses index 0 of the looks. Those looks belong to the thumb keys; the caps
        // below use only their root, so they don't sink here.
        Object& pad = MovePad(root_, 0, kMovePadPlace, kit::kBlue);
        Object& jump = JumpKey(root_, 0, kJumpButtonPlace, kit::kOrange);
        controls.moveButton = pad;
        controls.jumpButton = jump;

        constexpr float kPromptHeight = 40;
        const Vec2 under{kPadHalfSize.x / 2 + 4, -60};
        const std::array<Ref<Object>, 3> caps{
            BuildKeycap(pad, kOnePlayerKeys.left, kPromptHeight).root.At({-under.x, under.y}),
            BuildKeycap(pad, kOnePlayerKeys.right, kPromptHeight).root.At(under),
            BuildKeycap(jump, kOnePlayerKeys.jump[0], kPromptHeight).root.At({0, under.y}),
        };
        // The caps are children of the pad and the jump button, beside "Thumbs" and not inside it.
        // Scaling and fading "Thumbs" therefore leaves the caps at full size and strength.
        const std::array<Ref<Object>, 2> thumbs{pad.FindChild("Thumbs"), jump.FindChild("Thumbs")};
        // The caps move in with the thumb keys, to stay under them.
        controls.dress = [thumbs, caps, under, capsInFull = !Use<Device>().HasTouchScreen()](ControlsLook look) {
            const bool quiet = look == ControlsLook::Quiet;
            const float scale = quiet ? kQuietControlsScale : 1;
            for (const Ref<Object>& keys : thumbs) {
                keys->SetLocalScale(scale);
                // This alpha goes on the group because each key's own alpha is overwritten
                // whenever its look is called.
                keys->alpha = quiet ? kQuietAlpha : 1;
            }
            // Only x follows the scale: at a scale of 0.5 the arrow caps would move from 64 to 32
            // either side, at the same height. The jump cap stands at x 0 and needs no move.
            caps[0]->SetLocalPosition({-under.x * scale, under.y});
            caps[1]->SetLocalPosition({under.x * scale, under.y});
            for (const Ref<Object>& cap : caps) cap->SetActive(quiet || capsInFull);
        };
    }

    void FaceToFace(int player) {
        Object& seat = Seat(root_, Seating::FaceToFace, player);
        MovePad(seat, player, kTwoPlayerMovePadPlace, kPlayerColors[player]);
        JumpKey(seat, player, kTwoPlayerJumpButtonPlace, kPlayerColors[player]);
    }

    /// A strip that names the person and shows their keys, which sink as they are pressed.
    void SideBySide(int player) {
        constexpr float kKeyHeight = 50;
        const KeySet& keys = kTwoPlayerKeys[player];
        auto strip = kit::Row(Seat(root_, Seating::SideBySide, player), kit::kGapSmall)
                         .WithHeight(72)
                         .Padded(Insets::Sides(kit::kGap, 0))
                         .Anchored(Anchor::Bottom, {0, kit::kGapSmall});
        auto& back = strip.Add<Box>(kit::kInk.WithAlpha(0.85f), 20);
        back.borderWidth = 4;
        back.borderColor = kPlayerColors[player];

        kit::Label(strip, Term{kPlayerNames[player]}, kit::kNumber).WithTextSize(28).Coloured(kPlayerColors[player]);
        kit::Spacer(strip, 2);
        kit::Label(strip, Term{"KEYS MOVE"}, kit::kCaption);
        // Built ahead of the right cap for the same reason as in MovePad: it fixes the order of
        // the children in the strip.
        PressLook left = BuildKeycap(strip, keys.left, kKeyHeight).look;
        move_.looks[player] = PadLook(std::move(left), BuildKeycap(strip, keys.right, kKeyHeight).look);
        kit::Spacer(strip, 2);
        kit::Label(strip, Term{"KEYS SHOOT"}, kit::kCaption);
        jump_.looks[player] = BuildKeycap(strip, keys.jump[0], kKeyHeight).look;
    }

private:
    Object& root_;
    MoveButton& move_;
    JumpButton& jump_;
};

}  // namespace

// Sets `game.gameControls`, which the cameras' set-up reads later, so this has to run before
// BuildCameras.
void BuildControls(Object& canvas, GameController& game, Seating seating) {
    Object& root = kit::Group(canvas, "GameControls");
    game.gameControls = root.Add<GameControls>();
    ControlsBuilder build(root, game);
    if (seating == Seating::Alone) {
        build.Alone(*game.gameControls);
        return;
    }
    for (const int player : {0, 1})
        seating == Seating::FaceToFace ? build.FaceToFace(player) : build.SideBySide(player);
}

}  // namespace dunkora::gameplay
