"""Writes notes as a MIDI file and has fluidsynth play them."""

import struct
import subprocess
import tempfile
from pathlib import Path

import dsp

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key(name):
    """The MIDI number of a note such as "C4" (60), "Bb3" or "F#5"."""
    return SEMITONES[name[0]] + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


class Score:
    """Notes on channels, timed in beats."""

    def __init__(self, beats_per_minute):
        self.beats_per_minute = beats_per_minute
        self.events = []

    def instrument(self, channel, program, volume=100, pan=64, reverb=30):
        self.events.append((0, bytes([PROGRAM | channel, program])))
        for control, value in ((VOLUME, volume), (PAN, pan), (REVERB, reverb)):
            self.events.append((0, bytes([CONTROL | channel, control, value])))

    def note(self, channel, beat, beats, number, velocity):
        self.events.append((round(beat * TICKS_PER_BEAT), bytes([NOTE_ON | channel, number, velocity])))
        self.events.append((round((beat + beats) * TICKS_PER_BEAT), bytes([NOTE_OFF | channel, number, 0])))

    def to_bytes(self, tail_beats=4):
        track = b"\x00\xff\x51\x03" + (60_000_000 // self.beats_per_minute).to_bytes(3, "big")
        now = 0
        for tick, message in sorted(self.events, key=lambda event: event[0]):
            track += variable_length(tick - now) + message
            now = tick
        track += variable_length(tail_beats * TICKS_PER_BEAT) + b"\xff\x2f\x00"
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track

    def render(self):
        """The score as a stereo signal."""
        with tempfile.TemporaryDirectory() as folder:
            source, wav = Path(folder) / "score.mid", Path(folder) / "score.wav"
            source.write_bytes(self.to_bytes())
            options = ["-niq", "-o", "synth.dynamic-sample-loading=1", "-O", "s32", "-r", str(dsp.RATE), "-F", wav]
            subprocess.run(["fluidsynth", *options, SOUNDFONT, source], check=True, capture_output=True)
            return dsp.read_wav(wav)
