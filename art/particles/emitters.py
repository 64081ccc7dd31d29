"""The particle effects. Lengths are layout units with y up; angles turn anticlockwise from +x.

The scenes are bright, so nothing is blended additively, and most particles shrink away in full
colour instead of fading.
"""

import plistlib
from dataclasses import dataclass, replace

from kit import TextFile

from .textures import file_of

ENDLESS = -1
BURST_SECONDS = 0.1
NORMAL_BLENDING = 771


@dataclass(frozen=True)
class Emitter:
    """A pair is (value, variance either way), except that `gravity` and `area` are (x, y)."""

    texture: str
    count: int
    life: tuple
    start_size: tuple
    end_size: tuple = (0, 0)
    duration: float = BURST_SECONDS
    angle: tuple = (90, 180)
    speed: tuple = (0, 0)
    gravity: tuple = (0, 0)
    area: tuple = (0, 0)
    outward: tuple = (0, 0)
    swirl: tuple = (0, 0)
    start_turn: tuple = (0, 30)
    end_turn: tuple = (0, 200)
    start_alpha: float = 1
    end_alpha: float = 1

    def _pairs(self):
        return {
            ("particleLifespan", "particleLifespanVariance"): self.life,
            ("startParticleSize", "startParticleSizeVariance"): self.start_size,
            ("finishParticleSize", "finishParticleSizeVariance"): self.end_size,
            ("angle", "angleVariance"): self.angle,
            ("speed", "speedVariance"): self.speed,
            ("gravityx", "gravityy"): self.gravity,
            ("sourcePositionVariancex", "sourcePositionVariancey"): self.area,
            ("radialAcceleration", "radialAccelVariance"): self.outward,
            ("tangentialAcceleration", "tangentialAccelVariance"): self.swirl,
            ("rotationStart", "rotationStartVariance"): self.start_turn,
            ("rotationEnd", "rotationEndVariance"): self.end_turn,
        }

    def _colours(self):
        for moment, alpha in (("start", self.start_alpha), ("finish", self.end_alpha)):
            for channel, value in (("Red", 1), ("Green", 1), ("Blue", 1), ("Alpha", alpha)):
                yield f"{moment}Color{channel}", value
                yield f"{moment}ColorVariance{channel}", 0

    def plist(self):
        seconds = self.life[0] if self.duration == ENDLESS else self.duration
        numbers = dict(self._colours(), duration=self.duration, emissionRate=self.count / seconds)
        for keys, values in self._pairs().items():
            numbers.update(zip(keys, values))
        entries = {key: round(float(value), 3) for key, value in numbers.items()} | {
            "maxParticles": self.count,
            "blendFuncDestination": NORMAL_BLENDING,
            "textureFileName": file_of(self.texture),
        }
        return plistlib.dumps(entries).decode()


def burst(texture, count, size, reach, seconds=1, spread=0.45, **more):
    """Flies out all round and slows to a halt about `reach` from the middle."""
    speed = 2 * reach / seconds
    return Emitter(
        texture,
        count,
        life=(seconds, 0.15 * seconds),
        start_size=(size, 0.25 * size),
        end_size=(0.15 * size, 0),
        speed=(speed, spread * speed),
        outward=(-0.8 * speed / seconds, 0),
        **more,
    )


def firework(texture, count, size, **more):
    return burst(texture, count, size, 170, seconds=1.3, gravity=(0, -90), **more)


# Shakers pour at a slant; the sideways pull bends their stream towards the ground.
POUR = Emitter(
    "salt",
    count=46,
    life=(0.5, 0.08),
    start_size=(17, 4),
    end_size=(13, 3),
    duration=ENDLESS,
    angle=(-90, 15),
    speed=(220, 50),
    gravity=(220, -380),
    area=(13, 2),
    start_turn=(0, 180),
    end_alpha=0.7,
)

EMITTERS = {
    "fire": Emitter(
        "flame",
        count=14,
        life=(0.9, 0.25),
        start_size=(38, 10),
        end_size=(8, 4),
        duration=ENDLESS,
        angle=(90, 10),
        speed=(22, 10),
        gravity=(0, 70),
        area=(235, 52),
        start_turn=(0, 8),
        end_turn=(0, 22),
        end_alpha=0.45,
    ),
    "sw_salt_d1": replace(POUR, count=64, life=(0.62, 0.08), start_size=(22, 5), end_size=(19, 4)),
    "pepper": replace(POUR, texture="pepper", count=56, life=(0.7, 0.08), gravity=(190, -400)),
    "Color_Particle": replace(
        POUR, count=56, life=(0.6, 0.08), start_size=(26, 5), end_size=(20, 4), gravity=(-120, -420)
    ),
    "onion": replace(
        POUR,
        texture="onion",
        count=10,
        life=(0.75, 0.08),
        start_size=(54, 8),
        end_size=(46, 6),
        angle=(140, 18),
        speed=(230, 50),
        gravity=(0, -680),
    ),
    "cheese": replace(
        POUR,
        texture="cheese",
        count=30,
        life=(0.82, 0.1),
        start_size=(36, 6),
        end_size=(30, 4),
        duration=2,
        angle=(-90, 25),
        speed=(110, 30),
        gravity=(0, -380),
        area=(30, 10),
    ),
    "biting": Emitter(
        "crumb",
        count=16,
        life=(0.65, 0.15),
        start_size=(28, 9),
        end_size=(10, 3),
        angle=(90, 80),
        speed=(240, 90),
        gravity=(0, -1000),
        area=(16, 10),
    ),
    "success": burst("gold_star", 22, 62, 165, gravity=(0, -110)),
    "successParticles": burst("beads", 16, 76, 100, seconds=0.85),
    "successSparkle_small": burst("gold_sparkle", 16, 54, 75, duration=0.4),
    "cloth_stars": burst("gold_star", 24, 46, 135, seconds=0.85, duration=0.15),
    "Pink_Hearts": burst("heart", 18, 62, 135, gravity=(0, 130), end_turn=(0, 40)),
    "fW_0": firework("gold_sparkle", 48, 60, spread=0.55),
    "fW_1": firework("pink_sparkle", 44, 60, spread=0.12),
    "fW_2": firework("violet_star", 32, 48, swirl=(170, 0)),
    "fW_3": firework("beads", 32, 76),
    "fW_4": firework("blue_sparkle", 48, 60, swirl=(-170, 0)),
    "ribbon_fall": Emitter(
        "confetti",
        count=60,
        life=(3.6, 0.2),
        start_size=(84, 22),
        end_size=(76, 20),
        duration=2,
        angle=(-90, 22),
        speed=(190, 50),
        gravity=(0, -60),
        area=(512, 0),
        start_turn=(0, 180),
        end_turn=(0, 720),
    ),
    "backDustyParticles": Emitter(
        "mote",
        count=14,
        life=(6, 2),
        start_size=(2, 0),
        end_size=(34, 12),
        duration=ENDLESS,
        angle=(80, 50),
        speed=(12, 6),
        area=(512, 384),
        start_alpha=0.9,
        end_alpha=0,
    ),
    "bling": Emitter(
        "gold_sparkle",
        count=6,
        life=(0.9, 0.25),
        start_size=(38, 8),
        duration=ENDLESS,
        speed=(8, 4),
        area=(130, 28),
        end_turn=(0, 90),
    ),
}


def assets():
    for name, emitter in EMITTERS.items():
        yield TextFile(f"{name}.plist", emitter.plist())
