"""When the figure changes from one move to another. The first transition that fits is taken."""

from clips import MENU, SHOTS, WITH_BALL, WITHOUT_BALL
from poses import without_ball

PARAMETERS = {
    **dict.fromkeys(("HasBall", "WindingUp", "WindingUpFirstDribble", "IsDefending", "StepBack", "HasTripleThreat",
                     "Springing", "LastShotWasLayup", "ShootingBall", "GameOver"), False),
    "Ground": True, "Speed": 0, "vSpeed": 0, "Distance": 0,
}
TRIGGERS = ["StartSpringing", "StartDunk", "StartLayup", "StartJumpShotWindup", "StepBackTrigger", "BeetDefender",
            "DefenderBackInFront", "BallStolen", "CompleteDunk", "PickupBall", "PickupBallMiddle", "CatchOnGround",
            "GuiAnim"]

# Each looping state with the conditions under which it is the right one.
ON_FOOT = {
    "Cheer": "GameOver, Speed < 0.3",
    "Run": "!IsDefending, Speed > 0.3",
    "Idle": "!GameOver, !IsDefending, Speed < 0.3",
    "GuardForward": "!GameOver, IsDefending, Speed > 0.3",
    "GuardBack": "!GameOver, IsDefending, Speed < -0.3",
    "Guard": "!GameOver, IsDefending, Speed > -0.3, Speed < 0.3",
}
ON_THE_MOVE = {
    "DribbleRun": "Speed > 1.7",
    "DribblePush": "Speed > 0.01, Speed < 1.5",
    "DribbleBack": "Speed < -0.01",
}
STILL = "Speed > -0.01, Speed < 0.01"

DRIBBLES = ["Dribble", *ON_THE_MOVE]
HOLDS = ["TripleThreat", "Protect"]
CATCHES = ["PickUpLow", "CatchMiddle", "CatchHigh", "LandWithBall", "PumpFake"]
FLOURISHES = ["Crossover", "Recover", "StepBack"]
AIRBORNE = ["Block", "Fall", "CheerJump"]
RELEASES = ["Release", "LayupRelease"]
EMPTY_HANDED = [*WITHOUT_BALL, *RELEASES]
CARRIES = ["JumpShot", "Layup", "Dunk"]


def go(sources, to, when="", fade=0.1, after=None):
    """`after` is the share of the source clip that must have played."""
    transition = {"from": sources if sources == "*" else [state for state in sources if state != to], "to": to}
    if when:
        transition["when"] = when.split(", ")
    if after is not None:
        transition["exitTime"] = after
    return {**transition, "fade": fade}


def _triggered():
    return [
        go("*", "GuiAnim", "GuiAnim", 0),
        go("*", "Slam", "CompleteDunk", 0.04),
        go("*", "Stolen", "BallStolen", 0.05),
        go("*", "Dunk", "StartDunk", 0.05),
        go("*", "Layup", "StartLayup", 0.05),
        go("*", "WindUp", "StartJumpShotWindup", 0.08),
        go("*", "Crouch", "StartSpringing", 0.05),
        go("*", "StepBack", "StepBackTrigger", 0.06),
        go("*", "PickUpLow", "PickupBall", 0.06),
        go("*", "CatchMiddle", "PickupBallMiddle, Ground", 0.06),
        go("*", "CatchHigh", "CatchOnGround", 0.06),
        go(DRIBBLES, "Crossover", "BeetDefender", 0.08),
        go(DRIBBLES, "Recover", "DefenderBackInFront", 0.08),
    ]


def _shooting():
    return [
        go(["WindUp", *CARRIES], "LayupRelease", "ShootingBall, LastShotWasLayup", 0.04),
        go(["WindUp", *CARRIES], "Release", "ShootingBall", 0.03),
        go(["WindUp", *CARRIES], "Fall", "!HasBall", after=0.15),
        go(["WindUp"], "JumpShot", "!Ground, WindingUp", 0.07),
        # The bools follow a trigger by up to a physics step, hence the short waits.
        go(["WindUp"], "PumpFake", "!WindingUp", 0.08, after=0.15),
        go(CARRIES, "LandWithBall", "Ground, !WindingUp", after=1),
        go(RELEASES, "Land", "Ground", 0.08, after=0.4),
        go([*RELEASES, "Slam"], "Fall", fade=0.2, after=1),
    ]


def _changing_hands():
    return [
        go(EMPTY_HANDED, "Rebound", "HasBall, !Ground", 0.08),
        go(EMPTY_HANDED, "TripleThreat", "HasBall"),
        go(WITH_BALL, "Idle", "!HasBall", 0.15),
        go(["PumpFake"], "Idle", "!HasBall", 0.15),
    ]


def _without_ball():
    grounded = [*ON_FOOT, "Land", "Stolen", "Crouch"]
    transitions = [
        go(grounded, "CheerJump", "!Ground, GameOver", 0.08),
        go(["Crouch"], "Block", "!Ground", 0.05),
        go(grounded, "Block", "!Ground, vSpeed > 2", 0.08),
        go(grounded, "Fall", "!Ground, vSpeed < -2"),
        go(["Block"], "Fall", "vSpeed < -5", 0.16),
        go(AIRBORNE, "Land", "Ground, vSpeed < 1", 0.05, after=0.2),
        go(["Crouch"], "Idle", "!Springing", after=2),
        go(["Stolen"], "Idle", after=1),
        go(["Stolen"], "Run", "Speed > 2", after=0.5),
    ]
    for state, when in ON_FOOT.items():
        transitions += [go(ON_FOOT, state, when, 0.12), go(["Land"], state, when, 0.12, after=0.55)]
    return transitions


def _with_ball():
    transitions = [
        go([*HOLDS, *DRIBBLES, *CATCHES, "Jab"], "Rebound", "!Ground, !WindingUp", 0.08),
        go(["Rebound"], "LandWithBall", "Ground", 0.05),
        go([*HOLDS, *DRIBBLES], "Jab", "WindingUpFirstDribble", 0.06),
        go(CATCHES, "Jab", "WindingUpFirstDribble", 0.1, after=0.7),
    ]
    for state, when in ON_THE_MOVE.items():
        transitions += [go([*HOLDS, *DRIBBLES, "Jab"], state, f"!WindingUpFirstDribble, {when}"),
                        go([*CATCHES, *FLOURISHES], state, f"!StepBack, {when}", after=0.95)]
    return transitions + [
        go(ON_THE_MOVE, "TripleThreat", f"HasTripleThreat, {STILL}"),
        go(ON_THE_MOVE, "Dribble", STILL, 0.12),
        go(FLOURISHES, "Dribble", "!StepBack", after=1),
        go([*CATCHES, "Protect"], "TripleThreat", "HasTripleThreat", after=1),
        go(CATCHES, "Protect", fade=0.15, after=1),
        go(["Jab"], "TripleThreat", "!WindingUpFirstDribble, HasTripleThreat", 0.14),
        go(["Jab"], "Protect", "!WindingUpFirstDribble", 0.14),
    ]


def build():
    menu = [go(["GuiAnim"], "GuiToss", fade=0.08, after=1), go(["GuiToss"], "GuiSpin", fade=0, after=1)]
    return {
        "initial": "Idle",
        "parameters": PARAMETERS,
        "triggers": TRIGGERS,
        "triggerLife": 0.1,
        "states": {name: without_ball(clip) if name in EMPTY_HANDED or name == "Slam" else clip
                   for name, clip in {**WITHOUT_BALL, **WITH_BALL, **SHOTS, **MENU}.items()},
        "transitions": _triggered() + _shooting() + _changing_hands() + _without_ball() + _with_ball() + menu,
    }
