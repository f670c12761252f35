/*
 * Builds the dialog that offers cash for gold when the player is short of cash: two wells with an
 * arrow between them, over an exchange button. A CurrencyExchangeBox on the dialog takes the
 * clicks and holds both amount labels, which start empty. The finished box is left in the menu,
 * where the Deals tab picks it up.
 */
#include "roster/store/CurrencyExchangeBox.h"
#include "scenes/kit/Kit.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"

namespace dunkora {
namespace {

/// One side of the trade; returns its amount.
Text& BuildSide(Object& row, const char* term, const char* currency, Color color) {
    auto well = kit::Well(row).Sized({236, 206});
    kit::Label(well, Term{term}, kit::kCaption).Anchored(Anchor::Top, {0, -10});
    kit::Glow(well, 170, color.WithAlpha(0.4f)).At({0, kit::kGapSmall});
    kit::Icon(well, currency, 108).At({0, kit::kGapSmall});
    // Only the handle is temporary; the text itself belongs to its object in the scene, so the
    // returned reference stays good.
    return *kit::Label(well, "", kit::kNumber)
                .WithTextSize(44)
                .Coloured(color)
                .Docked(Edge::Bottom, 56, Insets::All(6));
}

}  // namespace

void BuildExchangeBox(MainMenu& menu) {
    auto dialog = kit::Dialog(menu.dialogs, "CurrencyExchangeBox", Term{"NOT ENOUGH CASH"}, {700, 470});
    auto& box = dialog.Add<CurrencyExchangeBox>();
    dialog.WithCloseButton(Bind(box, &CurrencyExchangeBox::CloseCurrencyExchangeBox));
    kit::Primary(kit::ButtonRow(dialog), Term{"EXCHANGE"}, Bind(box, &CurrencyExchangeBox::ExchangeOnClick))
        .WithIcon("swap")
        .WithWidth(320)
        .Named("ExchangeButton");

    kit::Label(dialog.body, Term{"EXCHANGE DESC"}).Docked(Edge::Top, 48);
    // The row takes 236 + 24 + 64 + 24 + 236 = 584 of the dialog's width of 700.
    auto trade = kit::Row(dialog.body, kit::kMargin).Anchored(Anchor::Bottom, {0, kit::kGap});
    box.goldAmount = BuildSide(trade, "YOU PAY", "gold", kit::kGold);
    kit::Icon(trade, "arrow_right", 64);
    box.cashAmount = BuildSide(trade, "YOU GET", "cash", kit::kCashText);
    menu.exchangeBox = box;
}

}  // namespace dunkora
