"""The MP3 asset. A signal is a sequence of samples at RATE; stereo ones are interleaved."""

import math
from array import array
from collections.abc import Callable
from dataclasses import dataclass
from itertools import accumulate
from pathlib import Path

from kit.assets import run_tool

RATE = 44100
PEAK = 0.7
LOUDNESS_WINDOW = 0.1
# A variable bit rate, because only then does the file say how much of it is the encoder's padding,
# which the player must skip for a loop to have no gap.
MP3_QUALITY = "-2.2"


def samples_in(seconds):
    return round(seconds * RATE)


def raw_format(channels=1):
    """How sox is told that a stream is a signal."""
    return "-t", "f32", "-r", RATE, "-c", channels


def levelled(signal, decibels, channels):
    """Scaled so that its loudest moment has this level, unless that would pass PEAK."""
    window = samples_in(LOUDNESS_WINDOW) * channels
    energy = array("d", accumulate(sample * sample for sample in signal))
    loudest = max((b - a for a, b in zip(energy, energy[window:])), default=energy[-1])
    gain = min(10 ** (decibels / 20) / math.sqrt(loudest / window), PEAK / max(map(abs, signal)))
    return array("f", (sample * gain for sample in signal))


@dataclass(frozen=True)
class Sound:
    """An MP3 file of the signal that `perform` returns, `decibels` below full scale."""

    name: str
    perform: Callable
    decibels: float
    channels: int = 1

    def fingerprint(self):
        """Performing is slow, so the package's source stands in for the signal."""
        return "".join(path.read_text() for path in sorted(Path(__file__).parent.glob("*.py")))

    def write(self, path):
        signal = levelled(self.perform(), self.decibels, self.channels)
        source = (*raw_format(self.channels), "-")
        target = ("-t", "mp3", "-C", MP3_QUALITY, path)
        run_tool("sox", "-R", *source, *target, stdin=signal.tobytes())
