"""A small vocabulary for writing SVG. Every shape is a string, so a picture is a sum of shapes."""

import hashlib
import math
import re

SLAB = "Roboto Slab"
SANS = "Lato"

# Gradients, clips and filters are named after their content; `document` includes the ones a picture refers to.
_definitions = {}


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def element(tag, content="", **attributes):
    listed = "".join(f' {k.replace("_", "-")}="{number(v)}"' for k, v in attributes.items() if v is not None)
    return f"<{tag}{listed}>{content}</{tag}>\n" if content else f"<{tag}{listed}/>\n"


def define(tag, content, **attributes):
    name = "d" + hashlib.sha256(element(tag, content, **attributes).encode()).hexdigest()[:8]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def document(width, height, *shapes):
    body = "".join(shapes)
    used = re.findall(r"url\(#(\w+)\)", body)
    definitions = "".join(_definitions[name] for name in dict.fromkeys(used))
    return element(
        "svg",
        "\n" + (element("defs", definitions) if used else "") + body,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"0 0 {width} {height}",
    )


def _stops(stops):
    """A stop is a colour, spaced evenly, or (offset, colour) or (offset, colour, opacity)."""
    result = ""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        result += element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
    return result


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    return define(
        "linearGradient",
        _stops(stops),
        x1=start[0],
        y1=start[1],
        x2=end[0],
        y2=end[1],
        gradientUnits="userSpaceOnUse" if absolute else None,
    )


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def mix(first, second, amount):
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def lighter(colour, amount=0.25):
    return mix(colour, "#ffffff", amount)


def darker(colour, amount=0.25):
    return mix(colour, "#12060f", amount)


def shaded(colour, amount=0.2):
    """The colour as lit from the upper left."""
    return linear(lighter(colour, amount * 0.8), colour, darker(colour, amount * 1.2), end=(0.45, 1))


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    style = {"stroke_linecap": "round", "stroke_linejoin": "round", **style}
    return path(outline, "none", stroke=colour, stroke_width=width, **style)


def edge(colour, width=1):
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round"}


def beads(outline, colour, size, step=None):
    return line(outline, colour, size, stroke_dasharray=f"0.01 {number(step or size * 1.1)}")


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ring(x, y, radius, colour, width, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def rect(x, y, width, height, fill, corner=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **style)


def text(words, x, y, size, fill, family=SLAB, weight="bold", **style):
    return element(
        "text",
        words,
        x=x,
        y=y,
        font_family=family,
        font_weight=weight,
        font_size=size,
        text_anchor="middle",
        fill=fill,
        **style,
    )


def group(*shapes, **style):
    return element("g", "".join(shapes), **style)


def place(shape, x=0, y=0, scale=1, turn=0, **style):
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({number(x)} {number(y)})"
    if turn:
        transform += f" rotate({number(turn)})"
    if scale != 1:
        transform += f" scale({across:.4g} {down:.4g})"
    return group(shape, transform=transform, **style)


def turned(shape, angle, x=0, y=0):
    return group(shape, transform=f"rotate({number(angle)} {x} {y})")


def mirrored(shape, axis=100):
    """The shape with its reflection in the upright line x = axis."""
    return shape + place(shape, 2 * axis, 0, (-1, 1))


def around(shape, count, x=0, y=0, start=0):
    return "".join(turned(shape, start + 360 * i / count, x, y) for i in range(count))


def clipped(outline, *shapes):
    return group(*shapes, clip_path=define("clipPath", outline))


def polar(radius, degrees, x=0, y=0):
    """Degrees run clockwise from twelve o'clock."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def star(x, y, outer, inner=None, points=5):
    radii = (outer, inner or outer * 0.382)
    return polygon(polar(radii[i % 2], 180 * i / points, x, y) for i in range(2 * points))


def sector(x, y, radius, first, last):
    (x1, y1), (x2, y2) = polar(radius, first, x, y), polar(radius, last, x, y)
    return f"M{x} {y}L{x1:.2f} {y1:.2f}A{radius} {radius} 0 0 1 {x2:.2f} {y2:.2f}Z"
