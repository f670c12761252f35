/*
 * Draws the characters' looks, as heads for the roster and the computer's side and as dressed
 * whole figures for the roster. Everyone turns the sprite lists into Player records, and the index
 * of a record is also its cell number. The figures are drawn twice, the second time with the
 * Christmas preference set and another arena number.
 */
#include <fmt/core.h>

#include "Sheets.h"
#include "Studio.h"
#include "platform/storage/Preferences.h"
#include "presentation/look/HolidayItem.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Player.h"
#include "scenes/figure/Figure.h"
#include "scenes/figure/Heads.h"

namespace dunkora {
namespace {

constexpr int kChristmasArena = 57;

// Lists the looks group by group: men, women, then for the roster also backup men and backup
// women. The number restarts at 0 in each group, so it identifies a look only together with the
// flags.
std::vector<Player> Everyone(bool isP2) {
    const CharacterSprites& sprites = CharacterSprites::Get();
    std::vector<Player> players;
    const auto add = [&](const std::vector<Look>& group, bool isBackup, bool isFemale) {
        for (int num = 0; num < std::ssize(group); ++num) {
            // This reference holds only until the next emplace_back, which may move the vector's
            // storage.
            Player& player = players.emplace_back();
            player.num = num;
            player.isP2 = isP2;
            player.isBackup = isBackup;
            player.isFemale = isFemale;
        }
    };
    add(isP2 ? sprites.p2 : sprites.p1, false, false);
    add(isP2 ? sprites.p2Female : sprites.p1Female, false, true);
    if (!isP2) {
        add(sprites.p1Backup, true, false);
        add(sprites.p1BackupFemale, true, true);
    }
    return players;
}

std::string Caption(const Player& player) {
    return fmt::format("{} {}{}", player.isFemale ? "woman" : "man", player.isBackup ? "backup " : "", player.num);
}

/// Each figure wears another of the catalogue's kits.
void DrawFigures(Studio& studio, std::string_view name, int arenaNum) {
    const std::vector<Player> players = Everyone(false);
    studio.SaveGrid(name, static_cast<int>(players.size()), 8, {230, 340}, [&](Object& cell, int i) {
        for (int kind = 0; kind < CustomItems::kNumKinds; ++kind) {
            const auto items = CustomItems::instance->GetItems(kind);
            // Neighbouring figures are 13 items apart, wrapping round: of 50 items, figure 3 gets
            // 39 and figure 4 gets 52 % 50 = 2. The choice changes the shared catalogue, so it has
            // to come before SetVisual reads that catalogue. Each kind needs at least one item, or
            // the remainder divides by zero.
            items[static_cast<std::size_t>(i) * 13 % items.size()].SetToActive(false);
        }
        const Figure figure = BuildMenuFigure(cell);
        figure.root.At({-10, -148}).Scaled(98);
        figure.visual.SetVisual(players[i], CharacterSprites::Get(), *CustomItems::instance, arenaNum);
        return Caption(players[i]);
    });
}

void DrawHeads(Studio& studio, std::string_view name, bool isP2) {
    const std::vector<Player> players = Everyone(isP2);
    studio.SaveGrid(name, static_cast<int>(players.size()), isP2 ? 9 : 8, {200, 200}, [&](Object& cell, int i) {
        BuildMenuHead(cell).SetVisual(players[i], CharacterSprites::Get(), 0);
        return Caption(players[i]);
    });
}

}  // namespace

void DrawLookSheets(Studio& studio) {
    DrawHeads(studio, "heads-roster", false);
    DrawHeads(studio, "heads-computer", true);
    DrawFigures(studio, "figures", 0);

    // Set before the figures are built, since the holiday isn't passed to them.
    Use<Preferences>().SetInt(HolidayItem::kCurrentHolidayKey, static_cast<int>(HolidayType::Christmas));
    DrawFigures(studio, "figures-christmas", kChristmasArena);
    // Clears all preferences, not just the holiday, so a sheet drawn after this one would start
    // without any.
    Use<Preferences>().DeleteAll();
}

}  // namespace dunkora
