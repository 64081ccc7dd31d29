"""The numbered pictures that each food goes through, from raw to served or burnt."""

from kit import Picture

from .carved import ROAST, SAUSAGE
from .cuts import LAMB_CUTLETS, PATTY, PORK_CHOP, RIBS, STEAK
from .poultry import BREAST, DRUMSTICK, WINGS
from .seafood import FISH, SALMON
from .seasonings import brown_sugar, chili, garlic, pepper, salt, sauce
from .stages import (
    BROWNED, BURNT, GRILLED, HALF_RUBBED, MARINATED, RAW, RUBBED, SEARED, SEARED_IN_MARINADE, WARM,
    Stage,
)
from .toppings import capsicum, cooked_capsicum, cooked_onion, grated_cheese, melted_cheese, onion

WITH_ONION = (grated_cheese, onion, melted_cheese, cooked_onion)
WITH_CAPSICUM = (grated_cheese, capsicum, melted_cheese, cooked_capsicum)


def _numbered(*steps):
    return dict(enumerate(steps, start=1))


def _seasoned_on_grill(spices, toppings=()):
    return _numbered(RAW, SEARED, salt, *spices, BROWNED, GRILLED, BURNT, *toppings)


def _marinated(spice, toppings):
    in_bowl = (RAW, salt, pepper, spice, HALF_RUBBED, RUBBED, MARINATED)
    return _numbered(*in_bowl, SEARED_IN_MARINADE, GRILLED, BURNT, *toppings) | {"4_1": sauce}


# A step is a stage of the food, or a function that draws an overlay for it.
RECIPES = _numbered(
    (STEAK, _seasoned_on_grill([pepper], WITH_ONION)),
    (DRUMSTICK, _numbered(RAW, WARM, SEARED, salt, pepper, GRILLED, BURNT)),
    (BREAST, _seasoned_on_grill([pepper, chili], WITH_ONION)),
    (PATTY, _seasoned_on_grill([pepper, garlic], WITH_CAPSICUM)),
    (RIBS, _seasoned_on_grill([pepper, brown_sugar])),
    (SALMON, _seasoned_on_grill([pepper, brown_sugar], WITH_CAPSICUM)),
    (PORK_CHOP, _marinated(brown_sugar, WITH_ONION)),
    (WINGS, _marinated(brown_sugar, WITH_ONION)),
    (LAMB_CUTLETS, _marinated(chili, WITH_CAPSICUM)),
    (ROAST, _marinated(chili, WITH_CAPSICUM)),
    (SAUSAGE, _marinated(chili, WITH_ONION)),
    (FISH, _seasoned_on_grill([chili])),
)


def _canvas(food):
    """With a margin, so that the hint hand's tip is on it however low it lies on the grill."""
    width, height = food.size
    return width, height + 34


def assets():
    for number, (food, steps) in RECIPES.items():
        for label, step in steps.items():
            drawing = food.at(step) if isinstance(step, Stage) else step(food)
            yield Picture(f"meat{number}_anination{label}.png", _canvas(food), drawing)
