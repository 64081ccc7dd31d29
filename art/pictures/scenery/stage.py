"""Full-screen pictures, drawn from the screen's upper left corner."""

from kit import Picture, placed, rounded_rect

WIDTH, HEIGHT = 1024, 768


def band(top, bottom):
    """The whole width of the screen between two heights."""
    return rounded_rect(WIDTH / 2, (top + bottom) / 2, WIDTH + 200, bottom - top, 0)


def on_screen(name, *drawings, size=(WIDTH, HEIGHT), centre=(WIDTH / 2, HEIGHT / 2)):
    """A picture that shows the drawings in their places once it is put at `centre`."""
    return Picture(name, size, placed(drawings, -centre[0], -centre[1]))
