"""The commentator: what he says, and how excited he is about it."""

import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import dsp

LOUDNESS = -16

# Mean pitch and its spread in hertz; a stretch below 1 is quicker speech.
Delivery = namedtuple("Delivery", "pitch spread stretch")
CALM = Delivery(128, 20, 1.0)
TENSE = Delivery(138, 23, 1.04)
BRISK = Delivery(146, 26, 0.9)
LIVELY = Delivery(156, 30, 0.97)
THRILLED = Delivery(174, 35, 1.02)
ROARING = Delivery(186, 38, 1.2)
DRY = Delivery(118, 18, 1.1)

LINES = {
    "HereIsTheTipoff01": ("Here is the tip off!", LIVELY),
    "TheQuarterFinalsHaveBegun01": ("The quarter finals have begun!", LIVELY),
    "ItRattlesIn01": ("It rattles in!", LIVELY),
    "ThatGoesInForTheWin01": ("That goes in for the win!", THRILLED),
    "ItsGoodForTheWin01": ("It's good for the win!", THRILLED),
    "ItsGoodForTheWin02": ("It's good! For the win!", ROARING),
    "ThatsTheEndOfTheFirstHalf03": ("That's the end of the first half.", CALM),
    "ThatsTheEndOfTheGame03": ("And that's the end of the game.", CALM),
    "ThatsTheHalf01": ("And that's the half.", CALM),
    "TheChampionshipIsUnderway02": ("The championship is under way!", THRILLED),
    "TheSemiFinalsHaveStarted01": ("The semi finals have started!", LIVELY),
    "TheSecHalfIsUnderway01": ("The second half is under way!", LIVELY),
    "TheSecHalfIsUnderway02": ("And the second half is under way.", CALM),
    "TheSecHalfIsUnderway03": ("Here we go, the second half is under way!", BRISK),
    "FirstPlaceIsOnTheLine01": ("First place is on the line!", TENSE),
    "AThreeHereWinsTheGame01": ("A three here wins the game!", TENSE),
    "CanWinWithABucketHere01": ("They can win with a bucket here!", TENSE),
    "ForTheWin01": ("For the win!", THRILLED),
    "ForTheWin02": ("For the win!", ROARING),
    "ItsGamePoint01": ("It's game point!", TENSE),
    "NextBucketWins01": ("Next bucket wins!", TENSE),
    "WereAllTiedUp01": ("We're all tied up!", LIVELY),
    "WereAllTiedUp02": ("And we are all tied up.", TENSE),
    "ItsAOnePosGame01": ("It's a one possession game.", TENSE),
    "BothTeamsLookExhausted01": ("Both teams look exhausted.", CALM),
    "BothTeamsLookExhausted03": ("Well, both teams look exhausted.", DRY),
    "Blocked01": ("Blocked!", THRILLED),
    "Blocked02": ("It's blocked!", LIVELY),
    "GreatTiming03": ("Great timing!", LIVELY),
    "GreatTiming04": ("What great timing!", THRILLED),
    "Rejected01": ("Rejected!", THRILLED),
    "Rejected02": ("Rejected!", ROARING),
    "Rejected03": ("Oh, rejected!", LIVELY),
    "GetsTheSteal02": ("Gets the steal!", LIVELY),
    "HesGotIt01": ("He's got it!", THRILLED),
    "SnagsTheBall01": ("Snags the ball!", LIVELY),
    "Stolen01": ("Stolen!", THRILLED),
    "Stolen02": ("It's stolen!", LIVELY),
    "Stolen04": ("Stolen away!", BRISK),
    "TakesItAway01": ("Takes it away!", LIVELY),
    "DownItGoes01": ("Down it goes!", THRILLED),
    "DownItGoes02": ("And down it goes!", LIVELY),
    "ItsGood01": ("It's good!", THRILLED),
    "ItsGood02": ("And it's good!", LIVELY),
    "NothingButNet02": ("Nothing but net!", THRILLED),
    "PrettyShot01": ("Pretty shot!", LIVELY),
    "FiresForThree01": ("Fires for three!", LIVELY),
    "FiresForThree03": ("Fires for three!", BRISK),
    "FromDowntown02": ("From downtown!", LIVELY),
    "FromDowntown03": ("From way downtown!", THRILLED),
    "FiresItUp02": ("Fires it up!", BRISK),
    "FiresItUp03": ("Fires it up!", LIVELY),
    "FromMidRange01": ("From mid range!", BRISK),
    "SettlesForALongTwo02": ("Settles for a long two.", BRISK),
    "ThatsTwo01": ("That's two!", LIVELY),
    "ThatsTwo02": ("And that's two.", TENSE),
    "Layup01": ("Lay up!", LIVELY),
    "Layup03": ("The lay up!", BRISK),
    "ToTheBasket02": ("To the basket!", BRISK),
    "ToTheBasket03": ("To the basket!", THRILLED),
    "FromInThePaint01": ("From in the paint!", BRISK),
    "LaysItIn01": ("Lays it in!", LIVELY),
    "GetsItToGo02": ("Gets it to go!", LIVELY),
    "GreatFootwork02": ("Great foot work!", LIVELY),
    "CrossesOver01": ("Crosses over!", LIVELY),
    "CrossesOver03": ("Crosses over!", BRISK),
    "PumpFakes01": ("Pump fakes!", BRISK),
    "PumpFakes04": ("Pump fakes.", TENSE),
    "GrabsTheRebound01": ("Grabs the rebound!", BRISK),
    "NotEvenClose02": ("Not even close.", DRY),
}


def say(text, delivery, voice="awb"):
    settings = {
        "int_f0_target_mean": delivery.pitch,
        "int_f0_target_stddev": delivery.spread,
        "duration_stretch": delivery.stretch,
    }
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value}")]
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "line.wav"
        subprocess.run(["flite", "-voice", voice, *options, "-t", text, "-o", wav], check=True)
        return dsp.trim(dsp.highpass(dsp.read_wav(wav), 90), floor_db=-42)


def line(rng, name):
    """A line as it comes over the arena's speakers: bright, dense, with a little of the hall."""
    voice = say(*LINES[name])
    present = dsp.compress(dsp.highpass(voice, 170) + 2.6 * dsp.bandpass(voice, 1100, 6000), 8)
    return dsp.master(dsp.trim(dsp.hall(rng, dsp.saturate(present, 1.5), 0.55, 0.12), floor_db=-40), LOUDNESS)
