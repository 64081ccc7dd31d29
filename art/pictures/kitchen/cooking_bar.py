"""The bar that shows how far the food has cooked, and the face that runs along it."""

from kit import (
    WHITE, Picture, circle, clipped, ellipse, fill, glint, gradient, group, line, mirrored,
    rounded_rect, solid, star,
)

from .materials import LABEL

RAW, COOKING, DONE, BURNT = "#ffb3b8", "#ffc93c", "#5fd05a", "#4a3434"
FEATURES = "#4a2418"
MOUTH = "#8a2a22"


def zone(left, right, paint):
    """A stretch of the track."""
    return fill(rounded_rect((left + right) / 2, 0, right - left, 40, 0), paint)


def bar():
    """From raw pink through the starred green to burnt."""
    track = rounded_rect(0, 0, 482, 34, 17)
    return group(
        solid(rounded_rect(0, 0, 498, 54, 27), LABEL, shade=4),
        clipped(
            track,
            zone(-242, 129, gradient(RAW, COOKING, across=True)),
            zone(128, 235, DONE),
            zone(233, 244, BURNT),
            glint("M-224-9h444", 5, 0.45),
        ),
        line(track, "#b98a5a", 2.5),
        fill(star(181, 1, 15, rounding=2), WHITE),
    )


def face(colour, *features):
    """A round head with rosy cheeks."""
    cheeks = mirrored(fill(ellipse(16, 5, 5, 3.4), "#ff8a70", 0.8))
    head = solid(circle(0, 0, 26), colour, cheeks, shade=4, outline=3)
    return group(head, glint("M-18-12q3-6 9-8", 3), *features)


def open_eyes():
    """Two bright eyes."""
    return mirrored(fill(ellipse(9, -4, 3.6, 5), FEATURES) + fill(circle(9, -6, 1.3), WHITE))


def content():
    """All is going well."""
    return face("#ffd23e", open_eyes(), line("M-9 8q9 10 18 0", MOUTH, 3.5))


def delighted():
    """The food is just right."""
    laugh = "M-12 3h24q0 16-12 16t-12-16z"
    return face(
        "#ffdc3e",
        mirrored(line("M4-5q5-9 11 0", FEATURES, 3.5)),
        clipped(
            laugh,
            fill(laugh, MOUTH),
            fill(ellipse(0, 18, 8, 6), "#ff7d86"),
            fill(rounded_rect(0, 4, 18, 6, 2), WHITE),
        ),
    )


def sad():
    """The food has burnt."""
    tear = solid("M14 1q8 10 4 13q-4 3-8 0q-3-4 4-13z", "#62c6f7", shade=0, outline=1.5)
    brows = mirrored(line("M5-15q4 4 10 4", FEATURES, 2.5))
    return face("#ffb45e", open_eyes(), brows, line("M-8 15q8-9 15 0", MOUTH, 3.5), tear)


def assets():
    yield Picture("progress_bar.png", (504, 60), bar())
    for number, mood in enumerate((content, delighted, sad), 1):
        yield Picture(f"smile{number}.png", (56, 56), mood())
