"""How far a food is cooked, and the colours that go with it."""

from dataclasses import dataclass

from kit import mix

MARINADE = "#d2600f"


@dataclass(frozen=True)
class Tone:
    """The colours one part of a food goes through on the grill."""

    raw: str
    seared: str
    grilled: str
    burnt: str = "#665350"


@dataclass(frozen=True)
class Stage:
    """`heat` runs from 0 (raw) through 1 (seared) and 2 (grilled) to 3 (burnt)."""

    heat: float
    marks: float = 0
    marinade: float = 0
    seasoned: bool = False

    @property
    def burnt(self):
        return self.heat == 3

    def colour(self, tone):
        ramp = (tone.raw, tone.seared, tone.grilled, tone.burnt)
        step = min(int(self.heat), 2)
        return mix(mix(ramp[step], ramp[step + 1], self.heat - step), MARINADE, self.marinade)


RAW = Stage(0)
WARM = Stage(0.5)
SEARED = Stage(1, marks=0.22)
BROWNED = Stage(1.5, marks=0.5, seasoned=True)
GRILLED = Stage(2, marks=0.9)
BURNT = Stage(3, marks=0.9)

HALF_RUBBED = Stage(0, marinade=0.14, seasoned=True)
RUBBED = Stage(0, marinade=0.32, seasoned=True)
MARINATED = Stage(0, marinade=0.55, seasoned=True)
SEARED_IN_MARINADE = Stage(1.15, marks=0.35, marinade=0.1, seasoned=True)

FAT = Tone("#fff1e6", "#f9dfb4", "#f3bc62", "#7a655c")
BONE = Tone("#fffaee", "#fdf3dc", "#fbedcc", "#8d7d76")
RED_MEAT = Tone("#ea5468", "#d4845c", "#c4642a")
POULTRY = Tone("#fbbcae", "#f6cb8a", "#e39230")
