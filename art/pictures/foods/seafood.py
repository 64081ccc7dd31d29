"""The salmon fillet and the whole fish."""

from kit import INK, WHITE, circle, darker, fill, gradient, group, lighter, line, outline_of, solid

from .butchery import grill_marks, shadow, shine, slab
from .food import Bed, Food
from .geometry import moved
from .stages import Tone

SALMON_FLESH = Tone("#ff7f56", "#faa878", "#f2842f")
SALMON_FAT = Tone("#ffe3d2", "#ffecd8", "#ffd596", "#6f5c58")
SALMON_SKIN = Tone("#8fa2b8", "#97969c", "#77584a", "#2e2428")
FISH_BACK = Tone("#4f9fd6", "#c9b88e", "#d9862c")
FISH_BELLY = Tone("#eef7fb", "#f8ebc8", "#fbd78a", "#6a5856")
FISH_FIN = Tone("#3f86c4", "#b8955e", "#b45e22", "#463634")

_FILLET = (
    "M-136 4C-134 -14 -116 -44 -100 -54C-70 -72 40 -74 104 -62C124 -58 138 -30 136 -14"
    "C135 -4 126 0 114 4C50 26 -50 46 -108 40C-128 37 -138 22 -136 4z"
)


def _salmon(stage):
    flesh, fat = stage.colour(SALMON_FLESH), stage.colour(SALMON_FAT)
    columns = range(-122, 130, 29)
    flake = "M26 -74Q4 -50 -4 -18Q10 0 14 46"
    flakes = "".join(moved(flake, x, -x / 14) for x in columns)
    layers = "".join(moved("M14 10Q18 44 6 76", x, -x / 7) for x in columns)
    skin = moved(_FILLET, 0, 22) + "M-150 -60L-150 100L150 100L150 -60z"
    return slab(
        _FILLET,
        35,
        darker(flesh, 0.1),
        flesh,
        line(flakes, fat, 4.5, 0.85),
        grill_marks(_FILLET, stage, angle=-42, gap=42, width=10),
        shine("M-118 -6Q-110 -30 -94 -44Q-80 -51 -62 -54M-47 -56L-40 -57", stage),
        flank=[
            line(layers, fat, 3.5, 0.6),
            fill(skin, stage.colour(SALMON_SKIN)),
            line(moved(_FILLET, 0, 22), fat, 2.5, 0.8),
        ],
    )


_FISH = (
    "M-178 4C-164 -32 -112 -56 -48 -56C20 -56 78 -30 122 -13C128 -6 128 6 122 13"
    "C78 34 20 58 -50 58C-112 58 -162 40 -178 4z"
)
_FISH_FLANK = (
    "M-96 -48C-20 -66 50 -40 116 -12L116 12C50 42 -20 66 -96 50C-78 20 -78 -18 -96 -48z"
)
_FISH_HEAD = "M-200 -70L-112 -60C-84 -30 -84 28 -112 62L-200 70z"
_FISH_BELLY = "M-190 8C-100 26 30 22 130 0L130 70L-190 70z"
# Each fin is an outline and its rays.
_BACK_FINS = (
    (
        "M112 -10C132 -24 148 -48 176 -52C184 -50 172 -16 160 0C172 16 184 50 176 52"
        "C148 48 132 24 112 10z",
        "M128 -8L164 -36M130 -3L158 -14M130 3L158 14M128 8L164 36",
    ),
    (
        "M-68 -50C-56 -72 -34 -80 -18 -78Q-8 -69 6 -71Q14 -61 30 -61Q38 -48 50 -36z",
        "M-44 -54L-28 -72M-18 -54L-2 -66M8 -48L22 -58",
    ),
    ("M20 44C32 62 52 70 70 66C72 54 68 40 62 28z", "M38 46L52 62M52 42L62 56"),
    ("M-66 52C-56 68 -38 75 -22 73C-20 66 -24 58 -28 52z", "M-48 58L-36 68"),
)
_SIDE_FIN = (
    "M-88 14C-72 6 -50 10 -40 20C-46 34 -62 42 -74 38C-82 32 -88 24 -88 14z",
    "M-80 18L-52 21M-79 22L-62 33",
)


def _fin(shape, stage):
    outline, rays = shape
    colour = stage.colour(FISH_FIN)
    return solid(outline, colour, line(rays, lighter(colour, 0.45), 3, 0.8), shade=4)


def _fish_face(stage, edge):
    mouth = line("M-174 10Q-160 20 -146 13", edge, 3.5)
    if stage.burnt:
        return mouth + line("M-142 -20L-124 -2M-124 -20L-142 -2", lighter(edge, 0.7), 5)
    pupil = fill(circle(-134, -11, 7.5), INK) + fill(circle(-137, -14, 2.8), WHITE)
    return mouth + solid(circle(-133, -11, 13), WHITE, pupil, shade=2, outline=3, edge=edge)


def _fish(stage):
    back, belly = stage.colour(FISH_BACK), stage.colour(FISH_BELLY)
    edge = outline_of(back)
    scales = "".join(
        moved("M0 -8Q13 0 0 8", x, y + 8 * (column % 2))
        for column, x in enumerate(range(-80, 116, 15))
        for y in range(-56, 20, 16)
    )
    return group(
        shadow(_FISH + _BACK_FINS[0][0]),
        [_fin(shape, stage) for shape in _BACK_FINS],
        solid(
            _FISH,
            back,
            fill(_FISH_BELLY, gradient(belly, belly, darker(belly, 0.3)), 0.92),
            line(scales, lighter(back, 0.6), 2.2, 0.6 - stage.heat / 9),
            grill_marks(_FISH_FLANK, stage, angle=22, gap=36, width=9, bow=12),
            fill(_FISH_HEAD, gradient(back, lighter(back, 0.3), belly, belly)),
            line("M-112 -60C-84 -30 -84 28 -112 62", edge, 3.5),
            shine("M-78 -42Q-50 -48 -16 -44M0 -41L8 -39M-152 -20Q-142 -32 -124 -38", stage, 5),
            shade=8,
        ),
        _fin(_SIDE_FIN, stage),
        _fish_face(stage, edge),
    )


SALMON = Food(_salmon, (_FILLET,), (Bed(-6, -20, 72, 31, -7),))
FISH = Food(_fish, (_FISH_FLANK,), size=(380, 170))
