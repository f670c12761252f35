/*
 * Builds the dialog for changing a player's look and name. The dialog's object carries two
 * components: the customizer, which takes the arrow, dice, reset and save clicks, and a
 * PlayerDetails, which holds the figure and the name field. Feature rows come from a table that
 * pairs a label with the customizer method its arrows call, and the swatches they return are
 * stored under the same index.
 */
#include "roster/players/PlayerVisualCustomizer.h"
#include "scenes/roster/PlayerWidgets.h"
#include "scenes/roster/RosterScenes.h"

namespace dunkora {
namespace {

using Customizer = PlayerVisualCustomizer;

constexpr float kControlsWidth = 520;
constexpr int kMaxNameLength = 16;

// Both arrows call `step`: the left one passes true, the right one false.
struct FeatureRow {
    const char* name;
    const char* term;
    void (Customizer::*step)(bool);
};

// A row's position is also its index in `Customizer::swatches`. With too few entries this would
// still compile, but the rest would hold null pointers, which building the row's name string
// cannot take, so the table must grow with `kNumFeatures`.
constexpr std::array<FeatureRow, Customizer::kNumFeatures> kFeatures{{
    {"Skin", "SKIN TONE", &Customizer::NextSkinTone},
    {"Hair", "HAIR", &Customizer::NextHairColor},
    {"Brows", "BROWS", &Customizer::NextBrowsColor},
    {"Eyes", "EYES", &Customizer::NextEyesColor},
}};

/// Returns the swatch between the two arrows.
Drawable& BuildFeatureRow(Object& column, Customizer& customizer, const FeatureRow& feature) {
    auto well = kit::Well(column, feature.name).Sized({kControlsWidth, 76});
    kit::Label(well, Term{feature.term}, kit::kStrong).Anchored(Anchor::Left, {kit::kMargin, 0});

    auto row = kit::Row(well, 12).Anchored(Anchor::Right, {-kit::kGapSmall, 0});
    const std::string name = feature.name;
    kit::IconButton(row, "arrow_left", Bind(customizer, feature.step, true), kit::kBlue, 66).Named("Previous" + name);
    auto swatch = kit::Card(row, "Swatch").Sized({120, 56});
    swatch->lip = 0;
    kit::IconButton(row, "arrow_right", Bind(customizer, feature.step, false), kit::kBlue, 66).Named("Next" + name);
    return *swatch;
}

}  // namespace

Customizer& BuildCustomizeBox(Object& dialogs) {
    auto dialog = kit::Dialog(dialogs, "CustomizePlayerBox", Term{"CUSTOMIZE"}, {980, 620}).WithCloseButton();
    dialog.title.object().Parent()->WithWidth(660);
    auto& customizer = dialog.Add<Customizer>();
    auto& details = dialog.Add<PlayerDetails>();
    details.autoShowCorrectPlayer = false;
    customizer.playerDetails = details;
    customizer.heading = dialog.title;

    auto stage = kit::Well(dialog.body, "Stage").Stretched({0, 0, kControlsWidth + kit::kMargin, 0});
    kit::Sunburst(stage, 390, kit::kBlue.WithAlpha(0.7f)).At({0, 50});
    AddFigure(stage, details, 430).Anchored(Anchor::Bottom, {-20, kit::kMargin});

    auto column = kit::Column(dialog.body, 12).Anchored(Anchor::TopRight);
    auto name = kit::TextField(column, Term{"PLAYER NAME"}, kMaxNameLength).Named("PlayerNameField");
    // The committed text is ignored here, as `SavePlayerName` takes no argument. The callback runs
    // after this function has returned; its captured reference still holds because `details`
    // belongs to the dialog's object, not to this call.
    name->onCommit = [&details](const std::string&) { details.SavePlayerName(); };
    details.fullNameInputField = name;
    for (int i = 0; i < Customizer::kNumFeatures; ++i)
        customizer.swatches[i] = BuildFeatureRow(column, customizer, kFeatures[i]);

    // The widths add up to the controls' width: 84 + 170 + 242 and two gaps of 12 make 520.
    auto buttons = kit::Row(dialog.body, 12).Anchored(Anchor::BottomRight);
    kit::IconButton(buttons, "dice", Bind(customizer, &Customizer::Randomize), kit::kBlue, 84).Named("RandomizeButton");
    kit::Secondary(buttons, Term{"RESET"}, Bind(customizer, &Customizer::Reset)).WithWidth(170).Named("ResetButton");
    kit::Primary(buttons, Term{"SAVE"}, Bind(customizer, &Customizer::SaveChanges))
        .WithIcon("check")
        .WithWidth(242)
        .Named("SaveButton");
    return customizer;
}

}  // namespace dunkora
