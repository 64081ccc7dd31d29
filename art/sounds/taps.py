"""Clicks, pops and whooshes: the sounds of buttons and of things that move."""

import math

from .sound import Sound
from .synth import bubble, filtered, hiss, knock, mixed, shaped, struck, tick, tone


def button_click():
    """Two quick wooden notes, the second a fourth higher."""
    return mixed((0, 0.8, knock(0.09, 784)), (0.055, 1, knock(0.16, 1047)))


def pop():
    return mixed((0, 0.3, tick(0.012, 1800)), (0, 1, bubble(0.13, 520, 3.2)))


def plop():
    """Something drops into soup, and a droplet follows."""
    return mixed(
        (0, 0.5, struck(tone(0.06, (420, 170)))),
        (0.015, 1, bubble(0.2, 290, 3)),
        (0.01, 0.1, struck(hiss(0.2, (2600, 1500)))),
        (0.13, 0.22, bubble(0.09, 950)),
    )


def lid_clonk():
    """An enamel lid lands and rattles to rest."""
    ring = (1.59, 2.65, 3.9, 5.4)
    bounces = ((0, 1, 0.45), (0.13, 0.4, 0.25), (0.21, 0.2, 0.2), (0.26, 0.1, 0.2))
    rattle = ((start, volume, knock(seconds, 523, ring)) for start, volume, seconds in bounces)
    return mixed((0, 0.9, struck(tone(0.12, (230, 130)))), *rattle)


def pick_up():
    swoop = shaped(tone(0.14, (390, 520, 990), (1, 0.25)), 0, 1, 0.8, 0.5, 0)
    return mixed((0, 0.5, knock(0.04, 1250)), (0.01, 1, swoop))


def put_back():
    swoop = shaped(tone(0.15, (780, 520, 370), (1, 0.25)), 0, 0.8, 0.6, 0.3, 0)
    return mixed((0, 0.7, swoop), (0.14, 1, knock(0.14, 290)), (0.14, 0.3, tick(0.02, 1400)))


def popup():
    """Three bubbles, each higher than the last."""
    pitches = (392, 523, 698)
    return mixed(*((0.07 * i, 1, bubble(0.16, pitch, 1.9)) for i, pitch in enumerate(pitches)))


def shutter():
    """The blades open, the spring whirrs, the blades close."""
    snap = mixed((0, 1, tick(0.03, 3200)), (0.012, 0.7, tick(0.05, 1700)))
    whirr = shaped(filtered(tone(0.09, (150, 190), (1,) * 24), (2400,), 2), 0, 1, 1, 0)
    return mixed(
        (0, 0.9, snap),
        (0.03, 0.25, whirr),
        (0.125, 1, snap),
        (0.125, 0.4, knock(0.07, 420)),
        (0.14, 0.35, struck(hiss(0.12, (4200, 2600)))),
    )


def boing():
    """A spring: its note climbs, and its wobble dies down."""
    steps = [i / 200 for i in range(201)]
    wobble = [1 + 0.3 * (1 - t) * math.sin(math.tau * 10 * t) for t in steps]
    pitches = tuple((170 + 250 * math.sqrt(t)) * swing for t, swing in zip(steps, wobble))
    spring = tone(0.75, pitches, (1, 0.6, 0.45, 0.3, 0.2, 0.1))
    twang = filtered(spring, (450, 1100, 1500, 1600), 1.5)
    return shaped(struck(twang), 0.5, 1, 1.8, 2.6, 3)


def arriving_whoosh():
    """Rushes in and brakes, with a slide whistle inside it."""
    air = hiss(0.65, (400, 900, 1900, 1300, 600), 2.5)
    whistle = tone(0.65, (420, 620, 930, 880, 700))
    return shaped(mixed((0, 1, air), (0, 0.1, whistle)), 0, 0.25, 0.8, 1, 0.5, 0.15, 0)


def leaving_whoosh():
    return shaped(hiss(0.36, (550, 1400, 2600, 3600), 3, seed=1), 0, 0.9, 1, 0.5, 0.2, 0.06, 0)


def assets():
    yield Sound("playSound.mp3", button_click, -19)
    yield Sound("decoration_tap.mp3", pop, -19)
    yield Sound("main panel tap.mp3", plop, -17)
    yield Sound("cake_tap.mp3", lid_clonk, -17)
    yield Sound("tool_pick_up.mp3", pick_up, -19)
    yield Sound("tool_back_to_place.mp3", put_back, -19)
    yield Sound("popup_open.mp3", popup, -19)
    yield Sound("camera.mp3", shutter, -20)
    yield Sound("Char_jump.mp3", boing, -16)
    yield Sound("whoo_came.mp3", arriving_whoosh, -19)
    yield Sound("item go woosh.mp3", leaving_whoosh, -20)
