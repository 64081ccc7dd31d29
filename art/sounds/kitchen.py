"""The sounds of cooking and eating.

Every loop lies on a quiet, unbroken bed of sound, so that it is heard from its first instant.
"""

from functools import partial

from .sound import Sound
from .synth import bubble, filtered, hiss, knock, looped, mixed, patter, shaped, struck, tick, tone

BED_OVERLAP = 0.05


def loop_of(seconds, *parts, bed):
    """Parts as for `mixed`, repeating over a bed of (volume, pitch)."""
    volume, pitch = bed
    steady = (1,) * round(seconds / BED_OVERLAP)
    murmur = shaped(hiss(seconds + BED_OVERLAP, (pitch,), seed=9), 0, *steady, 0)
    return looped(mixed((0, volume, murmur), *parts), seconds)


def shaker(beat, pitch, grains):
    """Four strokes down and up; at each the grains are thrown against the end of the jar."""
    strokes = []
    for i in range(8):
        volume, centre = (0.55, pitch * 0.8) if i % 2 else (1, pitch)
        rattle = patter(beat, grains, tick, (0.004, 0.012), (centre * 0.7, centre * 1.3), seed=i)
        rush = mixed((0, 1, rattle), (0, 0.5, hiss(beat, (centre,), seed=i)))
        strokes.append((i * beat, volume, shaped(rush, 0.15, 1, 0.6, 0.3, 0.12, 0.05, 0)))
    return loop_of(8 * beat, *strokes, bed=(0.1, pitch))


def squeezed_sauce():
    """A thick stream that burbles and splutters."""
    splutter = filtered(tone(0.4, (52, 74, 60, 41), (1,) * 30), (600, 1200, 800), 4)
    squirt = shaped(splutter, 0, 1, 0.7, 0.8, 0)
    return loop_of(
        1.6,
        (0, 0.8, patter(1.6, 44, bubble, (0.04, 0.09), (220, 620))),
        (0, 0.25, patter(1.6, 70, tick, (0.005, 0.015), (1400, 3200))),
        (0.05, 0.9, squirt),
        (0.9, 0.6, squirt),
        bed=(0.2, 1100),
    )


def slicing():
    """The blade slides through and meets the board, four times."""
    cuts = []
    for i, pitch in enumerate((250, 275, 240, 265)):
        slide = shaped(hiss(0.19, (2200, 3400, 4600), 2, seed=i), 0.3, 0.7, 1, 0.8, 0)
        chop = mixed((0, 1, knock(0.13, pitch, (2.1, 3.4, 5.2))), (0, 0.7, tick(0.03, pitch * 6)))
        cuts += [(0.4 * i, 0.5, slide), (0.4 * i + 0.17, 0.7, chop)]
    return loop_of(1.6, *cuts, bed=(0.06, 2400))


def gulp(pitch):
    """The throat closes with a low thud and opens with a rising glug."""
    thud = struck(tone(0.1, (pitch * 1.5, pitch * 0.7), (1, 0.5, 0.2)))
    glug = shaped(tone(0.15, (pitch, pitch * 1.4, pitch * 2.7), (1, 0.4, 0.15)), 0, 1, 0.7, 0.3, 0)
    return mixed((0, 0.2, tick(0.015, 1300)), (0, 0.8, thud), (0.08, 0.8, glug))


def gulping():
    gulps = ((0.5 * i, 1, gulp(pitch)) for i, pitch in enumerate((215, 240, 200)))
    fizz = patter(1.5, 36, bubble, (0.02, 0.05), (700, 1700))
    return loop_of(1.5, *gulps, (0, 0.12, fizz), bed=(0.09, 1300))


def grating():
    """Cheese bumps over the teeth of a tin grater: down firmly, then lightly back."""

    def stroke(seconds, teeth, pitch):
        bumps = patter(seconds, teeth, tick, (0.02, 0.035), (pitch * 0.8, pitch * 1.4))
        rasp = mixed((0, 1, bumps), (0, 0.5, filtered(bumps, (pitch * 0.6,), 18)))
        return shaped(rasp, 0, 0.9, 1, 0.9, 0.6, 0)

    return mixed((0, 1, stroke(0.55, 30, 2300)), (0.6, 0.6, stroke(0.4, 20, 2800)))


def rubbing():
    """To and fro, with a faint wet squeak."""
    forth = shaped(hiss(0.32, (800, 1500, 1200), 1.5), 0, 0.8, 1, 0.5, 0)
    back = shaped(hiss(0.32, (1400, 1000, 700), 1.5, seed=1), 0, 0.8, 1, 0.5, 0)
    squeak = shaped(tone(0.12, (900, 1250, 1150), (1, 0.3)), 0, 1, 0)
    return mixed((0, 1, forth), (0.12, 0.1, squeak), (0.34, 0.8, back))


def squelch():
    """A spoon goes round through something wet."""
    slop = hiss(0.85, (450, 1300, 600, 1600, 500), 5)
    wet = mixed(
        (0, 0.7, slop),
        (0, 0.9, patter(0.8, 26, bubble, (0.03, 0.08), (280, 900), seed=3)),
        (0, 0.3, patter(0.8, 60, tick, (0.004, 0.012), (1800, 4200))),
    )
    return shaped(wet, 0, 1, 0.9, 0.35, 0.9, 0.8, 0.3, 0)


def crunch():
    """One crisp bite and two smaller chews."""

    def bite(seconds, pitch):
        cracks = patter(seconds, 45, tick, (0.004, 0.02), (pitch * 0.35, pitch * 1.6), seed=pitch)
        jaw = struck(tone(0.08, (190, 110)))
        return mixed((0, 1, shaped(cracks, 0.9, 1, 0.6, 0.3, 0)), (0, 0.3, jaw))

    chews = (0.26, 0.5, bite(0.13, 1900)), (0.46, 0.3, bite(0.12, 1500))
    return mixed((0, 1, bite(0.2, 3000)), *chews)


def assets():
    yield Sound("add_powder.mp3", partial(shaker, 0.14, 5600, 70), -22)
    yield Sound("put_sugar.mp3", partial(shaker, 0.1875, 2900, 22), -22)
    yield Sound("pour_sugar.mp3", partial(shaker, 0.125, 4100, 40), -22)
    yield Sound("drag.mp3", squeezed_sauce, -20)
    yield Sound("knife_cut.mp3", slicing, -20)
    yield Sound("drinkGlass.mp3", gulping, -16)
    yield Sound("buter.mp3", grating, -21)
    yield Sound("scrubber.mp3", rubbing, -21)
    yield Sound("mixingSpoon.mp3", squelch, -19)
    yield Sound("eat_sound_effect.mp3", crunch, -19)
