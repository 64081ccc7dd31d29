"""The loading show: ingredients dive into a pot, six dishes fly out, and their cook jumps up.

The origin is the bottom centre of the screen. The cue times are those of the loading sounds.
"""

from kit import WHITE, darker, ellipse, group, line, placed, ring_of, solid
from pictures.foods.cuts import RIBS, STEAK
from pictures.foods.dishes import dish
from pictures.foods.poultry import DRUMSTICK
from pictures.foods.seafood import FISH
from pictures.palette import BLUE, PINK, PURPLE
from pictures.serving.cakes import cupcake
from pictures.serving.snacks import fries
from pictures.skewers.meats import MEATS
from pictures.skewers.piece import Stage
from pictures.skewers.vegetables import VEGETABLES

from . import chef, pot
from .atlas import Region
from .skeleton import SLOW_DOWN, SPEED_UP, STEADY, Part, alternating, skeleton_files

# The first plop sounds as the screen appears; its splash comes a moment late so as to be seen.
PLOPS = (0.1, *(0.41 * i for i in range(1, 9)))
LID_LANDS = 3.68
BOILS = 4.1
WHOOSHES = tuple(5.1 + 0.5 * i for i in range(6))
CHEF_JUMPS = 8.1
CHEF_LANDS = 8.8
END = 11

POT_BASE = 112
MOUTH = (0, POT_BASE + pot.RIM_HEIGHT)
DEPTHS = (0, POT_BASE + 85)
ABOVE_SCREEN = 720
DIVE_SECONDS, SINK_SECONDS, SERVE_SECONDS = 0.4, 0.09, 0.5

# In the order they dive, from the middle of their arch outwards.
INGREDIENTS = (
    VEGETABLES[0],
    VEGETABLES[6],
    MEATS[1],
    MEATS[2],
    VEGETABLES[7],
    VEGETABLES[1],
    VEGETABLES[3],
    VEGETABLES[2],
    MEATS[0],
)
HALF_ARCH = ((85, 690), (245, 635), (365, 515), (420, 355))
ARCH = ((0, 430), *((side * x, y) for x, y in HALF_ARCH for side in (-1, 1)))


def plated(food, colour):
    rim = line(ellipse(0, 20, 118, 62), colour, 5)
    plate = solid(ellipse(0, 22, 130, 72), WHITE, rim, edge=darker(colour, 0.45), shade=5)
    return group(plate, food)


def menu():
    """Each dish and the place it flies to."""
    return (
        (plated(placed(dish(STEAK), 0, 6, 0.76), BLUE), (-368, 232)),
        (plated(placed(dish(FISH), 0, 6, 0.76), PURPLE), (368, 232)),
        (plated(placed(fries(), 0, -22, 1.3), PURPLE), (-368, 440)),
        (plated(placed(cupcake(), 0, -22, 1.3), BLUE), (368, 440)),
        (plated(placed(dish(DRUMSTICK), 0, 6, 0.76), PINK), (-300, 668)),
        (plated(placed(dish(RIBS), 0, 6, 0.76), PINK), (300, 668)),
    )


def ingredient(number, kind, home, plop):
    """Rocks in the arch, crouches, then somersaults into the soup."""
    region = Region(f"ingredient{number}", (150, 140), placed(kind.at(Stage.RAW), scale=1.1))
    part = Part(region.name, at=home, region=region)
    leaps, gone = max(0, plop - DIVE_SECONDS), plop + SINK_SECONDS
    side = -1 if home[0] < 0 else 1
    part.sway(0, leaps, 0.3, 9 * side)
    if leaps > 0.2:
        part.jiggle(leaps - 0.2, 0.13, 0.82, 1.15)
    surface = (0, MOUTH[1] + 30)
    part.toss(leaps, plop, home, surface, 60 + abs(home[0]) * 0.35 if leaps else 0)
    part.move(gone, -home[0], DEPTHS[1] - home[1])
    part.turn(leaps, 0, STEADY)
    part.turn(gone, side * 600 * (gone - leaps))
    part.scale(plop)
    part.scale(gone, 0.7)
    part.show(gone, None)
    return part


def splash():
    part = Part("splash", at=MOUTH)
    for time in PLOPS:
        part.show(time, pot.SPLASH)
        part.scale(time, 0.5, curve=SLOW_DOWN)
        part.scale(time + 0.16, 1.25, curve=SPEED_UP)
        part.scale(time + 0.27, 1.2, 0.8)
        part.show(time + 0.27, None)
    return part


def cauldron():
    """The bone that carries the pot's pieces: it gulps, boils, coughs up dishes and dances."""
    part = Part("pot", at=(0, POT_BASE))
    for plop in PLOPS:
        part.jiggle(plop, 0.09, 0.92, 1.04)
    part.jiggle(LID_LANDS, 0.09, 0.85, 1.07, 0.97)
    part.turn(BOILS)
    for time, side in alternating(BOILS + 0.07, WHOOSHES[0] - 0.1, 0.07):
        part.turn(time, side * (1 + 5 * (time - BOILS)))
    part.turn(WHOOSHES[0] - 0.05)
    part.scale(BOILS)
    for time in WHOOSHES:
        part.jiggle(time - 0.2, 0.09, 0.9, 0.86, 1.14, 0.98)
    part.scale(WHOOSHES[0] - 0.2, 1.1, 0.95)
    part.jiggle(CHEF_LANDS, 0.1, 0.93, 1.04)
    part.turn(CHEF_LANDS + 0.2)
    part.sway(CHEF_LANDS + 0.5, END + 0.4, 0.42, 2.5)
    return part


def pot_face():
    part = Part("face", "pot", (0, 86), pot.EAGER)
    for plop in PLOPS[1::2]:
        part.show(plop, pot.DELIGHTED)
        part.show(plop + 0.28, pot.EAGER)
    part.show(LID_LANDS, pot.SURPRISED)
    part.show(BOILS + 0.15, pot.STRAINING)
    for time in WHOOSHES:
        part.show(time, pot.DELIGHTED)
        part.show(time + 0.33, pot.EAGER)
    part.show(CHEF_JUMPS, pot.SURPRISED)
    part.show(CHEF_LANDS, pot.DELIGHTED)
    return part


def lid():
    """Drops on, rattles harder and harder, and is blown off by the first dish."""
    part = Part("lid", "pot", (0, pot.RIM_HEIGHT + 4))
    falls, blown = LID_LANDS - 0.36, WHOOSHES[0] - 0.02
    part.show(falls, pot.LID)
    part.move(falls, 0, 560, SPEED_UP)
    part.turn(falls, 25)
    part.turn(LID_LANDS)
    part.move(LID_LANDS, curve=SLOW_DOWN)
    part.move(LID_LANDS + 0.07, 0, 24, SPEED_UP)
    part.move(LID_LANDS + 0.13)
    part.move(BOILS)
    part.turn(BOILS)
    for time, side in alternating(BOILS + 0.06, blown - 0.1, 0.12):
        fury = time - BOILS + 0.2
        part.move(time, 0, 26 * fury)
        part.turn(time, 8 * fury * side)
        part.move(time + 0.06)
    part.move(blown, curve=STEADY)
    part.turn(blown, curve=STEADY)
    part.move(blown + 0.35, 200, ABOVE_SCREEN)
    part.turn(blown + 0.35, -200)
    part.show(blown + 0.35, None)
    return part


def flung(name, region, start, seconds, source, target):
    """Something small that swells as it flies, then dwindles to nothing."""
    part = Part(name, at=source)
    part.show(start, region)
    part.move(start, curve=SLOW_DOWN)
    part.move(start + seconds, target[0] - source[0], target[1] - source[1])
    part.turn(start, curve=STEADY)
    part.turn(start + seconds, -0.4 * target[0])
    part.scale(start, 0.3, curve=SLOW_DOWN)
    part.scale(start + 0.55 * seconds, 1.15, curve=SPEED_UP)
    part.scale(start + seconds, 0.05)
    part.show(start + seconds, None)
    return part


def steam():
    for i, (time, side) in enumerate(alternating(BOILS, WHOOSHES[0], 0.12)):
        target = (side * (250 + i % 3 * 35), 420 + 22 * i)
        yield flung(f"steam{i}", pot.STEAM, time, 0.6, (side * 150, MOUTH[1]), target)


def stars():
    for i, target in enumerate(ring_of(12, 0, 520, 250, 240)):
        yield flung(f"star{i}", pot.STAR, CHEF_JUMPS + 0.15 + i % 2 * 0.12, 1, (0, 470), target)


def flames():
    for i, (x, size) in enumerate(((-150, 1), (150, 1), (-88, 0.75), (88, 0.75), (0, 0.62))):
        part = Part(f"flame{i}", at=(x, POT_BASE - 36), region=pot.FLAME)
        step = 0.15 + 0.013 * i
        for time, side in alternating(0, END + step, step):
            roar = 1.35 if BOILS < time < WHOOSHES[0] else 1
            part.scale(time, size * roar, 1 + 0.09 * side)
        part.sway(0, END + step, 1.6 * step, 6)
        yield part


def course(number, drawing, home, whoosh):
    """Shoots out of the pot, settles in its place, and hops when the chef lands."""
    region = Region(f"dish{number}", (272, 216), drawing, (0, -6))
    part = Part(region.name, at=home)
    arrives, side = whoosh + SERVE_SECONDS, -1 if home[0] < 0 else 1
    part.show(whoosh, region)
    part.toss(whoosh, arrives, DEPTHS, home, 330 - 0.3 * (home[1] - DEPTHS[1]))
    part.scale(whoosh, 0.3, curve=SLOW_DOWN)
    part.jiggle(arrives, 0.09, 0.86, 1.07, 0.98)
    part.turn(whoosh, 360 * side, SLOW_DOWN)
    part.turn(arrives)
    part.sway(arrives + 0.42, END + 0.4, 0.42, 4 * side)
    hops = CHEF_LANDS + number // 2 * 0.08
    part.toss(hops, hops + 0.36, home, home, 34)
    return part


def little_chef():
    """Springs up from behind the pot and stays there, waving and winking."""
    body = Part("chef", at=(0, MOUTH[1] + 30))
    head = Part("head", "chef", (0, 108))
    hat = Part("hat", "head", (0, 122))
    arms = {side: Part(region.name, "chef", (46 * side, 88)) for side, region in chef.ARMS.items()}
    for part, region in ((body, chef.BODY), (head, chef.HEAD), (hat, chef.HAT)):
        part.show(CHEF_JUMPS, region)

    top = CHEF_JUMPS + 0.38
    body.move(CHEF_JUMPS, 0, -150, SLOW_DOWN)
    body.move(top, 0, 78, SPEED_UP)
    body.move(CHEF_LANDS, 0, -12, SLOW_DOWN)
    body.move(CHEF_LANDS + 0.25)
    body.scale(CHEF_JUMPS, 0.3, curve=SLOW_DOWN)
    body.scale(CHEF_JUMPS + 0.18, 0.9, 1.15)
    body.scale(top)
    body.jiggle(CHEF_LANDS, 0.1, 0.9, 1.04)

    hat.move(top)
    hat.move(CHEF_LANDS - 0.08, 0, 46, SPEED_UP)
    hat.move(CHEF_LANDS + 0.1)
    hat.jiggle(CHEF_LANDS + 0.1, 0.09, 0.82, 1.08)
    head.turn(CHEF_LANDS)
    head.sway(CHEF_LANDS + 0.5, END + 0.4, 0.42, -7)
    head.show(CHEF_LANDS + 0.9, chef.WINKING)
    head.show(CHEF_LANDS + 1.35, chef.HEAD)

    for side, arm in arms.items():
        arm.show(CHEF_JUMPS, chef.ARMS[side])
        arm.turn(CHEF_JUMPS, 25 * side)
        arm.turn(top, -30 * side)
        arm.turn(CHEF_LANDS, 8 * side)
        arm.sway(CHEF_LANDS + 0.29, END + 0.2, 0.21, -9 * side)
    return *arms.values(), body, head, hat


def assets():
    divers = zip(INGREDIENTS, ARCH, PLOPS)
    parts = (
        Part("logs", at=(0, POT_BASE - 32), region=pot.LOGS),
        cauldron(),
        *steam(),
        *stars(),
        *little_chef(),
        Part("pot_inside", "pot", region=pot.INSIDE),
        *(ingredient(i, *diver) for i, diver in enumerate(divers)),
        *(course(i, *entry, time) for i, (entry, time) in enumerate(zip(menu(), WHOOSHES))),
        splash(),
        Part("pot_front", "pot", region=pot.FRONT),
        pot_face(),
        lid(),
        *flames(),
    )
    return skeleton_files("food_loading_screen", "loading_ani", parts)
