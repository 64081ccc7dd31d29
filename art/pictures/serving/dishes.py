"""The side dishes and desserts on offer, each at full size and as a thumbnail."""

from kit import Picture, placed

from . import biscuits, bowls, cakes, chilled, snacks

SIZE = (150, 130)
THUMB_SCALE = 0.61

SIDE_DISHES = (
    snacks.fries,
    snacks.corn_cob,
    bowls.salad,
    bowls.rice,
    snacks.baked_potato,
    snacks.onion_rings,
    bowls.beans,
    bowls.coleslaw,
    bowls.peas,
    bowls.mash,
    bowls.macaroni,
    snacks.garlic_bread,
    snacks.broccoli,
    bowls.nachos,
    snacks.pretzel,
    snacks.spring_rolls,
)

DESSERTS = (
    cakes.cupcake,
    chilled.ice_cream,
    biscuits.doughnut,
    cakes.cake_slice,
    chilled.pudding,
    chilled.jelly,
    biscuits.cookies,
    biscuits.macarons,
    cakes.waffle,
    cakes.pancakes,
    cakes.pie,
    cakes.brownie,
    chilled.ice_lolly,
    chilled.sundae,
    cakes.swiss_roll,
    cakes.fruit_tart,
    biscuits.cinnamon_bun,
    biscuits.gingerbread_man,
)

COURSES = (("sideDish", SIDE_DISHES, (92, 88)), ("dessert", DESSERTS, (92, 96)))


def assets():
    for course, dishes, thumb_size in COURSES:
        for number, draw in enumerate(dishes, 1):
            dish = draw()
            yield Picture(f"{course}{number}.png", SIZE, dish)
            thumb = placed(dish, scale=THUMB_SCALE)
            yield Picture(f"{course}_thumb{number}.png", thumb_size, thumb)
