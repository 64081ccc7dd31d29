"""The foods grilled and garnished, as the menus and the title show them."""

from kit import Picture, copies, group, placed

from .carved import ROAST, SAUSAGE
from .cooking import RECIPES
from .cuts import LAMB_CUTLETS, PATTY, PORK_CHOP, RIBS, STEAK
from .garnish import basil, dip, lemon_slice, lettuce, rosemary, tomatoes
from .poultry import BREAST, DRUMSTICK, WINGS
from .seafood import FISH, SALMON
from .seasonings import herbs
from .stages import GRILLED

DISH = (300, 190)
SMALL_DISH = (190, 120)

# What lies in front of each food: (garnish, x, y, scale, turn).
GARNISHES = {
    STEAK: ((rosemary, 44, 52, 1, -12), (tomatoes, 108, 54)),
    DRUMSTICK: ((tomatoes, -100, 50),),
    BREAST: ((lemon_slice, 96, 50), (basil, 46, 62, 0.85)),
    PATTY: ((tomatoes, -102, 56), (basil, 98, 56, 0.9, 15)),
    RIBS: ((dip, 110, 56),),
    SALMON: ((lemon_slice, 104, 44), (lemon_slice, 70, 58), (rosemary, -72, 68, 0.9, 185)),
    PORK_CHOP: ((basil, 58, 62, 0.85), (tomatoes, 108, 56)),
    WINGS: ((dip, 0, 58),),
    LAMB_CUTLETS: ((rosemary, -56, 68, 0.95, 186), (tomatoes, 108, 60, 0.9)),
    ROAST: ((rosemary, -36, 66, 0.9, 8), (tomatoes, -98, 54)),
    SAUSAGE: ((dip, 112, 62, 0.9),),
    FISH: ((lemon_slice, -8, 56), (lemon_slice, 34, 58), (tomatoes, 98, 62, 0.85)),
}


def grilled(food):
    """The food at its best, with a pinch of herbs."""
    return food.at(GRILLED) + herbs(food)


def _portion(food):
    """As much of the food as fills a dish."""
    if food is DRUMSTICK:
        leg = grilled(food)
        return placed(leg, -22, -26, 0.86, -4) + placed(leg, 30, 24, 0.86, -2)
    return placed(grilled(food), 0, -6, 0.76 if food is FISH else 0.88)


def dish(food):
    """A portion on lettuce leaves with its garnish, 300 by 190."""
    leaves = ((-82, 24, 1, 165), (82, -26, 1, -18), (-62, -34, 1, 200), (66, 32, 1, 16))
    return group(
        copies(lettuce(), *leaves),
        _portion(food),
        [placed(garnish(), *place) for garnish, *place in GARNISHES[food]],
    )


def assets():
    for number, (food, _) in RECIPES.items():
        yield Picture(f"selection_meat{number}.png", DISH, dish(food))
    small = {
        "splash_food1": (RIBS, 0.64),
        "splash_food2": (SALMON, 0.6),
        "splash_food3": (DRUMSTICK, 0.75),
        "BT_Level_2_3": (DRUMSTICK, 0.67),
        "BT_Level_2_4": (STEAK, 0.62),
        "BT_Level_2_5": (FISH, 0.52),
    }
    for name, (food, scale) in small.items():
        yield Picture(f"{name}.png", SMALL_DISH, placed(grilled(food), scale=scale))
    yield Picture("splash_meat.png", (180, 110), placed(STEAK.at(GRILLED), 0, -2, 0.6))
