"""The menu theme, "Warm-up": a swung funk groove in D minor that loops after 24 bars."""

import numpy as np

import dsp
from midi import DRUM_CHANNEL, Score, key

TEMPO = 100
SWING = 0.035  # beats by which every second sixteenth is late
LOUDNESS = -10

BASS, KEYS, GUITAR, HORNS, ORGAN, VIBES = range(6)
# channel: program, volume, pan, reverb
BAND = {
    BASS: (33, 112, 64, 0),
    KEYS: (4, 84, 46, 40),
    GUITAR: (28, 108, 94, 20),
    HORNS: (61, 98, 70, 50),
    ORGAN: (17, 66, 34, 45),
    VIBES: (11, 127, 74, 55),
    DRUM_CHANNEL: (0, 112, 64, 18),
}

# name: root, voicing
CHORDS = {
    "Dm9": ("D2", "F3 A3 C4 E4"),
    "G13": ("G1", "F3 A3 B3 E4"),
    "Gm9": ("G1", "F3 A3 Bb3 D4"),
    "Bbmaj7": ("Bb1", "F3 A3 D4 F4"),
    "Am7": ("A1", "G3 A3 C4 E4"),
    "A7": ("A1", "G3 C#4 F4"),
}
VERSE = "Dm9 G13 Dm9 G13 Dm9 G13 Bbmaj7 A7".split()
BRIDGE = "Bbmaj7 Am7 Gm9 Dm9 Bbmaj7 Am7 Gm9 A7".split()

# A bar is 16 steps. "X" is an accent, "x" a plain stroke, "-" a ghost note.
STROKES = {"X": 116, "x": 84, "-": 44}
KICK, SNARE, CLAP, HAT, OPEN_HAT, LOW_TOM, HIGH_TOM, CRASH, TAMBOURINE = 36, 38, 39, 42, 46, 45, 48, 49, 54
GROOVE = {KICK: "X..x...x..X..x..", SNARE: "....X....-..X..-", CLAP: "....x.......x...", HAT: "x.x-x.x-x.x-x...",
          OPEN_HAT: "..............-."}
FILL = {KICK: "X..x...xX.......", SNARE: "....X....-xx..xX", HAT: "x.x-x.x-x.......", HIGH_TOM: "............X...",
        LOW_TOM: ".............X.."}
SHAKE = {TAMBOURINE: "-.-.x.-.-.-.x.--"}
GUITAR_STRUM = "..x-..x..-x..-x-"
# step, length in steps, semitones above the root
BASS_LINES = (((0, 2.5, 0), (3, 1, 0), (6, 1, 12), (7, 2, 7), (10, 2, 0), (13, 1, 7), (14, 1.5, 12)),
              ((0, 2.5, 0), (3, 2, 12), (7, 1, 7), (8, 1, 12), (10, 2, 0), (13, 1, 0), (14, 1.5, 7)))
KEY_STABS = ((0, 2.5), (6, 1.2), (10, 4))

# One text a bar, of step:length:note.
HOOK = ("0:2:D5 3:1:D5 4:1:C5 6:2:A4 10:1:C5 11:3:D5", "2:1:F5 4:2:E5 7:1:D5 8:4:B4 14:1:A4 15:1:C5",
        "0:2:D5 3:1:D5 4:1:C5 6:2:A4 10:1:G4 11:3:A4", "2:1:F4 3:1:G4 6:3:D4",
        "0:2:D5 3:1:D5 4:1:C5 6:2:A4 10:1:C5 11:3:D5", "2:1:F5 4:2:G5 7:1:F5 8:4:D5 14:1:C5 15:1:D5",
        "0:3:F5 3:3:D5 6:4:A4 12:1:Bb4 14:1:D5", "0:2:E5 3:2:C#5 6:4:A4")
ANSWERS = ("", "10:1:A4 11:1:B4 14:2:D5", "", "8:1:F5 10:1:E5 11:1:D5 14:2:B4",
           "", "10:1:A4 11:1:B4 14:2:D5", "0:6:F5 8:2:D5 11:3:A4", "0:4:C#5 6:4:E5")
BRIDGE_TUNE = ("0:3:A5 3:3:F5 6:4:D5 12:2:F5 14:2:A5", "0:3:G5 3:3:E5 6:8:C5", "0:3:F5 3:3:D5 6:4:Bb4 12:2:D5 14:2:F5",
               "0:3:E5 3:3:F5 6:8:D5", "0:3:A5 3:3:F5 6:4:D5 12:2:F5 14:2:A5", "0:3:C6 3:3:A5 6:6:E5 14:2:G5",
               "0:3:Bb5 3:3:A5 6:4:F5 12:4:D5", "0:4:E5 4:2:G5 6:6:A5")

# chords, tune, who plays it (channel, transposition), whether the organ and tambourine join in
SECTIONS = (
    (VERSE, HOOK, ((HORNS, 0), (HORNS, -12)), False),
    (BRIDGE, BRIDGE_TUNE, ((VIBES, 0),), True),
    (VERSE, ANSWERS, ((VIBES, 0), (KEYS, 0)), False),
)


class Arranger:
    def __init__(self, rng):
        self.rng = rng
        self.score = Score(TEMPO)
        self.bar = 0
        for channel, setup in BAND.items():
            self.score.instrument(channel, *setup)

    def note(self, channel, step, steps, number, velocity):
        beat = self.bar * 4 + step / 4 + SWING * (step % 2)
        self.score.note(channel, beat, steps / 4 * 0.88, number, velocity + int(self.rng.integers(-5, 6)))

    def strokes(self, channel, number, pattern):
        for step, stroke in enumerate(pattern):
            if stroke in STROKES:
                self.note(channel, step, 0.7, number, STROKES[stroke])

    def accompany(self, chord, drums, lush):
        root, names = CHORDS[chord]
        voicing = [key(name) for name in names.split()]
        for drum, pattern in (drums | SHAKE if lush else drums).items():
            self.strokes(DRUM_CHANNEL, drum, pattern)
        for step, steps, interval in BASS_LINES[self.bar % 2]:
            self.note(BASS, step, steps, key(root) + interval, 104)
        for number in voicing:
            for step, steps in KEY_STABS:
                self.note(KEYS, step, steps, number, 80)
            if lush:
                self.note(ORGAN, 0, 17, number + 12, 70)
        for number in voicing[-2:]:
            self.strokes(GUITAR, number, GUITAR_STRUM)

    def section(self, chords, tune, leads, lush):
        self.note(DRUM_CHANNEL, 0, 8, CRASH, 72)
        for index, (chord, phrase) in enumerate(zip(chords, tune)):
            self.accompany(chord, FILL if index == len(chords) - 1 else GROOVE, lush)
            for step, steps, name in (note.split(":") for note in phrase.split()):
                for channel, shift in leads:
                    self.note(channel, int(step), int(steps), key(name) + shift, 100)
            self.bar += 1


def theme(rng):
    arranger = Arranger(rng)
    for section in SECTIONS:
        arranger.section(*section)
    played = dsp.highpass(arranger.score.render(), 38)
    bright = played + 0.5 * dsp.highpass(played, 2500, 1)
    seconds = arranger.bar * 4 * 60 / TEMPO
    return dsp.master(np.column_stack([dsp.wrap(side, seconds) for side in bright.T]), LOUDNESS)
