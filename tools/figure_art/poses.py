"""Poses of the figure and how they become animation tracks.

Positions are hundredths of a unit from between the feet, y up, with the figure facing +x. Clips move the hips and the
targets of hands and feet; the game bends elbows and knees to reach them.
"""

import math
from typing import NamedTuple

from body import FOREARM, SHOULDERS, UPPER_ARM

ANKLE = 17  # height of the ankle over a planted sole
BALL_ON_FLOOR = 25


class Pose(NamedTuple):
    hips: tuple = (0, 109)
    lean: float = 3  # degrees forward
    nod: float = 0  # degrees the face turns down from level
    shrug: float = 0  # how far the shoulders rise
    near_foot: tuple = (-22, ANKLE, 0)  # x, y, degrees the toe lifts
    far_foot: tuple = (20, ANKLE, 0)
    near_hand: tuple = (-28, 92)  # x, y and optionally where the fingers point: 0 down, 90 ahead, 180 up
    far_hand: tuple = (44, 92)
    near_elbow: float = 1  # 1 bends the natural way for a reach forward, -1 for a reach back
    fists: str = ""  # "near", "far" or both
    ball: tuple = (48, 135)
    spin: float = 0

    def but(self, **changes):
        return self._replace(**changes)

    def holding(self, x, y, tilt=0):
        """Both hands on the ball; tilt carries them round it, from behind (0) to beneath (90)."""
        return self.but(ball=(x, y), spin=tilt, near_hand=on_ball(x, y, 200 + tilt, 25, 105 + tilt * 0.7),
                        far_hand=on_ball(x, y, -42 - tilt * 0.45, 21, 152 + tilt * 0.4))

    def palming(self, x, y, side, fingers):
        """The far hand alone on the ball."""
        return self.but(ball=(x, y), spin=side - 120, far_hand=on_ball(x, y, side, 32, fingers))


def on_ball(x, y, degrees, distance, fingers):
    return x + distance * math.cos(math.radians(degrees)), y + distance * math.sin(math.radians(degrees)), fingers


def wave(phase):
    return math.sin(phase * math.tau)


def mix(a, b, amount):
    return a + (b - a) * amount


def _fingers(pose, hand, shoulder, elbow):
    """Where the fingers point: as posed, or else in line with the forearm."""
    if len(hand) == 3:
        return hand[2]
    joint = complex(*pose.hips) + complex(shoulder[0], -shoulder[1]) * complex(math.cos(math.radians(pose.lean)),
                                                                             -math.sin(math.radians(pose.lean)))
    reach = complex(*hand) - joint
    heading = (math.degrees(math.atan2(reach.real, -reach.imag)) + 100) % 360 - 100
    if elbow < 0 and heading > 120:
        heading -= 360
    return heading + elbow * math.degrees(math.acos(min(1, abs(reach) / (UPPER_ARM + FOREARM))))


def _channels(pose):
    def units(point):
        return [round(point[0] / 100, 3), round(point[1] / 100, 3)]

    channels = {
        ("Hips", "position"): units(pose.hips),
        ("Torso", "rotation"): round(-pose.lean, 1),
        ("Neck", "rotation"): round(pose.lean - pose.nod, 1),
        ("Shoulders", "y"): round(pose.shrug / 100, 3),
        ("BallTarget", "position"): units(pose.ball),
        ("BallTarget", "rotation"): round(pose.spin, 1),
        ("NearHandTarget", "scaleX"): pose.near_elbow,
    }
    for side, foot, hand, shoulder, elbow in (("Near", pose.near_foot, pose.near_hand, SHOULDERS[0], pose.near_elbow),
                                              ("Far", pose.far_foot, pose.far_hand, SHOULDERS[1], 1)):
        channels[f"{side}FootTarget", "position"] = units(foot)
        channels[f"{side}FootTarget", "rotation"] = round(foot[2], 1)
        channels[f"{side}HandTarget", "position"] = units(hand)
        channels[f"{side}HandTarget", "rotation"] = round(_fingers(pose, hand, shoulder, elbow), 1)
        channels[f"{side}Fist", "active"] = side.lower() in pose.fists
        channels[f"{side}Palm", "active"] = side.lower() not in pose.fists
    return channels


def _track(keys):
    """Drops the keys that say nothing new."""
    values = [key[1] for key in keys]
    if values.count(values[0]) == len(values):
        return [keys[0][:2]]
    return [key for i, key in enumerate(keys) if values[max(i - 1, 0):i + 2].count(key[1]) < 3]


def clip(*keys, **settings):
    """Keys are (seconds, pose) and optionally the ease that arrives there."""
    frames = [(round(time, 3), _channels(pose), ease) for time, pose, *ease in keys]
    tracks = [{"target": target, "property": name,
               "keys": _track([[time, channels[target, name], *ease] for time, channels, ease in frames])}
              for target, name in frames[0][1]]
    return {"length": frames[-1][0], **settings, "tracks": tracks}


def sampled(seconds, pose_at, samples=16, **settings):
    """A clip from a function of the phase, 0 to 1."""
    return clip(*((seconds * i / samples, pose_at(i / samples)) for i in range(samples + 1)), **settings)


def cycle(seconds, pose_at, samples=16, **settings):
    return sampled(seconds, pose_at, samples, loop=True, **settings)


def without_ball(state):
    """Leaves the ball's target where it rests, before the chest, ready for a catch."""
    return {**state, "tracks": [track for track in state["tracks"] if track["target"] != "BallTarget"]}
