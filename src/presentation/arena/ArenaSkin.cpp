/*
 * Turns an arena's data file into the pictures and tints of its parts. Read fills the court first,
 * then the hoops, and last stores a template that builds the surroundings when it is instantiated.
 * The file gives a few colours and names of variants; most tints are derived from those, and the
 * picture paths are put together from the names. A part that is not set keeps its empty picture.
 */
#include "presentation/arena/ArenaSkin.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Data.h"
#include "presentation/arena/Surroundings.h"

namespace dunkora {
namespace {

constexpr Color kRimOrange = Color::Hex(0xff6a24);
constexpr Color kInk = Color::Hex(0x2a1c2e);
constexpr Color kGlass = Color::Hex(0xd6f1ff);
constexpr Color kScoreboardNavy = Color::Hex(0x1d2a55);
// Each hoop's badge and its three-point line share a colour, because the two lines cross at mid-court.
constexpr Color kPlayerEnd = Color::Hex(0xffd84a);
constexpr Color kEnemyEnd = Color::Hex(0x7fdcff);
// Each arc is mixed half-way from the line colour to its end's colour, so it still belongs to the
// court's lines while matching the badge.
constexpr float kEndColorInArc = 0.5f;
constexpr float kArcFillOpacity = 0.3f;
constexpr float kPaintInScoreboard = 0.2f;

SkinSprite CourtPart(const std::string& picture, Color color) {
    return {Sprite::Load("arenas/court/" + picture), color};
}

SkinSprite HoopPart(const std::string& picture, Color color) {
    return {Sprite::Load("arenas/hoop/" + picture), color};
}

// The order matters in places: the front of the side court copies the tint of the side court, and
// the enemy's arc fill copies the player's, so each source must be set first.
void ReadCourt(ArenaSkin& skin, const Data& file) {
    const Data floor = file["floor"], side = file["side"], marks = file["markings"];
    const Color boards = floor["color"].AsColor();
    const Color paint = marks["paint"].AsColor();
    const Color lines = marks["lines"].AsColor();

    skin.Floor = CourtPart("floor_" + floor["surface"].AsText(), boards);
    skin.SideCourt = CourtPart("side_" + side["surface"].AsText(), side["color"].AsColor());
    skin.SideCourtFront = CourtPart("side_" + side["surface"].AsText() + "_front", skin.SideCourt.SpriteColor);
    skin.FloorDetailUnder = CourtPart("keys", paint);
    // Wear and logo are optional. Without them the sprite stays empty, and applying the skin then
    // clears what an earlier arena showed there.
    if (const Data wear = floor["wear"]) skin.FloorDetailOver = CourtPart(wear.AsText(), floor["wearColor"].AsColor());
    if (const Data logo = marks["logo"]) skin.FloorLogo = CourtPart("logo_" + logo.AsText(), lines.WithAlpha(0.85f));

    skin.ThreePointArc_Player = CourtPart("arc_right", lines.Mixed(kPlayerEnd, kEndColorInArc));
    skin.ThreePointArc_Enemy = CourtPart("arc_left", lines.Mixed(kEnemyEnd, kEndColorInArc));
    // A colour multiplied by itself is a deeper stain of the same hue.
    skin.ThreePointArcFill_Player = CourtPart("arc_fill", (boards * boards).WithAlpha(kArcFillOpacity));
    skin.ThreePointArcFill_Enemy = skin.ThreePointArcFill_Player;
    // The two halves share one picture and the paint's tint, the same tint as the keys.
    skin.CenterCircleFill_Left = skin.CenterCircleFill_Right = CourtPart("circle_half", paint);
    skin.FloorBaseline = CourtPart("baseline", lines);
    skin.FloorHalfCourtLine = CourtPart("half_court_line", lines);
    skin.FloorSideline = CourtPart("sideline", lines);
    skin.Scoreboard = HoopPart("scoreboard", kScoreboardNavy.Mixed(paint, kPaintInScoreboard));
}

void ReadHoops(ArenaSkin& skin, const Data& hoop) {
    const Color color = hoop["color"].AsColor();
    // A file that names no rim colour gets orange, and one that names no net gets "cord"; the
    // target on the board follows the rim.
    const Color rim = hoop["rim"].AsColor(kRimOrange);
    const std::string board = hoop["board"].AsText();
    // Glass swaps the tints: the board is bluish and its frame white, while any other board is
    // white with its frame in the hoop's colour. So "fan" loads board_fan in white and frame_fan
    // in the hoop's colour; boards other than "fan" take the square frame.
    const bool glass = board == "glass";

    skin.BackboardStand = HoopPart("stand_" + hoop["stand"].AsText(), color);
    skin.Backboard = HoopPart("board_" + board, glass ? kGlass : kWhite);
    skin.BackboardOutline = HoopPart(board == "fan" ? "frame_fan" : "frame_square", glass ? kWhite : color);
    skin.Rectangle = HoopPart("target", rim);
    skin.BackboardGraphic_Player = HoopPart("badge", kPlayerEnd);
    skin.BackboardGraphic_Enemy = HoopPart("badge", kEnemyEnd);
    skin.BackboardGraphicOutline_Player = skin.BackboardGraphicOutline_Enemy = HoopPart("badge_outline", kInk);
    skin.RimFront = HoopPart("rim_front", rim);
    skin.RimBehind = HoopPart("rim_behind", rim);
    skin.RimOutline = HoopPart("rim_outline", kInk);
    skin.RimConnector = HoopPart("rim_connector", rim);
    skin.NetBase = HoopPart("net_" + hoop["net"].AsText("cord"), kWhite);
}

}  // namespace

// Copies an empty picture as well, so a part that the skin leaves out doesn't keep the previous
// arena's.
void SkinSprite::Apply(SpriteRenderer& renderer) const {
    renderer.sprite = SpriteImage;
    renderer.color = SpriteColor;
}

ArenaSkin ArenaSkin::Read(const std::string& name, const Data& file) {
    ArenaSkin skin;
    skin.Description = file["description"].AsText();
    ReadCourt(skin, file);
    ReadHoops(skin, file["hoop"]);
    // The name and the data are captured by value because the template runs after Read has
    // returned. Without a sky the template stays empty, and the surroundings are not built.
    if (file["sky"]) skin.BkgTemplate = [name, file](Object& root) { BuildSurroundings(root, name, file); };
    return skin;
}

}  // namespace dunkora
