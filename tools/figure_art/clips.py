"""Every move of the figure."""

import math

from poses import ANKLE, BALL_ON_FLOOR, Pose, clip, cycle, mix, sampled, wave

OUT, IN, SMOOTH, SNAP = "OutQuad", "InQuad", "InOutSine", "OutBack"

STAND = Pose()
LOW = Pose(hips=(-6, 90), lean=16, near_foot=(-38, ANKLE, 0), far_foot=(30, ANKLE, 0))
SQUAT = Pose(hips=(-14, 68), lean=28, nod=-8, near_foot=(-24, ANKLE, 0), far_foot=(20, ANKLE, 0))
STRETCHED = Pose(hips=(0, 116), lean=-2, nod=-14, shrug=8, near_foot=(-14, 22, -48), far_foot=(10, 24, -40))
TUCKED = Pose(hips=(0, 112), lean=4, nod=-6, near_foot=(-36, 44, -50), far_foot=(12, 42, -20))
KNEE_UP = STRETCHED.but(lean=4, near_foot=(-30, 28, -58), far_foot=(40, 74, -18))


def breathing(pose, phase, depth=3):
    """The pose with a slow rise and fall that the hands and the head follow late."""
    late = wave(phase - 0.12) * depth

    def lifted(point):
        return (point[0], point[1] + late, *point[2:])

    return pose.but(hips=(pose.hips[0], pose.hips[1] + wave(phase) * depth), nod=pose.nod + wave(phase - 0.3) * 1.6,
                    near_hand=lifted(pose.near_hand), far_hand=lifted(pose.far_hand), ball=lifted(pose.ball))


def _running_foot(phase, stride, lift):
    """Planted and sliding back for the first third of the cycle, then kicked up behind and swung through."""
    planted = 0.32
    if (phase := phase % 1) < planted:
        push = phase / planted
        heel = max(0, push - 0.55) / 0.45
        return mix(stride * 0.75, -stride, push), ANKLE + heel * 13, -32 * heel
    swing = (phase - planted) / (1 - planted)
    x = mix(-stride, stride * 0.75, (1 - math.cos(swing * math.pi)) / 2) - wave(swing) * stride * 0.5
    y = mix(ANKLE + 13, ANKLE, swing) + lift * math.sin(swing ** 0.8 * math.pi)
    return x, y, mix(-32, 0, swing) - 52 * math.sin(min(1, swing * 1.4) * math.pi) + 22 * max(0, -wave(swing))


def running(phase, stride=46, lift=38, height=101, lean=17):
    bob, arm = -wave(phase * 2 - 0.05) * 5, math.cos(phase * math.tau)
    return Pose(hips=(4, height + bob), lean=lean + wave(phase * 2) * 1.5, nod=3 + wave(phase * 2 - 0.2) * 2.5,
                near_foot=_running_foot(phase, stride, lift), far_foot=_running_foot(phase + 0.5, stride, lift),
                near_hand=(4 - arm * 46, 112 + bob + arm * arm * 14 - arm * 10),
                far_hand=(46 + arm * 42, 110 + bob + arm * arm * 14 + arm * 14), fists="near far")


def shuffling(pose, phase, direction, step=17):
    """Slide steps that never cross the feet."""
    def foot(home, offset):
        lift = max(0, wave(phase + offset))
        return home[0] - direction * step * wave(phase + offset + 0.25), ANKLE + lift * 13, -lift * 14

    return pose.but(hips=(pose.hips[0], pose.hips[1] + wave(phase * 2 - 0.2) * 2.5), near_foot=foot(pose.near_foot, 0),
                    far_foot=foot(pose.far_foot, 0.5))


def _bounce(phase, top):
    """The ball's height: in the hand at phase 0, on the floor at 0.5."""
    return BALL_ON_FLOOR + (top - BALL_ON_FLOOR) * abs(math.cos(phase * math.pi))


def dribbling(pose, phase, x=78, top=100):
    """The far hand rides the ball near the top of each bounce and waits while it is away."""
    y = _bounce(phase, top)
    away = max(0, top - 16 - y)
    hand = (x - 15, y + 30 + away * 0.86, 92 - (top - y) * 0.55)
    return pose.but(ball=(x + (top - y) * 0.06, y), spin=-(top - y) * 0.7, far_hand=hand)


def guarding(phase):
    return LOW.but(hips=(-6, 84 + wave(phase * 2) * 2.5), lean=13, nod=-2, near_foot=(-44, ANKLE, 0),
                   far_foot=(32, ANKLE, 0), near_hand=(-62, 104 - wave(phase) * 7, -38 - wave(phase) * 14),
                   far_hand=(86, 182 + wave(phase) * 13, 160 + wave(phase - 0.15) * 16))


def shielding(phase):
    """Low over the ball with the free arm out for balance."""
    return LOW.but(hips=(-4, 91 + wave(phase + 0.3) * 3), nod=2 + wave(phase + 0.1) * 2,
                   near_hand=(-44, 98 + wave(phase + 0.2) * 4))


def driving(phase):
    pose = running(phase, stride=42, lift=30, height=97, lean=21)
    return dribbling(pose.but(fists="near"), phase, x=94, top=96)


def pushing(phase):
    return dribbling(shuffling(shielding(phase).but(lean=27, hips=(0, 85)), phase, 1, 11), phase, 86, 82)


def retreating(phase):
    return dribbling(shuffling(shielding(phase).but(lean=8, hips=(-6, 95)), phase, -1), phase, 68)


def crossing(legs, phase, front=80, back=-44, top=92):
    """Two quick bounces under the body: to the near hand behind, and out to the far hand again."""
    behind = 1 - abs(1 - phase * 2)
    x, y = mix(front, back, behind), _bounce(phase * 2, top)
    wait = top + 22 - (top - y) * 0.16
    return legs.but(ball=(x, y), spin=behind * 160, fists="", nod=8, near_elbow=1,
                    far_hand=(mix(front - 14, 44, behind), wait + 6 - behind * 14, 88 - behind * 50),
                    near_hand=(mix(-20, back - 12, behind), wait - 12 + behind * 18, 20 + behind * 50))


def showing_off(phase):
    return crossing(LOW.but(hips=(2 - wave(phase / 2) * 14, 88), far_foot=(42, ANKLE, 0)), phase)


def spinning_on_finger(phase):
    pose = breathing(STAND.but(hips=(-4, 109), lean=-3, nod=-7, near_foot=(-28, ANKLE, 0), near_hand=(-31, 112, 60),
                               far_hand=(86, 174, 178), fists="near", ball=(86, 225)), phase, 2)
    return pose.but(ball=(86 + wave(phase * 2) * 1.5, pose.ball[1]), spin=-phase * 1080)


def cheering(phase):
    pump = wave(phase)
    return STAND.but(hips=(0, 102 + abs(pump) * 7), lean=-4, nod=-10 + pump * 3, shrug=4, near_elbow=-1,
                     fists="near far", near_foot=(-28, ANKLE, 0), far_foot=(26, ANKLE, 0),
                     near_hand=(-82, 212 + pump * 20), far_hand=(78, 212 - pump * 20))


TRIPLE_THREAT = LOW.holding(48, 112)
PROTECTING = STAND.but(hips=(-4, 101), lean=3, near_foot=(-32, ANKLE, 0), far_foot=(24, ANKLE, 0)).holding(44, 146, 15)
CLUTCHING = TUCKED.but(lean=10, nod=6, near_foot=(-42, 36, -35), far_foot=(34, 40, -10)).holding(48, 150, 10)
JAB = LOW.but(hips=(8, 78), lean=27, nod=-2, near_foot=(-40, 22, -18), far_foot=(62, ANKLE, 0))
SHOT_DIP = SQUAT.but(hips=(-10, 80), lean=17).holding(46, 122, 10)
SHOT_LOADED = SQUAT.but(hips=(-10, 72), lean=10, nod=-12).holding(64, 182, 55)
SHOT_SET = STRETCHED.but(lean=-5, shrug=10, ball=(46, 294), spin=80, far_hand=(58, 264, 215), near_hand=(26, 266, 150))
FOLLOW_THROUGH = SHOT_SET.but(lean=-2, far_hand=(70, 278, 48), near_hand=(-44, 114, 0), far_foot=(24, 30, -30))
LAYUP_REACH = KNEE_UP.but(shrug=12, ball=(58, 292), spin=70, far_hand=(54, 260, 130), near_hand=(-58, 122))
DUNK_COCKED = STRETCHED.but(hips=(8, 118), lean=-10, nod=-10, shrug=14, near_foot=(-62, 62, -85),
                            far_foot=(44, 58, -10), ball=(2, 326), spin=130, far_hand=(28, 304, 195),
                            near_hand=(-84, 150), near_elbow=-1)
HANGING = Pose(hips=(-4, 84), lean=2, nod=-14, shrug=12, near_foot=(-20, 8, -40), far_foot=(12, 20, -30),
               far_hand=(62, 246, 150), near_hand=(-56, 96), fists="near far", ball=(60, 240))
REACHING = STRETCHED.but(shrug=14, far_hand=(58, 288, 168), near_hand=(-52, 282, 192), ball=(40, 290))
FALLING = STRETCHED.but(hips=(0, 112), lean=4, nod=6, shrug=3, near_foot=(-24, 26, -30), far_foot=(22, 32, -14),
                        near_hand=(-62, 112), far_hand=(84, 136))
LANDED = SQUAT.but(hips=(-8, 80), lean=20, nod=8, near_hand=(-10, 72), far_hand=(62, 82))
V_FOR_VICTORY = TUCKED.but(lean=-6, nod=-16, shrug=10, near_elbow=-1, fists="near far", near_hand=(-86, 256),
                           far_hand=(76, 262), near_foot=(-50, 58, -70), far_foot=(34, 52, -24))
SURPRISED = STAND.but(hips=(-14, 102), lean=-16, nod=-14, shrug=7, far_foot=(30, 30, 28), near_foot=(-34, ANKLE, 0),
                      near_hand=(-88, 190), near_elbow=-1, far_hand=(56, 196))

WITHOUT_BALL = {
    "Idle": cycle(1.3, lambda p: breathing(STAND.but(hips=(0, 108.5)), p, 2), 12),
    "Run": cycle(0.48, running, 20, speed=0.7, speedParameter="Speed", speedGain=0.06),
    "Guard": cycle(1.0, guarding),
    "GuardForward": cycle(0.34, lambda p: shuffling(guarding(0).but(lean=18), p, 1), 12),
    "GuardBack": cycle(0.34, lambda p: shuffling(guarding(0).but(lean=7), p, -1), 12),
    "Crouch": clip((0, LANDED.but(hips=(-6, 92), nod=-6)),
                   (0.11, SQUAT.but(near_hand=(-62, 84), far_hand=(-6, 70)), OUT)),
    "Block": clip((0, STRETCHED.but(near_hand=(20, 170, 110), far_hand=(80, 190, 130))), (0.13, REACHING, OUT),
                  (0.36, REACHING.but(near_foot=(-32, 42, -55), far_foot=(8, 36, -30)), SMOOTH),
                  (0.5, REACHING.but(lean=6, nod=-4, far_hand=(84, 272, 125), near_hand=(-40, 280, 175),
                                     near_foot=(-28, 36, -45)), SMOOTH)),
    "Fall": clip((0, FALLING.but(near_hand=(-72, 130), far_hand=(90, 190))), (0.25, FALLING, OUT)),
    "Land": clip((0, LANDED.but(hips=(-4, 98), lean=10)), (0.07, LANDED, OUT),
                 (0.24, STAND.but(hips=(0, 106)), SMOOTH)),
    "Stolen": clip((0, PROTECTING), (0.12, SURPRISED, SNAP), (0.3, SURPRISED.but(lean=-10, nod=10), SMOOTH),
                   (0.5, LANDED.but(hips=(-6, 96), nod=14), SMOOTH)),
    "Cheer": cycle(0.7, cheering),
    "CheerJump": clip((0, V_FOR_VICTORY.but(near_foot=STRETCHED.near_foot, far_foot=STRETCHED.far_foot,
                                            near_hand=(-80, 220), far_hand=(76, 220))), (0.18, V_FOR_VICTORY, OUT)),
}

WITH_BALL = {
    "TripleThreat": cycle(1.1, lambda p: breathing(LOW.holding(48 + wave(p) * 4, 112), p), 12),
    "Protect": cycle(1.4, lambda p: breathing(PROTECTING, p, 2), 12),
    "Jab": clip((0, TRIPLE_THREAT), (0.1, LOW.but(hips=(-12, 88), lean=8, far_foot=(34, 36, 10)).holding(22, 124), OUT),
                (0.22, JAB.holding(66, 84, -10), OUT),
                (0.6, JAB.but(hips=(11, 74), lean=31).holding(74, 78, -14), OUT)),
    "Dribble": cycle(0.46, lambda p: dribbling(shielding(p), p)),
    "DribbleRun": cycle(0.48, driving, 20, speed=0.85, speedParameter="Speed", speedGain=0.04),
    "DribblePush": cycle(0.42, pushing),
    "DribbleBack": cycle(0.42, retreating),
    "Crossover": sampled(0.48, lambda p: crossing(running(p, 46, 28, 90, 26), p, 94, 0, 78), 20),
    "Recover": sampled(0.56, lambda p: crossing(LOW.but(hips=(-2 - wave(p / 2) * 8, 84), far_foot=(44, ANKLE, 0)), p,
                                                back=-24, top=80), 20),
    "StepBack": clip(
        (0, dribbling(JAB.but(near_hand=(-30, 90)), 0.1, 84, 88)),
        (0.13, dribbling(LOW.but(hips=(-6, 104), lean=8, near_foot=(-52, 44, -24), far_foot=(56, 26, 24),
                                 near_hand=(-62, 124)), 0.5, 70), IN),
        (0.3, dribbling(LOW.but(hips=(-10, 102), lean=4, near_foot=(-46, ANKLE, 0), far_foot=(36, 42, 14),
                                near_hand=(-54, 120)), 0, 64, 110), OUT),
        (0.45, dribbling(shielding(0).but(hips=(-10, 84)), 0, 72), OUT)),
    "PickUpLow": clip((0, SQUAT.but(hips=(-10, 62), lean=48, nod=18).holding(62, 50, -25)),
                      (0.28, TRIPLE_THREAT, SMOOTH)),
    "CatchMiddle": clip((0, STAND.but(lean=10).holding(72, 148, 10)),
                        (0.12, LOW.but(hips=(-12, 92), lean=4).holding(28, 130), OUT), (0.26, TRIPLE_THREAT, SMOOTH)),
    # A high ball is caught beyond the fingertips, so the hands wait overhead while it glides down to them.
    "CatchHigh": clip((0, STAND.but(nod=-18, shrug=12).holding(52, 280, 75)),
                      (0.16, STAND.but(nod=-14, shrug=8).holding(58, 258, 70)),
                      (0.36, LOW.but(hips=(-8, 86)).holding(52, 122), SMOOTH), (0.44, TRIPLE_THREAT, OUT)),
    "Rebound": clip((0, STRETCHED.but(shrug=12).holding(50, 288, 75)), (0.14, STRETCHED.holding(58, 268, 70)),
                    (0.42, CLUTCHING, SMOOTH)),
    "LandWithBall": clip((0, PROTECTING), (0.07, SQUAT.but(hips=(-8, 76), lean=22).holding(44, 104), OUT),
                         (0.2, TRIPLE_THREAT, SMOOTH)),
}

SHOTS = {
    "WindUp": clip((0, TRIPLE_THREAT), (0.12, SHOT_DIP, OUT), (0.34, SHOT_LOADED, SMOOTH),
                   (0.42, SHOT_LOADED.but(hips=(-7, 80)).holding(66, 200, 62), IN)),
    "PumpFake": clip((0, SHOT_LOADED), (0.1, STAND.but(nod=-16, lean=-3, shrug=6).holding(66, 232, 65), OUT),
                     (0.3, PROTECTING, SMOOTH)),
    "JumpShot": clip((0, STRETCHED.holding(70, 232, 68)), (0.14, SHOT_SET, OUT),
                     (0.45, SHOT_SET.but(lean=-7, near_foot=(-24, 34, -52), far_foot=(14, 32, -34)), SMOOTH)),
    "Release": clip((0, SHOT_SET), (0.06, SHOT_SET.but(far_hand=(62, 286, 150), near_hand=(30, 176, 120)), OUT),
                    (0.2, FOLLOW_THROUGH, OUT), (0.5, FOLLOW_THROUGH.but(far_hand=(78, 268, 28), nod=-8), SMOOTH)),
    "Layup": clip((0, running(0.1).but(fists="").holding(58, 132)),
                  (0.1, KNEE_UP.but(lean=9).holding(72, 210, 55), IN), (0.22, LAYUP_REACH, OUT)),
    "LayupRelease": clip((0, LAYUP_REACH), (0.12, LAYUP_REACH.but(far_hand=(62, 284, 185)), OUT),
                         (0.42, LAYUP_REACH.but(far_hand=(76, 262, 100), far_foot=(28, 44, -20), nod=-18), SMOOTH)),
    "Dunk": clip((0, running(0.1).but(fists="").holding(56, 128)),
                 (0.09, KNEE_UP.but(lean=10).holding(70, 220, 60), IN), (0.24, DUNK_COCKED, OUT),
                 (0.45, DUNK_COCKED.but(lean=-7, ball=(44, 318), far_hand=(56, 290, 170), spin=100), SMOOTH)),
    "Slam": clip((0, DUNK_COCKED.but(far_hand=(50, 284, 150))),
                 (0.08, HANGING.but(hips=(-12, 104), lean=16, nod=8, near_foot=(-64, 52, -70), far_foot=(-20, 34, -50),
                                    far_hand=(58, 274, 120)), OUT),
                 (0.34, HANGING.but(hips=(16, 84), lean=-14, near_foot=(36, 22, -5), far_foot=(66, 44, 15)), SMOOTH),
                 (0.6, HANGING.but(hips=(-8, 82), lean=6, near_foot=(-34, 12, -50), far_foot=(-4, 12, -40)), SMOOTH),
                 (0.78, HANGING, SMOOTH)),
}

MENU = {
    "GuiAnim": sampled(0.8, showing_off, 24),
    "GuiToss": clip((0, dribbling(shielding(0), 0)), (0.14, LOW.palming(70, 118, 250, 110), SMOOTH),
                    (0.4, spinning_on_finger(0).but(ball=(86, 272), nod=-18, far_hand=(86, 186, 170), spin=260), OUT),
                    (0.58, spinning_on_finger(0), IN)),
    "GuiSpin": cycle(1.6, spinning_on_finger),
}
