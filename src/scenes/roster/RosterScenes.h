#pragma once

namespace dunkora {

class Object;
class PlayerGenderTab;
class PlayerVisualCustomizer;
struct MainMenu;

/// The "NameTeam" scene.
void BuildNameTeamScene();

// The roster's parts of the main menu.
void BuildTeamPage(MainMenu& menu);
void BuildPlayersTab(MainMenu& menu);
void BuildPlayersPage(MainMenu& menu);
void BuildUpgradePage(MainMenu& menu);
PlayerVisualCustomizer& BuildCustomizeBox(Object& dialogs);
/// Fills `room` with the active starter and backup under two gender tabs, and returns the women's tab.
PlayerGenderTab& BuildLineup(const MainMenu& menu, Object& room);

}  // namespace dunkora
