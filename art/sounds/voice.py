"""The spoken praise. The synthesiser reads in a monotone, so each line is given a cheerful lilt."""

import math
from array import array
from bisect import bisect
from functools import partial
from operator import mul
from typing import NamedTuple

from kit.assets import run_tool

from .sound import RATE, Sound, raw_format, samples_in
from .synth import traced

VOICE = "(voice_cmu_us_slt_arctic_hts)"
VOICE_RATE = 32000
UNHURRIED = """(set! hts_engine_params (cons '("-r" 0.74) hts_engine_params))"""
TRIM_START = ("silence", 1, 0.005, "-62d", "fade", 0.008)
YOUNGER = ("gain", -9, "speed", 1.12, "rate", RATE, "highpass", 110, "treble", 3)

PERIODS = range(RATE // 260, RATE // 140, 2)
UNVOICED_PERIOD = samples_in(0.004)
VOICED_LIKENESS = 0.6

# The words, and their pitch in hertz from the first vowel to the last.
LINES = {
    "awesome": ("Awesome!", (250, 315, 325, 255, 220, 205)),
    "fabuslous": ("Fabulous!", (270, 330, 305, 255, 225, 205)),
    "fantastic": ("Fantastic!", (240, 245, 240, 305, 330, 290, 215)),
    "have_so_much_funn": ("This is so much fun!", (240, 245, 305, 320, 265, 255, 320, 260, 205)),
    "impressive": ("Impressive!", (230, 235, 295, 330, 240, 205)),
    "nicework": ("Nice work!", (235, 290, 300, 255, 315, 215)),
    "perfect-04": ("Perfect!", (285, 335, 310, 240, 210)),
    "thank_kindly": ("Thank you kindly!", (275, 300, 260, 245, 310, 290, 225, 210)),
    "woderful": ("Wonderful!", (235, 315, 330, 270, 230, 205)),
    "yummy": ("Yummy!", (215, 275, 330, 300, 245, 240)),
    "tasty": ("Tasty!", (270, 325, 320, 245, 225)),
    "my_favorite-02": ("My favorite!", (235, 250, 245, 315, 325, 250, 210)),
}


class Pulse(NamedTuple):
    """One beat of the vocal cords, or a slice of breath between such beats."""

    at: int
    period: int
    voiced: bool


def read_aloud(words):
    options = ("-eval", VOICE, "-eval", UNHURRIED, "-otype", "raw", "-F", VOICE_RATE)
    speech = run_tool("text2wave", *options, stdin=words.encode())
    source = ("-t", "s16", "-r", VOICE_RATE, "-c", 1, "-")
    effects = (*TRIM_START, "reverse", *TRIM_START, "reverse", *YOUNGER, "pad", 0.02, 0.04)
    return array("f", run_tool("sox", "-R", *source, *raw_format(), "-", *effects, stdin=speech))


def likeness(signal, at, period):
    """How nearly the signal repeats itself after `period` samples: 1 is exactly."""
    first, second = (signal[start : start + PERIODS.stop : 3] for start in (at, at + period))
    return sum(map(mul, first, second)) / (math.hypot(*first) * math.hypot(*second) or 1)


def pulses_of(signal):
    at = PERIODS.stop
    while at < len(signal) - 2 * PERIODS.stop:
        best, period = max((likeness(signal, at, period), period) for period in PERIODS)
        if best > VOICED_LIKENESS:
            yield Pulse(at, period, True)
            at = max(range(at + period * 4 // 5, at + period * 6 // 5), key=signal.__getitem__)
        else:
            yield Pulse(at, UNVOICED_PERIOD, False)
            at += UNVOICED_PERIOD


def with_lilt(signal, pitches):
    """The same pulses laid closer together or further apart, which changes only the pitch."""
    pulses = list(pulses_of(signal))
    voiced = [pulse for pulse in pulses if pulse.voiced]
    wanted = dict(zip(voiced, traced(pitches, len(voiced))))
    sung, at = [0] * len(signal), pulses[0].at
    while at < pulses[-1].at:
        pulse = pulses[bisect(pulses, at, key=lambda pulse: pulse.at) - 1]
        source = pulse.at if pulse.voiced else at
        step = round(RATE / wanted[pulse]) if pulse.voiced else pulse.period
        reach = min(pulse.period, round(1.3 * step))
        for i in range(-reach, reach):
            sung[at + i] += signal[source + i] * math.cos(math.pi / 2 * i / reach) ** 2
        at += step
    return sung


def spoken(words, pitches):
    return with_lilt(read_aloud(words), pitches)


def assets():
    for name, (words, pitches) in LINES.items():
        yield Sound(f"{name}.mp3", partial(spoken, words, pitches), -14)
