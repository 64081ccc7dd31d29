"""Building blocks of effects. A contour is a tuple of values spread evenly over a sound."""

import math
import random
from itertools import accumulate

from .sound import RATE, samples_in

ATTACK = 0.0015


def traced(contour, count):
    """The contour's value at each of `count` samples."""
    if len(contour) == 1:
        contour = contour * 2
    for i in range(count):
        step, share = divmod(i * (len(contour) - 1) / count, 1)
        start, end = contour[int(step)], contour[int(step) + 1]
        yield start + (end - start) * share


def _normalised(signal):
    peak = max(map(abs, signal))
    return [sample / peak for sample in signal]


def tone(seconds, pitches, harmonics=(1,)):
    """A note that glides along a contour of frequencies."""
    phases = accumulate(math.tau * pitch / RATE for pitch in traced(pitches, samples_in(seconds)))
    return [sum(h * math.sin(n * phase) for n, h in enumerate(harmonics, 1)) for phase in phases]


def filtered(signal, pitches, sharpness):
    """Only the band round a contour of frequencies; the sharper, the more it whistles."""
    low, band, passed = 0, 0, []
    for sample, pitch in zip(signal, traced(pitches, len(signal))):
        g = math.tan(math.pi * pitch / RATE)
        output = (band + g * (sample - low)) / (1 + g * (g + 1 / sharpness))
        low, band = low + 2 * g * output, 2 * output - band
        passed.append(output)
    return _normalised(passed)


def hiss(seconds, pitches, sharpness=1, seed=0):
    """Noise round a contour of frequencies, filtered twice so that its top is soft."""
    chance = random.Random(seed)
    noise = [chance.uniform(-1, 1) for _ in range(samples_in(seconds))]
    return filtered(filtered(noise, pitches, sharpness), pitches, 0.7)


def shaped(signal, *volumes):
    """With its volume following a contour."""
    return [sample * volume for sample, volume in zip(signal, traced(volumes, len(signal)))]


def struck(signal):
    """Starting at once and dying away to nothing."""
    count, attack = len(signal), samples_in(ATTACK)
    return [
        sample * min(1, i / attack) * math.exp(-4 * i / count) * (1 - i / count)
        for i, sample in enumerate(signal)
    ]


def mixed(*parts):
    """The sum of parts, each (start in seconds, volume, signal)."""
    total = [0] * max(samples_in(start) + len(signal) for start, _, signal in parts)
    for start, volume, signal in parts:
        for i, sample in enumerate(signal, samples_in(start)):
            total[i] += volume * sample
    return total


def looped(signal, seconds, channels=1):
    """Cut to length, with what rings on past the end laid over the beginning."""
    count = samples_in(seconds) * channels
    loop = signal[:count]
    for i, sample in enumerate(signal[count:]):
        loop[i % count] += sample
    return loop


def knock(seconds, pitch, overtones=(2.4, 4.1)):
    """Something hard being hit; its overtones fade first."""
    modes = enumerate((1, *overtones), 1)
    return mixed(*((0, 1 / n, struck(tone(seconds / n, (pitch * ratio,)))) for n, ratio in modes))


def bubble(seconds, pitch, rise=2):
    """A drop or a bubble, whose note climbs as it dies away."""
    return struck(tone(seconds, (pitch, pitch * rise), (1, 0.12)))


def tick(seconds, pitch):
    """A dry click or crack."""
    return struck(hiss(seconds, (pitch,), 2, seed=round(pitch)))


def patter(seconds, count, grain, lengths, pitches, seed=0):
    """Many of `grain(length, pitch)` at random moments, each within the two ranges."""
    chance = random.Random(seed)
    grains = [
        (
            seconds * (i + chance.random()) / count,
            chance.uniform(0.5, 1) ** 2,
            grain(chance.uniform(*lengths), chance.uniform(*pitches)),
        )
        for i in range(count)
    ]
    return _normalised(mixed(*grains))
