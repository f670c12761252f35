"""Signal building blocks shared by the sound generators. A signal is a float array at RATE."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

RATE = 44100
PEAK_CEILING = 0.89  # leaves room for the encoder's overshoot
LOUDNESS_WINDOW = 0.2  # seconds; about as long as the ear sums a short sound


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *points):
    """A line through (share of the duration, value) points."""
    shares, values = zip(*points)
    return np.interp(np.linspace(0, 1, samples(seconds)), shares, values)


def decay(seconds, time_constant, attack=0.0005):
    t = timeline(seconds)
    return (1 - np.exp(-t / attack)) * np.exp(-t / time_constant)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def unit(sound):
    return sound / np.abs(sound).max()


def lowpass(sound, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, "lowpass", fs=RATE, output="sos"), sound, axis=0)


def highpass(sound, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, "highpass", fs=RATE, output="sos"), sound, axis=0)


def bandpass(sound, low, high):
    return highpass(lowpass(sound, high), low)


def resonate(sound, hertz, quality):
    return signal.lfilter(*signal.iirpeak(hertz, quality, fs=RATE), sound)


def sweep_filter(sound, centres, octaves):
    """A band-pass whose centre follows `centres` (one value a sample), `octaves` wide."""
    hertz, times, bins = signal.stft(sound, RATE, nperseg=512, noverlap=448)
    centre = np.interp(times * RATE, np.arange(len(centres)), centres)
    distance = np.log2(np.maximum(hertz, 20)[:, None] / centre) / octaves
    return signal.istft(bins / (1 + 4 * distance**2) ** 1.5, RATE, nperseg=512, noverlap=448)[1][: len(sound)]


def noise(rng, seconds):
    return rng.standard_normal(samples(seconds))


def wander(rng, seconds, hertz):
    """A smooth random curve of about unit size that changes `hertz` times a second."""
    knots = rng.standard_normal(int(seconds * hertz) + 4)
    return ndimage.map_coordinates(knots, [timeline(seconds) * hertz + 1], order=3)


def burst(rng, time_constant, low, high):
    """The noisy first instant of an impact."""
    seconds = time_constant * 9
    return unit(bandpass(noise(rng, seconds), low, high) * decay(seconds, time_constant, 0.0002))


def thump(start_hertz, end_hertz, time_constant):
    """The body of an impact: a low tone that falls as it dies."""
    seconds = time_constant * 9
    pitch = end_hertz + (start_hertz - end_hertz) * np.exp(-timeline(seconds) / (time_constant * 0.5))
    return unit(np.sin(phase(pitch)) * decay(seconds, time_constant, 0.001))


def ring(*modes):
    """A struck object, from its (hertz, level, decay time) modes."""
    seconds = 8 * max(time_constant for _, _, time_constant in modes)
    t = timeline(seconds)
    return unit(sum(level * np.sin(2 * np.pi * hertz * t) * decay(seconds, fall) for hertz, level, fall in modes))


def mix(*layers):
    """Sums (start in seconds, level, signal) layers."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[samples(start) : samples(start) + len(sound)] += level * sound
    return total


def hall(rng, sound, seconds, wet):
    """Adds a room whose echo dies in `seconds`, the treble sooner than the rest."""
    body = bandpass(noise(rng, seconds), 180, 2200) * decay(seconds, seconds / 6.9, 0.012)
    air = bandpass(noise(rng, seconds), 2200, 7500) * decay(seconds, seconds / 12, 0.008)
    response = body + 0.6 * air
    return mix((0, 1, sound), (0.014, wet, signal.fftconvolve(sound, response / np.linalg.norm(response))))


def saturate(sound, drive):
    return np.tanh(unit(sound) * drive)


def compress(sound, most_db):
    """Lifts the quiet stretches towards the loud ones, by no more than `most_db`."""
    level = unit(np.sqrt(ndimage.gaussian_filter1d(sound**2, samples(0.015))))
    return sound / np.sqrt(np.maximum(level, 10 ** (-most_db / 10)))


def wrap(sound, seconds):
    """Folds whatever lies beyond `seconds` back onto the start, which makes a seamless loop."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def fade(sound, rise, fall):
    t = np.arange(len(sound)) / RATE
    ramp = np.clip(t / rise, 0, 1) * np.clip(t[::-1] / fall, 0, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def trim(sound, floor_db=-50):
    """Cuts the silence off both ends and fades the new edges."""
    audible = np.flatnonzero(np.abs(unit(sound)) > 10 ** (floor_db / 20))
    kept = sound[audible[0] : audible[-1] + 1]
    return fade(np.pad(kept, (samples(0.002), samples(0.02))), 0.002, min(0.25, 0.02 + 0.15 * len(kept) / RATE))


def loudness(sound):
    """The level, in dB, of the loudest moment, weighted roughly as the ear weighs it."""
    mono = sound if sound.ndim == 1 else sound.mean(axis=1)
    weighted = highpass(mono, 90) + 0.58 * highpass(mono, 1500, 1)
    power = ndimage.uniform_filter1d(weighted**2, samples(LOUDNESS_WINDOW), mode="constant")
    return 10 * np.log10(power.max())


def limit(sound):
    """Turns peaks down to the ceiling with a gain smooth enough not to be heard."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    span = samples(0.004)
    gain = PEAK_CEILING / np.maximum(ndimage.maximum_filter1d(peaks, 2 * span, mode="wrap"), PEAK_CEILING)
    return (sound.T * ndimage.uniform_filter1d(gain, span, mode="wrap")).T


def master(sound, decibels):
    """Brings a sound to a loudness. Limiting takes a little of it away, hence the second pass."""
    for _ in range(2):
        sound = limit(sound * 10 ** ((decibels - loudness(sound)) / 20))
    return sound


def read_wav(path):
    rate, data = wavfile.read(path)
    return signal.resample_poly(data / np.iinfo(data.dtype).max, RATE, rate)


def write_ogg(path, sound, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "sound.wav"
        wavfile.write(wav, RATE, np.round(sound * 32767).astype(np.int16))
        subprocess.run(["oggenc", "--quiet", "--serial=1", f"--quality={quality}", f"--output={path}", wav], check=True)
