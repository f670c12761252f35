#!/usr/bin/env python3
"""Makes everything in assets/audio.

Usage: tools/sound/generate.py [PATTERN ...]     for example 'effects/crowd_*' or 'voice/*'

Needs python3-numpy, python3-scipy, vorbis-tools, flite, fluidsynth and musescore-general-soundfont-small.
The results are committed, so building the game needs none of them.
"""

import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

import numpy as np

import crowd
import dsp
import foley
import jingles
import music
import speech
from jingles import CELESTA, GLOCKENSPIEL, HARP, MARIMBA, VIBRAPHONE

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
OGG_QUALITY = {"effects": 3, "ambience": 1, "voice": 1, "music": 2}

# name: loudness in dB, recipe, the recipe's arguments.
# GameSounds plays each effect at a volume of its own, so those it turns down are loud here, and the reverse.
EFFECTS = {
    "light_click": (-28, foley.switch, 1500),
    "light_click_2": (-37, foley.knock, 2100, 0.005, 0.6),
    "coin_glow": (-16, jingles.coin_glow, "F5 A5 C6", 2),
    "coin_glow_2": (-16, jingles.coin_glow, "C6 F6", 7),
    "ended_chime": (-23, jingles.run, (VIBRAPHONE, CELESTA), "C6 A5 F5", 0.16, 0.9),
    "applause": (-21, crowd.applause),
    "pop": (-24, foley.pop),
    "swoosh": (-19, foley.net),
    "tap": (-26, foley.knock, 430, 0.014, 0.5),
    "break_tackle": (-21, foley.tackle),
    "select": (-13, foley.button),
    "unselect": (-11, foley.backboard),
    "ball_dribble": (-20, foley.bounce),
    "bball_buzzer": (-11, foley.buzzer),
    "rattling_hinge": (-21, foley.rim),
    "pinball_beep": (-24, jingles.run, (MARIMBA, GLOCKENSPIEL), "C6", 0.05, 0.3),
    "chime_shimmer": (-19, jingles.run, (CELESTA, GLOCKENSPIEL), "F6 A6 G6 C7 A6 D7 C7 F7", 0.04, 0.7),
    "whistle_02": (-21, foley.whistle),
    "crowd_boo_01": (-25, crowd.boo),
    "crowd_long_cheer_01": (-20, crowd.cheer),
    "quick_applause": (-25, crowd.quick_applause),
    "air_pump": (-24, foley.air_pump),
    "dunk": (-17, foley.dunk),
    "ascend_chime_low": (-16, jingles.run, (MARIMBA, VIBRAPHONE), "F3 C4 F4 A4 C5", 0.075, 0.8),
    "ascend_chime_bright": (-21, jingles.run, (HARP, CELESTA), "F4 A4 C5 F5 A5 C6 F6", 0.06, 0.9),
    "ascend_chime_bright_2": (-15, jingles.run, (CELESTA, GLOCKENSPIEL), "C6 F6 A6 C7", 0.06, 0.6),
    "one_dribble": (-22, foley.bounce, 1.12, 0.1),
    "three_dribbles": (-21, foley.three_bounces),
    "catch_ball": (-21, foley.hands_on_ball, 1.15, 1.1),
    "sniff_02": (-27, foley.sniff),
    "gulp": (-21, foley.gulp),
    "thump_on_floor": (-24, foley.landing, 1.0),
    "thump_on_floor_2": (-22, foley.landing, 1.3),
    "whoose_tennis_hit": (-22, foley.whoosh_and_hit, 450, 1700, 260),
    "whoose_tennis_hit_2": (-24, foley.whoosh_and_hit, 650, 2300, 340),
    "whoose_tennis_racket": (-26, foley.whoosh, 0.3, 600, 2400, 0.6, 0.3),
    "slap_deeper": (-23, foley.hands_on_ball, 0.75, 0.8),
    "whoose_low": (-21, foley.whoosh, 0.45, 190, 750),
    "whoose_low_2": (-30, foley.whoosh, 0.32, 240, 980),
    "whoose_sharp_whip": (-19, foley.whip),
    "chime_2_beeps": (-22, jingles.run, (MARIMBA, VIBRAPHONE), "F5 C6", 0.09, 0.35),
    "chime_2_beeps_2": (-26, jingles.run, (CELESTA, MARIMBA), "C6 F6", 0.06, 0.3),
    "trumpet_chime_2": (-16, jingles.short_fanfare),
    "trumpet_chime_3": (-14, jingles.long_fanfare),
    "tap_2": (-25, foley.knock, 820, 0.012, 0.4),
}
AMBIENCE = {"crowd": (-14, crowd.murmur), "squeaks": (-16, foley.squeaks)}


def effect(rng, name):
    loudness, recipe, *arguments = EFFECTS[name]
    return dsp.master(dsp.trim(dsp.highpass(recipe(rng, *arguments), 35)), loudness)


def ambience(rng, name):
    loudness, recipe = AMBIENCE[name]
    return dsp.master(recipe(rng), loudness)


FOLDERS = {
    "effects": (EFFECTS, effect),
    "ambience": (AMBIENCE, ambience),
    "voice": (speech.LINES, speech.line),
    "music": (["menu"], lambda rng, _: music.theme(rng)),
}


def generate(clip):
    folder, name = clip.split("/")
    rng = np.random.default_rng(zlib.crc32(clip.encode()))  # a clip never changes because another did
    sound = FOLDERS[folder][1](rng, name)
    dsp.write_ogg(AUDIO / f"{clip}.ogg", sound, OGG_QUALITY[folder])
    return f"{clip:40} {len(sound) / dsp.RATE:5.2f} s {dsp.loudness(sound):6.1f} dB  peak {np.abs(sound).max():.2f}"


def main(patterns):
    clips = [f"{folder}/{name}" for folder, (names, _) in FOLDERS.items() for name in names]
    wanted = [clip for clip in clips if any(fnmatch(clip, pattern) for pattern in patterns)]
    with ProcessPoolExecutor(max_workers=4) as pool:
        for summary in pool.map(generate, wanted):
            print(summary)


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
