/*
 * Builds the scrolling map out of the "map" data file and the list of tournaments. The ground goes
 * in first and gives the scrolled content its size, then the locked markers and the pins follow as
 * two layers, with the pins on top. The practice pin and the tournament pins share BuildPin, which
 * registers them with the Map and sends their clicks to TournamentPin::OnClick. The Map is
 * returned without its links to the play button and the other panels, which BuildTourTab sets once
 * those exist.
 */
#include <fmt/core.h>

#include "career/map/Map.h"
#include "career/map/TournamentPin.h"
#include "career/model/Tournaments.h"
#include "core/widgets/ScrollRectScroller.h"
#include "platform/storage/Data.h"
#include "scenes/main_menu/tour/TourPanels.h"

namespace dunkora {
namespace {

// tools/map_art spaces the pins by these sizes.
constexpr Vec2 kPinSize{60, 76};
constexpr kit::TextStyle kPinName{Font::Bold, 16, kWhite, 2.5f};

constexpr float kMarkSize = 32;
constexpr kit::TextStyle kRegionName{Font::Title, 46, kWhite.WithAlpha(0.4f)};

// Zero titles gives the plain picture, such as map/pins/men, while two titles give map/pins/men_2.
Sprite PinSprite(std::string_view kind, int titles = 0) {
    return Sprite::Load(titles > 0 ? fmt::format("map/pins/{}_{}", kind, titles) : fmt::format("map/pins/{}", kind));
}

/// The data file measures from the map's top left corner, downward.
Object& AddAt(Object& layer, std::string name, const Data& place) {
    // Positions here grow upward, so y changes sign: a place of (300, 200) in the file becomes
    // (300, -200) from the corner.
    return layer.AddChild(std::move(name)).Anchored(Anchor::TopLeft, place.AsVec2() * Vec2(1, -1));
}

/// The picture comes in tiles, so that only what is in sight has to be rasterised.
void BuildGround(Map& map, Object& content, const Data& layout) {
    const float side = layout["tileSize"].AsFloat();
    const Vec2 tiles = layout["tiles"].AsVec2();
    // With tiles of 256, a map of 4 by 3 tiles is 1024 by 768, and the tile in row 1, column 2 has
    // its corner at (512, -256).
    content.Sized(tiles * side);
    for (int row = 0; row < static_cast<int>(tiles.y); ++row)
        for (int column = 0; column < static_cast<int>(tiles.x); ++column)
            kit::Picture(content, fmt::format("map/tiles/{}_{}", row, column), Vec2(side))
                .Anchored(Anchor::TopLeft, Vec2(column, -row) * side);
    // A region's key is the term to show and its value is the place.
    for (const auto& [term, place] : layout["regions"].Members())
        map.regionNames.emplace_back(kit::Label(AddAt(content, "Region", place), Term{term}, kRegionName).object());
}

TournamentPin& BuildPin(Map& map, Object& layer, const Data& place, std::string name, std::string_view kind,
                        const kit::Words& words) {
    // With the pivot at the bottom, the place in the file is where the pin's foot stands, not its
    // middle.
    Object& root = AddAt(layer, std::move(name), place).Sized(kPinSize).Pivoted(Anchor::Bottom);
    auto& pin = root.Add<TournamentPin>();
    pin.map = map;
    map.pins.emplace_back(pin);

    Object& picture = kit::Group(root, "Picture");
    pin.image = picture.Add<Image>(PinSprite(kind));
    pin.label = kit::Label(root, words, kPinName).CentredOn(Anchor::Bottom, {0, -10}).object();
    // Only the picture rises when hovered; the root stays put, so the label and the clickable area
    // do not move with it. The lambda holds a reference to the picture, which therefore has to
    // live as long as the button.
    root.Add<Button>(Bind(pin, &TournamentPin::OnClick)).look = [&picture](ButtonState state) {
        picture.SetLocalPosition({0, state == ButtonState::Hovered ? 4 : 0});
    };
    return pin;
}

void BuildTournamentPin(Map& map, Object& layer, Object& markers, const Data& place, const Tournament& tournament) {
    const char* gender = tournament.isFemale ? "women" : "men";
    auto& pin = BuildPin(map, layer, place, fmt::format("Pin{}", tournament.num),
                         tournament.IsLiveEvent() ? "live" : gender, tournament.name);
    pin.tournamentNum = tournament.num;
    // Index 0 is the picture for one title, hence i + 1. These go by gender even when the pin
    // itself has the live event's picture.
    for (int i = 0; i < std::ssize(pin.completedGraphics); ++i) pin.completedGraphics[i] = PinSprite(gender, i + 1);

    const auto mark = [&pin](const char* name, const char* art) {
        return kit::Picture(pin.object(), art, Vec2(kMarkSize)).Named(name).CentredOn(Anchor::TopRight, {-6, -10});
    };
    // Both marks take the same spot at the pin's top right corner, so showing them together would
    // lay one over the other.
    pin.continueIcon = mark("ContinueIcon", "map/pins/mark_continue");
    pin.upgradeReqIcon = mark("UpgradeReqIcon", "map/pins/mark_upgrade");
    // The marker hangs in its own layer under the pins and not in the pin's object, so hiding the
    // pin does not hide it.
    pin.lockedMarker = kit::Picture(AddAt(markers, "Locked", place), "map/pins/locked", {34, 34}).At({0, 8});
}

}  // namespace

Map& BuildMap(Object& tab) {
    Object& window = tab.AddChild("MapPanel").Stretched(kUnderBottomBar);
    auto& view = ScrollView::AddTo(window, ScrollView::Axes::Both);
    view.elastic = false;
    auto& map = window.Add<Map>();
    map.scrollRectScroller = window.Add<ScrollRectScroller>();
    map.scrollRectScroller->scrollRect = view;

    const Data layout = Data::Load("map");
    map.room = tab;
    BuildGround(map, view.Content(), layout);
    Object& markers = kit::Group(view.Content(), "LockedMarkers");
    Object& pins = kit::Group(view.Content(), "Pins");
    // This pin gets no number, title pictures or marks, so those fields keep their TournamentPin
    // defaults.
    BuildPin(map, pins, layout["practice"], "PracticePin", "practice", Term{"PRACTICE"});
    // Places are looked up by the tournament's number and not by its position in the list, so a
    // new tournament needs an entry of its own under "pins".
    for (const Tournament& tournament : Tournaments::InScene().GetTournaments())
        BuildTournamentPin(map, pins, markers, layout["pins"].At(tournament.num), tournament);
    return map;
}

}  // namespace dunkora
