"""Puts a face, hair and attire together into a bust."""

from dataclasses import dataclass

import faces
from svg import darker


@dataclass(frozen=True)
class Person:
    skin: str
    hair: str | None
    hair_colour: str
    clothes: str
    worn: str = ""  # Over everything else: hats, glasses, jewellery.
    behind: str = ""
    beard: str | None = None
    lipstick: str | None = None
    jaw: str = "oval"
    mouth: str = "smile"
    iris: str = "#5a3018"

    def draw(self):
        return (
            self.behind
            + faces.hair_behind(self.hair, self.hair_colour)
            + faces.neck(self.skin)
            + self.clothes
            + faces.head(self.skin, self.jaw)
            + faces.eyes(self.iris, darker(self.hair_colour, 0.3), feminine=self.lipstick is not None)
            + faces.mouth(self.mouth, self.skin, self.lipstick)
            + faces.beard(self.beard, self.hair_colour)
            + faces.hair_in_front(self.hair, self.hair_colour)
            + self.worn
        )


def man(skin, hair, hair_colour, clothes, worn="", jaw="square", **details):
    return Person(skin, hair, hair_colour, clothes, worn, jaw=jaw, **details)


def woman(skin, hair, hair_colour, clothes, worn="", lipstick="#c22f48", **details):
    return Person(skin, hair, hair_colour, clothes, worn, lipstick=lipstick, **details)
