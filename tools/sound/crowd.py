"""The stands, built one spectator at a time."""

import numpy as np
from scipy import signal

import speech
from dsp import bandpass, burst, curve, fade, hall, lowpass, mix, noise, phase, resonate, unit, wander, wrap

# The (hertz, level) formants of a man's vowels.
AH = ((760, 1), (1220, 0.7), (2600, 0.25), (3500, 0.1))
EH = ((600, 1), (1800, 0.7), (2550, 0.35), (3500, 0.1))
OH = ((520, 1), (880, 0.6), (2500, 0.08))
OO = ((320, 1), (720, 0.35), (2400, 0.02))

CHATTER = (
    "I told you these were good seats, you can see the whole floor from up here",
    "come on now, get back on defence and keep your hands up",
    "did you see that move in the last round, nobody could stay in front of her",
    "we should have left earlier, the line for the drinks goes around the corner",
    "let's go, take it to the hole, you have all the room in the world",
    "my brother played here years ago and he never made one from that far away",
)


def shout(rng, seconds, pitch, vowel, contour):
    """One throat: a rough buzz along a pitch contour, shaped into a vowel."""
    wobble = 1 + 0.025 * wander(rng, seconds, 5) + 0.012 * wander(rng, seconds, 45)
    buzz = signal.sawtooth(phase(pitch * curve(seconds, *contour) * wobble)) + 0.3 * noise(rng, seconds)
    throat = rng.uniform(0.92, 1.1) * (1.15 if pitch > 280 else 1)
    voice = sum(level * resonate(buzz, hertz * throat, 6) for hertz, level in vowel)
    return fade(unit(voice), rng.uniform(0.06, 0.2), seconds * 0.55)


def clapper(rng, seconds):
    """One pair of hands, keeping its own tempo and tiring towards the end."""
    cup, gap = rng.uniform(700, 2300), rng.uniform(0.17, 0.28)
    claps = []
    for moment in np.arange(rng.uniform(0, 0.22), seconds, gap):
        slap = burst(rng, rng.uniform(0.003, 0.007), 400, 7000)
        level = rng.uniform(0.6, 1) * (1 - 0.7 * moment / seconds)
        claps.append((moment + rng.uniform(0, 0.02), level, unit(0.3 * slap + resonate(slap, cup, 3))))
    return mix(*claps)


def clapping(rng, seconds, people):
    return unit(mix(*[(0, rng.lognormal(0, 0.5), clapper(rng, seconds * rng.uniform(0.5, 1))) for _ in range(people)]))


def finger_whistle(rng):
    seconds = rng.uniform(0.5, 0.8)
    pitch = rng.uniform(2300, 3000) * curve(seconds, (0, 0.7), (0.2, 1), (0.7, 1.03), (1, 0.75))
    return fade(np.sin(phase(pitch * (1 + 0.008 * wander(rng, seconds, 30)))), 0.06, 0.2)


def chorus(rng, people, seconds, pitches, vowels, contour):
    """Many shouts, most of them starting at once and a few joining late."""
    voices = []
    for _ in range(people):
        start = min(rng.exponential(seconds * 0.1), seconds * 0.6)
        length = (seconds - start) * rng.uniform(0.45, 1)
        voice = shout(rng, length, rng.uniform(*pitches), vowels[rng.integers(len(vowels))], contour)
        voices.append((start, rng.lognormal(0, 0.4), voice))
    return unit(mix(*voices))


def applause(rng):
    return hall(rng, clapping(rng, 2.6, 70), 1.2, 0.6)


def quick_applause(rng):
    whoops = chorus(rng, 10, 0.9, (250, 480), (OO, OH), ((0, 0.75), (0.35, 1.1), (1, 0.85)))
    return hall(rng, mix((0, 1, clapping(rng, 1.3, 50)), (0.05, 0.2, whoops)), 1.0, 0.55)


def cheer(rng):
    voices = chorus(rng, 150, 3.4, (180, 470), (AH, AH, EH, OH), ((0, 0.78), (0.15, 1.05), (0.6, 1), (1, 0.78)))
    whistles = [(start, 0.12, finger_whistle(rng)) for start in (0.5, 1.1, 1.8)]
    return hall(rng, mix((0, 1, voices), (0.25, 0.6, clapping(rng, 3.3, 60)), *whistles), 1.5, 0.8)


def boo(rng):
    voices = chorus(rng, 80, 1.9, (105, 230), (OO, OO, OH), ((0, 0.92), (0.2, 1.04), (1, 0.8)))
    return hall(rng, lowpass(voices, 2800), 1.3, 0.7)


def murmur(rng, seconds=12):
    """A loop of a full house talking among itself."""
    talk = [
        speech.say(text, speech.Delivery(pitch * rng.uniform(0.85, 1.25), 24, rng.uniform(0.9, 1.2)), voice)
        for text in CHATTER
        for voice, pitch in (("awb", 135), ("rms", 115), ("slt", 205))
    ]
    layers = []
    for start in np.linspace(0, seconds, 220, endpoint=False):
        sentence = unit(talk[rng.integers(len(talk))])
        resized = np.interp(np.arange(0, len(sentence), rng.uniform(0.9, 1.15)), np.arange(len(sentence)), sentence)
        layers.append((start, rng.lognormal(0, 0.3), resized))
    for start in rng.uniform(0, seconds, 9):
        call = shout(rng, rng.uniform(0.5, 1), rng.uniform(220, 420), EH, ((0, 0.85), (0.3, 1.05), (1, 0.8)))
        layers.append((start, 1.2, call))
    layers += [(start, 1.6, clapper(rng, 2)) for start in rng.uniform(0, seconds, 6)]
    return wrap(hall(rng, bandpass(mix(*layers), 380, 5500), 1.8, 1.3), seconds)
