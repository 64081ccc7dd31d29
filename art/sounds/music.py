"""The backyard tune, and the chime that goes with it.

A bar is its chords and eight swung quavers of melody; "-" holds a note and "." is a rest.
"""

import re

from .band import (
    BASS, CELESTA, DRUMS, FLUTE, GLOCKENSPIEL, GUITAR, MARIMBA, PIZZICATO, STEEL_DRUM, Note, key_of,
    played,
)
from .sound import Sound, samples_in
from .synth import looped, shaped

BEAT = 0.48
SWING = 0.6
QUAVERS = 8

OPENING = (
    ("C", "E5 G5 . E5 C5 - G4 C5"),
    ("Am", "E5 - A5 G5 E5 - . ."),
    ("F", "F5 A5 . F5 C5 - A4 C5"),
    ("G", "D5 - G5 F5 D5 - . ."),
    ("C", "E5 G5 . E5 C6 - B5 G5"),
    ("F", "A5 - F5 A5 C6 - A5 -"),
)
QUESTION = (
    ("Dm", "F5 E5 D5 F5 A5 - G5 F5"),
    ("G", "D5 - B4 - G4 A4 B4 D5"),
)
ANSWER = (
    ("Dm G7", "F5 A5 F5 D5 G5 - B4 D5"),
    ("C", "C5 - E5 G5 C6 - . ."),
)
BRIDGE = (
    ("F", "A5 - - G5 A5 - C6 -"),
    ("G", "B5 - - A5 G5 - D5 -"),
    ("Em", "G5 - - F#5 G5 - B5 -"),
    ("Am", "A5 - - G5 E5 - C5 -"),
    ("Dm", "D5 F5 A5 . A5 . G5 F5"),
    ("C", "E5 G5 C6 . C6 . B5 A5"),
    ("D7", "F#5 - A5 - D5 E5 F#5 A5"),
    ("G7", "G5 . G5 . F5 E5 D5 B4"),
)
TURNAROUND = (
    ANSWER[0],
    ("C G7", "C5 - E5 C5 G4 A4 B4 D5"),
)

# Each verse: its bars, who plays the melody (instrument, transposition, velocity), and whether
# plucked strings join in.
VERSES = (
    (OPENING + QUESTION, ((MARIMBA, 0, 120),), False),
    (OPENING + ANSWER, ((FLUTE, 0, 72), (MARIMBA, -12, 72)), True),
    (BRIDGE, ((STEEL_DRUM, -12, 96), (CELESTA, 0, 60)), False),
    (OPENING + TURNAROUND, ((MARIMBA, 0, 118), (GLOCKENSPIEL, 0, 64)), True),
)

# The bass's root and fifth, then the guitar's four strings.
CHORDS = {
    "C": "C3 G2 G3 C4 E4 G4",
    "Dm": "D3 A2 A3 D4 F4 A4",
    "D7": "D3 A2 A3 C4 D4 F#4",
    "Em": "E2 B2 G3 B3 E4 G4",
    "F": "F2 C3 A3 C4 F4 A4",
    "G": "G2 D3 G3 B3 D4 G4",
    "G7": "G2 D3 G3 B3 D4 F4",
    "Am": "A2 E2 A3 C4 E4 A4",
}
STRUM_VELOCITIES = {2: 53, 3: 37, 6: 53, 7: 39}
STRUM_SPREAD = 0.008

KICK, SIDE_STICK, MARACAS, HIGH_BLOCK, LOW_BLOCK = 36, 37, 70, 76, 77
# A digit is a stroke on that quaver, and how hard it is.
GROOVE = {KICK: "6...5...", SIDE_STICK: "..5...5.", MARACAS: "43534353"}
FILL = GROOVE | {HIGH_BLOCK: "....55..", LOW_BLOCK: "......55"}

CHIME = "G5 C6 E6 G6 C7"
CHIME_STEP, CHIME_SECONDS = 0.055, 1.3


def time_of(quaver):
    beat, offbeat = divmod(quaver, 2)
    return (beat + SWING * offbeat) * BEAT


def note(instrument, quaver, quavers, key, velocity, delay=0):
    """Held for most of its written length, so that the tune bounces."""
    start = time_of(quaver)
    length = 0.85 * (time_of(quaver + quavers) - start)
    return Note(instrument, start + delay, length, key, velocity)


def melody(first, line, leads):
    for written in re.finditer(r"([A-G]#?\d)((?: -)*)", line):
        quaver = first + line.count(" ", 0, written.start())
        for instrument, shift, velocity in leads:
            key, quavers = key_of(written[1]) + shift, 1 + written[2].count("-")
            yield note(instrument, quaver, quavers, key, velocity - 8 * (quaver % 2))


def accompaniment(first, chords, plucked):
    for i in range(QUAVERS):
        root, fifth, *strings = map(key_of, CHORDS[chords[i * len(chords) // QUAVERS]].split())
        if i % 4 == 0:
            yield note(BASS, first + i, 2, fifth if i and len(chords) == 1 else root, 86)
        if i in STRUM_VELOCITIES:
            for n, key in enumerate(strings[::-1] if i % 2 else strings):
                yield note(GUITAR, first + i, 1, key, STRUM_VELOCITIES[i], n * STRUM_SPREAD)
        if plucked and i % 2 == 0:
            yield note(PIZZICATO, first + i, 1, strings[(1, 2, 3, 2)[i // 2]], 52)


def percussion(first, pattern):
    for drum, strokes in pattern.items():
        for i, stroke in enumerate(strokes):
            if stroke.isdigit():
                yield note(DRUMS, first + i, 1, drum, 12 * int(stroke))


def tune():
    notes, first = [], 0
    for bars, leads, plucked in VERSES:
        for number, (chords, line) in enumerate(bars, 1):
            notes += melody(first, line, leads)
            notes += accompaniment(first, chords.split(), plucked)
            notes += percussion(first, GROOVE if number % 4 else FILL)
            first += QUAVERS
    return looped(played(notes), time_of(first), channels=2)


def chime():
    """A quick climb up the tune's home chord."""
    notes = (
        Note(instrument, i * CHIME_STEP, 0.6, key_of(name) + shift, 70 + 5 * i)
        for i, name in enumerate(CHIME.split())
        for instrument, shift in ((CELESTA, 0), (GLOCKENSPIEL, -12))
    )
    return shaped(played(notes)[: 2 * samples_in(CHIME_SECONDS)], 1, 1, 0.5, 0)


def assets():
    yield Sound("carnival fair food.mp3", tune, -21, channels=2)
    yield Sound("particle.mp3", chime, -20, channels=2)
