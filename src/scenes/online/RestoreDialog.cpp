/*
 * Builds the dialog that offers a choice between an account found to exist and a new one. It has
 * places for the found account's team, its wins and three IDs, all empty here, and passes those
 * texts to LoadExistingAccount, whose CreateNew and LoadExisting the two buttons call.
 */
#include "online/account/LoadExistingAccount.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/OnlineDialogs.h"

namespace dunkora {
namespace {

// The card takes the units from 84 to 224 below the top of the body, between the 76-unit message
// and the ID column at 240.
void BuildTeamCard(Object& body, LoadExistingAccount& offer) {
    auto card = kit::Card(body).Docked(Edge::Top, 140, {kit::kGap, 84, kit::kGap, 0});
    kit::Icon(card, "jersey", 104).Anchored(Anchor::Left, {kit::kMargin, 3});
    offer.existingTeamName = kit::Label(card, "", kit::kHeading).Stretched({148, 8, 190, 14}).Aligned(Anchor::Left);

    auto wins = kit::Well(card).Sized({150, 102}).Anchored(Anchor::Right, {-kit::kGap, 3});
    offer.numWins = kit::Label(wins, "", kit::kNumber).WithTextSize(48).Coloured(kit::kGold).WithWidth(130).At({0, 14});
    kit::Label(wins, Term{"ACCOUNT WINS"}, kit::kCaption).At({0, -30});
}

// Puts the name at the left and an empty text at the right, and returns only the latter, since
// that is the one to be filled in.
Text& BuildIdLine(Object& column, const Term& name) {
    Object& line = column.AddChild("IdLine").Sized({560, 24});
    kit::Label(line, name, kit::kCaption).WithTextSize(18).Anchored(Anchor::Left);
    return *kit::Label(line, "", kit::kCaption).WithTextSize(18).Anchored(Anchor::Right);
}

}  // namespace

void BuildRestorePanel(Object& canvas) {
    auto dialog = kit::Dialog(canvas, "LoadExistingAccount", Term{"RESTORE TITLE"}, {820, 560});
    // Sits on the canvas and not on the dialog, so that it stays active while the panel it holds
    // is hidden.
    auto& offer = canvas.Add<LoadExistingAccount>();
    offer.panel = dialog;

    auto buttons = kit::ButtonRow(dialog);
    kit::Secondary(buttons, Term{"CREATE NEW"}, Bind(offer, &LoadExistingAccount::CreateNew))
        .Named("CreateNewButton")
        .WithWidth(320);
    kit::Primary(buttons, Term{"LOAD EXISTING"}, Bind(offer, &LoadExistingAccount::LoadExisting))
        .Named("LoadExistingButton")
        .WithWidth(320);

    kit::Label(dialog.body, Term{"EXISTING ACCOUNT FOUND"}).Docked(Edge::Top, 76).Wrapped();
    BuildTeamCard(dialog.body, offer);

    auto ids = kit::Column(dialog.body, 2).Anchored(Anchor::Top, {0, -240});
    offer.supportId = BuildIdLine(ids, Term{"ACCOUNT SUPPORT ID"});
    offer.playFabLoginId = BuildIdLine(ids, Term{"ACCOUNT LOGIN ID"});
    offer.deviceId = BuildIdLine(ids, Term{"ACCOUNT DEVICE ID"});
    offer.failureNote = kit::Label(dialog.body, Term{"RESTORE FAILED"})
                            .WithTextSize(23)
                            .Coloured(kit::kWarningText)
                            .Docked(Edge::Bottom, 44);
}

}  // namespace dunkora
