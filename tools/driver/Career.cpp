#include "driver/Career.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "career/model/Tournaments.h"
#include "core/model/Currency.h"
#include "core/model/Navigation.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "driver/Autoplay.h"
#include "driver/Driver.h"
#include "online/model/AchievementsManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "roster/bags/BagCard.h"
#include "roster/bags/BagKinds.h"
#include "roster/bags/OpenBag.h"
#include "roster/model/Players.h"
#include "roster/model/Upgrades.h"
#include "zindle/board/Zindle.h"
#include "zindle/board/ZindleGameController.h"
#include "zindle/model/ZindleMode.h"
#include "zindle/slots/PrizeSlotHolder.h"
#include "zindle/slots/PrizeSlotUI.h"

namespace dunkora {
namespace {

/// Beyond this many looks at the screen without a match played, a career is getting nowhere.
constexpr int kMostIdleSteps = 200;
constexpr int kDraggingFinger = 800;
/// After a tap that should change the screen.
constexpr double kSettleSeconds = 1.5;
/// Past a timer's end, for the screens' own timers to notice.
constexpr double kSpareSeconds = 5;
constexpr const char* kBagCards[] = {"Card0", "Card1", "Card2"};
/// The board's buttons, in the order that the bot takes them.
constexpr std::array<std::string_view, 3> kOnTheBoard = {"DropButton", "ContinueButton", "NewGameButton"};
/// Buttons that close whatever stands in the way, tried in this order.
constexpr const char* kWaysOut[] = {
    "CoachButton", "DropButton", "ContinueButton", "ContinueReplayButton", "ClaimButton", "CloseButton", "OK"};

bool IsLive(std::string_view name) {
    return std::ranges::any_of(LiveButtons(), [&](const SeenButton& button) { return button.Matches(name); });
}

class Career {
public:
    explicit Career(Driver& driver) : driver_(driver) {}

    CareerReport Play(int titles) {
        for (int idle = 0; !HasWon(titles); ++idle) {
            if (idle == kMostIdleSteps)
                throw PlayFailure(fmt::format("the career stalled at {} titles, {} of them women's, in scene {}",
                                              report_.titles, report_.womensTitles, Scene::Name()));
            const int matches = report_.matches;
            Step();
            CountTitles();
            if (report_.matches > matches) idle = 0;
        }
        return report_;
    }

    void OpenBags(int bags) {
        for (int idle = 0, opened = 0; opened < bags; ++idle) {
            if (idle == kMostIdleSteps)
                throw PlayFailure(
                    fmt::format("no way to the bags after {} of them, in scene {}", opened, Scene::Name()));
            if (!driver_.IsRunning() || Scene::Name() != "MainUI" || TapWayOut()) {
                Step();
                continue;
            }
            HearCoach();
            OpenStandardBag();
            ++opened;
            idle = 0;
        }
    }

    void DropZindles(int balls) {
        driver_.Open();
        // As the game counts them, since the career's ways out may drop a ball too on the way to the board.
        const int first = AchievementsManager::GetNumZindlesDropped();
        const auto dropped = [first] { return AchievementsManager::GetNumZindlesDropped() - first; };
        for (int idle = 0; dropped() < balls; ++idle) {
            if (idle == kMostIdleSteps)
                throw PlayFailure(
                    fmt::format("no way to the board after {} balls, in scene {}", dropped(), Scene::Name()));
            const std::string scene = driver_.IsRunning() ? Scene::Name() : "";
            if (scene == "MainUI") {
                HearCoach();
                if (Currency::GetNumZindles() <= 0) throw PlayFailure("no zindle is left to drop");
                // Where a match that ends in a level-up goes.
                Scene::Load("Zindle");
                driver_.UntilScene("Zindle");
            } else if (scene == "Zindle") {
                const auto offered = [] { return std::ranges::any_of(kOnTheBoard, IsLive); };
                (void)driver_.RunUntil(offered, kSettleSeconds);
                HearCoach();
                const int before = dropped();
                if (IsLive("DropButton")) driver_.Tap("DropButton");
                if (dropped() > before) {
                    idle = 0;
                    // The main game's prize is closed; the stand-alone game has none.
                    if (IsDunkoraBuild())
                        Go("ContinueButton");
                    else
                        ReportGameOver();
                } else if (const auto button = std::ranges::find_if(kOnTheBoard, IsLive); button != kOnTheBoard.end()) {
                    driver_.Tap(*button);
                }
            } else if (driver_.IsRunning() && driver_.options.app == App::Zindle) {
                // Its loader, which opens the board at once.
                driver_.Wait(kSettleSeconds);
            } else {
                Step();
            }
        }
    }

private:
    bool HasWon(int titles) const {
        return report_.titles >= titles && report_.womensTitles > 0 && report_.womensTitles < report_.titles;
    }

    void CountTitles() {
        if (!driver_.IsRunning() || Scene::Name() != "MainUI") return;
        report_.titles = report_.womensTitles = 0;
        for (const Tournament& tournament : Tournaments::InScene().GetTournaments()) {
            if (!Tournaments::TournamentIsCompleted(tournament.num)) continue;
            ++report_.titles;
            report_.womensTitles += tournament.isFemale;
        }
    }

    void Step() {
        if (!driver_.IsRunning()) return driver_.Launch();
        const std::string scene = Scene::Name();
        if (scene != "GamePlay") driver_.Wait(kSettleSeconds);
        HearCoach();
        if (scene == "GamePlay") return PlayMatch();
        if (scene == "Matchup") return (void)TryTap("StartButton");
        if (scene == "NameTeam") return NameTeam();
        if (scene == "MainUI") return InMenu();
        if (!TapWayOut()) driver_.Wait(kSettleSeconds);
    }

    bool TapWayOut() {
        for (const char* name : kWaysOut) {
            if (!IsLive(name)) continue;
            driver_.Tap(name);
            driver_.Wait(kSettleSeconds);
            return true;
        }
        return false;
    }

    /// Closes the coach's message and any alert.
    void HearCoach() {
        while (IsInterrupted()) driver_.Tap(IsLive("CoachButton") ? "CoachButton" : "OK");
    }

    static bool IsInterrupted() { return IsLive("CoachButton") || IsLive("OK"); }

    /// Taps the button once it is offered, closing what comes in front of it; false if it is not offered in time.
    bool TryTap(std::string_view name, double seconds = kSettleSeconds) {
        const auto offered = [&] { return IsLive(name) || IsInterrupted(); };
        while (driver_.RunUntil(offered, seconds)) {
            if (IsLive(name)) {
                driver_.Tap(name);
                return true;
            }
            HearCoach();
        }
        return false;
    }

    void Go(std::string_view name) {
        if (!TryTap(name, Driver::kPatience)) throw PlayFailure(fmt::format("no button \"{}\" was offered", name));
    }

    void PlayMatch() {
        Autoplay(driver_);
        ++report_.matches;
        if (Stats::Match().p1Score < Stats::Match().p2Score) ++report_.losses;
    }

    void NameTeam() {
        // An account found on the back-end is offered first; the career starts anew.
        if (IsLive("CreateNewButton")) driver_.Tap("CreateNewButton");
        driver_.Tap("TeamNameField");
        // Typing ends with Return, which moves on.
        driver_.Type("Bots");
        driver_.UntilScene("MainUI");
    }

    void InMenu() {
        if (TapWayOut()) return;
        Tournament& target = Tournaments::InScene().GetTournament(NextTournament());
        Enter(target);
        if (Scene::Name() != "MainUI" || !driver_.IsRunning()) return;
        // The bracket would not let the team in: see to what it asked for, once the coach has said it.
        driver_.Wait(kSettleSeconds);
        HearCoach();
        const bool female = target.isFemale;
        if (Players::GetActiveStarterNum(female) == Players::kNoStarter) {
            if (!Sign(female)) Earn(female);
        } else if (const auto player = ShortOfAbility(target)) {
            if (!Upgrade(*player)) Earn(female);
        } else if (const float wait = SecondsToWait(target); wait > 0) {
            Background(wait + kSpareSeconds);
        }
    }

    /// The lowest tournament on the map that has not been won.
    static int NextTournament() {
        for (const Tournament& tournament : Tournaments::InScene().GetTournaments())
            if (!tournament.IsLiveEvent() && tournament.IsVisible() && !tournament.IsCompleted()) return tournament.num;
        throw PlayFailure("every tournament has been won");
    }

    /// Opens the tournament's bracket and asks to play; the matchup follows if the team may enter.
    void Enter(const Tournament& tournament) {
        LeavePages();
        if (!TryTap("TabTour")) return;
        // It may open on the last bracket, which covers the map.
        driver_.Wait(kSettleSeconds);
        HearCoach();
        if (IsLive("CloseTournamentButton")) driver_.Tap("CloseTournamentButton");
        if (!TryTap(PanMapTo(tournament.num))) return;
        // A pin opens its bracket, or the map's button does; the bracket's button asks for the match.
        for (int taps = 0; taps < 2 && Scene::Name() == "MainUI"; ++taps) {
            driver_.Wait(kSettleSeconds);
            HearCoach();
            if (!TryTap("PlayButton")) return;
        }
        (void)driver_.RunUntil([] { return Scene::Name() != "MainUI"; }, kSettleSeconds * 2);
    }

    /// Drags the map until the tournament's pin is in sight, and returns its name.
    std::string PanMapTo(int num) {
        constexpr int kMostDrags = 8;
        constexpr float kLongestDrag = 0.3f;
        constexpr double kDragSeconds = 0.3;
        const std::string pin = fmt::format("Pin{}", num);
        for (int drags = 0; drags < kMostDrags && !IsLive(pin); ++drags) {
            const std::vector<SeenButton> buttons = ShownButtons();
            const auto shown = std::ranges::find_if(buttons, [&](const SeenButton& b) { return b.Matches(pin); });
            if (shown == buttons.end()) break;
            const Vec2 middle(0.5f);
            const Vec2 way = glm::clamp(middle - shown->middle / Screen::Size(), -kLongestDrag, kLongestDrag);
            driver_.Finger(TouchPhase::Began, kDraggingFinger, middle);
            driver_.Frame();
            driver_.Finger(TouchPhase::Held, kDraggingFinger, middle + way / 2.f);
            driver_.Wait(kDragSeconds);
            driver_.Finger(TouchPhase::Ended, kDraggingFinger, middle + way);
            driver_.Wait(kSettleSeconds);
        }
        return pin;
    }

    static float SecondsToWait(const Tournament& tournament) {
        const int waited = std::max(tournament.GetSecondsWaited(SessionVars::Now()), 0);
        return tournament.IsCompleted() ? 0 : tournament.GetSecondsToWait() - static_cast<float>(waited);
    }

    /// The starter or the backup, whichever misses the bracket's requirement.
    static std::optional<Player> ShortOfAbility(const Tournament& tournament) {
        const Player starter = Players::GetActiveStarter(tournament.isFemale);
        if (starter.GetStatTotal() < tournament.GetReqAbility(0)) return starter;
        const Player backup = Players::GetActiveBackup(tournament.isFemale);
        if (backup.GetStatTotal() < tournament.GetReqAbility(1)) return backup;
        return std::nullopt;
    }

    /// Signs the dearest starter that the cash covers, or returns false.
    bool Sign(bool female) {
        std::optional<Player> choice;
        for (const Player& player : Players::GetStarters(female)) {
            const int cash = -player.goldPrice;
            if (player.IsOwned() || player.goldPrice >= 0 || cash > Currency::GetCurrentCash()) continue;
            if (!choice || cash > -choice->goldPrice) choice = player;
        }
        if (!choice) return false;
        OpenPlayer(*choice);
        Go("BuyButton");
        Go("SaveButton");
        if (!choice->IsOwned()) throw PlayFailure(fmt::format("could not sign {}", choice->fullName));
        ++report_.signings;
        return true;
    }

    /// Selects the character on its page of the Players tab.
    void OpenPlayer(const Player& player) {
        LeavePages();
        Go("TabPlayers");
        Go(fmt::format("{}{}Button", player.isFemale ? "Women" : "Men", player.isBackup ? "Backups" : "Starters"));
        Go(fmt::format("Player{}", player.num));
    }

    void LeavePages() {
        while (!IsLive("TabTour") && IsLive("BackButton")) driver_.Tap("BackButton");
    }

    /// Starts every timed upgrade of the character that the wallet covers and waits them out; false if none could
    /// start. It reaches the page from the bracket, which is open.
    bool Upgrade(const Player& player) {
        OpenPlayer(player);
        Go("UpgradeButton");
        driver_.Wait(kSettleSeconds);
        const int multiplier = PlayerPrefsHelper::GetInt(prefs::kUpgradePriceMultiplier);
        int longest = 0;
        for (int type = 0; type < Player::kNumUpgradeTypes; ++type) {
            if (!upgrades::IsOpen(player, type)) continue;
            const int level = player.GetUpgradeLevelByNum(type);
            if (!player.IsStatBeingUpgraded(type)) {
                const UpgradePrices prices = upgrades::Prices(type, upgrades::LowestLevel(player), multiplier);
                if (prices.timedCash > Currency::GetCurrentCash() || prices.timedGold > Currency::GetCurrentGold())
                    continue;
                Go(fmt::format("Upgrade{}Level{}", type, level + 1));
                Go("TimedUpgradeButton");
                if (!player.IsStatBeingUpgraded(type)) throw PlayFailure("an upgrade that was paid for did not start");
                ++report_.upgrades;
            }
            longest = std::max(longest, upgrades::SecondsLeft(player, type).value_or(0));
        }
        if (longest > 0) Background(longest + kSpareSeconds);
        return longest > 0;
    }

    /// Opens a standard bag on the Deals tab, one in stock or else a bought one, and turns its cards.
    void OpenStandardBag() {
        // The Deals tab stays on the kind last shown, so one bag can follow another at once.
        const bool offered = IsLive("OpenBagButton") || IsLive("BuyBagButton");
        if (!offered || Navigation().subSection != BagStock::STANDARD) {
            LeavePages();
            Go("TabDeals");
            Go("STANDARD BAG");
            driver_.Wait(kSettleSeconds);
        }
        if (IsLive("OpenBagButton")) {
            driver_.Tap("OpenBagButton");
        } else if (Currency::GetCurrentGold() >= kBagKinds[BagStock::STANDARD].price) {
            Go("BuyBagButton");
        } else {
            throw PlayFailure("short of gold for a bag");
        }
        Go("Bag");
        ReportDeal();
        for (const char* card : kBagCards) Go(card);
        Go("DoneButton");
    }

    /// Waits for the stand-alone ball to land and, if it ends the game, prints so once the game is on disk, for a check
    /// of what a save has to hold.
    void ReportGameOver() {
        const Ref<ZindleGameController> board = Scene::FindFirst<ZindleGameController>();
        if (!driver_.RunUntil([&] { return board->zindle->DidReachPrizeSlot(); }))
            throw PlayFailure("the ball never landed");
        // Every tile but a game over blinks once the ball is in it.
        const auto isReached = [](const Ref<Object>& slot) { return slot->GetInChildren<PrizeSlotUI>()->IsReached(); };
        if (std::ranges::any_of(board->prizeSlotHolder->prizeSlotHolderUI->slots, isReached)) return;
        Preferences& prefs = Use<Preferences>();
        prefs.Flush();
        if (prefs.IsSavingFailing()) return;
        fmt::print(stderr, "a game over\n");
    }

    /// Prints the money that the bag's cards hold once the deal is on disk, for a check of what a save has to hold.
    static void ReportDeal() {
        int gold = 0, cash = 0;
        for (const Ref<BagCard>& card : Scene::FindFirst<OpenBag>()->cards) {
            const BagReward& reward = card->Reward();
            if (reward.type == BagReward::Type::Gold) gold += reward.amount;
            if (reward.type == BagReward::Type::Cash) cash += reward.amount;
        }
        Preferences& prefs = Use<Preferences>();
        prefs.Flush();
        // A deal that did not reach the disk, on a full one say, is not the user's yet.
        if (prefs.IsSavingFailing()) return;
        // Unbuffered, so that a kill cannot lose it.
        fmt::print(stderr, "a bag of {} gold and {} cash\n", gold, cash);
    }

    /// Plays on in a tournament that it has won, which asks nothing of the team; one of `female` if it can.
    void Earn(bool female) {
        // The best paid of those won, for the gender that needs the money if it can play.
        const Tournament* choice = nullptr;
        const auto rank = [&](const Tournament& tournament) {
            return std::pair(tournament.isFemale == female, tournament.cashPrize);
        };
        for (const Tournament& tournament : Tournaments::InScene().GetTournaments()) {
            const bool playable = Players::GetActiveStarterNum(tournament.isFemale) != Players::kNoStarter;
            if (tournament.IsLiveEvent() || !tournament.IsCompleted() || !playable) continue;
            if (!choice || rank(tournament) > rank(*choice)) choice = &tournament;
        }
        if (!choice) throw PlayFailure("short of money, and with no tournament won to earn it in");
        Enter(*choice);
    }

    void Background(double seconds) {
        driver_.Background(seconds);
        report_.secondsWaited += seconds;
    }

    Driver& driver_;
    CareerReport report_;
};

}  // namespace

CareerReport PlayCareer(Driver& driver, int titles) {
    return Career(driver).Play(titles);
}

void OpenBags(Driver& driver, int bags) {
    Career(driver).OpenBags(bags);
}

void DropZindles(Driver& driver, int balls) {
    Career(driver).DropZindles(balls);
}

}  // namespace dunkora
