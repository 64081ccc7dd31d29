"""Plays written notes on General MIDI instruments. Times and lengths are in seconds."""

import struct
import tempfile
from array import array
from pathlib import Path
from typing import NamedTuple

from kit.assets import run_tool

from .sound import RATE

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RING_OUT = 2
# At MIDI's default tempo a beat lasts half a second.
TICKS_PER_BEAT, TICKS_PER_SECOND = 500, 1000
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
PAN, REVERB = 10, 91
END_OF_TRACK = b"\xff\x2f\x00"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Instrument(NamedTuple):
    channel: int
    program: int
    pan: int = 64
    reverb: int = 40


class Note(NamedTuple):
    instrument: Instrument
    start: float
    length: float
    key: int
    velocity: int


MARIMBA = Instrument(0, 12, pan=58)
FLUTE = Instrument(1, 73, pan=70)
STEEL_DRUM = Instrument(2, 114, pan=60)
GLOCKENSPIEL = Instrument(3, 9, pan=80, reverb=70)
CELESTA = Instrument(4, 8, reverb=70)
GUITAR = Instrument(5, 24, pan=40)
PIZZICATO = Instrument(6, 45, pan=88)
BASS = Instrument(7, 32, reverb=5)
DRUMS = Instrument(9, 0, reverb=20)


def key_of(name):
    """The MIDI key of a note such as C4 or F#5."""
    return SEMITONES[name[0]] + name.count("#") + 12 * (int(name[-1]) + 1)


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _events(notes):
    for channel, program, pan, reverb in sorted({note.instrument for note in notes}):
        yield 0, bytes((PROGRAM | channel, program))
        yield 0, bytes((CONTROL | channel, PAN, pan))
        yield 0, bytes((CONTROL | channel, REVERB, reverb))
    for instrument, start, length, key, velocity in notes:
        yield start, bytes((NOTE_ON | instrument.channel, key, velocity))
        yield start + length, bytes((NOTE_OFF | instrument.channel, key, 0))
    yield max(note.start + note.length for note in notes) + RING_OUT, END_OF_TRACK


def _midi_file(notes):
    track, now = b"", 0
    for time, message in sorted(_events(notes), key=lambda event: event[0]):
        tick = round(time * TICKS_PER_SECOND)
        track, now = track + _variable_length(tick - now) + message, tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def played(notes):
    """The notes as a stereo signal."""
    if not SOUND_FONT.exists():
        raise RuntimeError(f"{SOUND_FONT.name} is not installed (package timgm6mb-soundfont)")
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder, "score.mid"), Path(folder, "recording.raw")
        score.write_bytes(_midi_file(list(notes)))
        output = ("-r", RATE, "-T", "raw", "-O", "float", "-F", recording)
        run_tool("fluidsynth", "-niq", "--chorus=0", *output, SOUND_FONT, score)
        return array("f", recording.read_bytes())
