#pragma once

namespace dunkora {

class Driver;

/// What a career cost and brought.
struct CareerReport {
    /// Tournaments won, each counted once.
    int titles = 0;
    int womensTitles = 0;
    int matches = 0;
    int losses = 0;
    int signings = 0;
    int upgrades = 0;
    /// Spent in the background, waiting for tournaments and upgrades.
    double secondsWaited = 0;
};

/// Plays a career by touch from wherever the game stands, a first launch included, until the team has won `titles`
/// tournaments, at least one of each gender. It takes the lowest tournament on the map that it has not won, signs,
/// upgrades and waits as the bracket demands, and pays for all of it with prize money, replaying a tournament it has
/// won when it is short. Throws a `PlayFailure` if it gets nowhere.
CareerReport PlayCareer(Driver& driver, int titles);

/// Opens `bags` standard bags by touch and turns their cards, one in stock or else one bought with gold each time, and
/// prints to standard error the money that each holds as soon as its cards are dealt and saved. It gets to the menu
/// from wherever the game stands as a career would, relaunching the game if it is not running. Throws a `PlayFailure`
/// if it is short of gold or gets nowhere.
void OpenBags(Driver& driver, int bags);

/// Drops `balls` zindles on the board and takes each prize, opening the board from the menu as a level-up would. It
/// gets to the menu as `OpenBags` does. In the stand-alone game it plays one game after another and prints to standard
/// error each game's end as soon as it is saved. Throws a `PlayFailure` if it runs out of zindles or gets nowhere.
void DropZindles(Driver& driver, int balls);

}  // namespace dunkora
