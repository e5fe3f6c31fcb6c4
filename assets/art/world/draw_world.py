#!/usr/bin/env python3
"""Draws the world's pictures (sharks, cave, coral, ropes, rafts, beach decorations, aim marks) as SVG.

Run it from anywhere: it writes the .svg files next to itself. The game reads only the SVG files; this script
is kept so that a picture can be redrawn by changing a number instead of hand-editing paths. Everything uses
the subset of SVG that nanosvg draws (shapes, fills, strokes, transforms, simple gradients).
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#1d2b36"


def svg(width, height, body, defs=""):
    defs_block = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {fmt(width)} {fmt(height)}">\n'
            f"{defs_block}{body}</svg>\n")


def fmt(v):
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def path(d, fill="none", stroke=None, width=None, **kw):
    return f'<path d="{d}" {attrs(fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round", stroke_linecap="round", **kw)}/>\n'


def circle(cx, cy, r, fill, stroke=None, width=None, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=width, **kw)}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=None, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=width, **kw)}/>\n'


def rect(x, y, w, h, fill, stroke=None, width=None, rx=None, **kw):
    return (f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round" if stroke else None, **kw)}/>\n')


def line(x1, y1, x2, y2, stroke, width, **kw):
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, stroke_linecap="round", **kw)}/>\n'


def polygon(points, fill, stroke=None, width=None, **kw):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round", **kw)}/>\n'


def group(body, x=0, y=0, rot=0, scale=1, sx=None, sy=None, **kw):
    parts = []
    if x or y:
        parts.append(f"translate({fmt(x)} {fmt(y)})")
    if rot:
        parts.append(f"rotate({fmt(rot)})")
    if sx is not None or sy is not None:
        parts.append(f"scale({fmt(sx if sx is not None else 1)} {fmt(sy if sy is not None else 1)})")
    elif scale != 1:
        parts.append(f"scale({fmt(scale)})")
    t = f' transform="{" ".join(parts)}"' if parts else ""
    extra = (" " + attrs(**kw)) if kw else ""
    return f"<g{t}{extra}>\n{body}</g>\n"


def star_points(cx, cy, outer, inner, count, turn=-90):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def write(name, text):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(text)


# ---------------------------------------------------------------- sharks (seen from above, nose to the left)

SHARK_BODY = "M2,30 C6,23 16,19 30,18.5 C46,18 60,24 70,28 L70,32 C60,36 46,42 30,41.5 C16,41 6,37 2,30 Z"
SHARK_FIN_TOP = "M24,22 C30,14 37,6 49,2 C46,10 44,17 42,22.5 Z"
SHARK_FIN_BOTTOM = "M24,38 C30,46 37,54 49,58 C46,50 44,43 42,37.5 Z"
SHARK_TAIL = "M64,28 C72,22 80,12 89,6 C87,16 84,24 80,30 C83,35 85,40 87,46 C79,43 72,37 64,32 Z"


def shark(fill, fin, spine, outline, extras):
    w = 3
    return (path(SHARK_FIN_TOP, fin, outline, w) + path(SHARK_FIN_BOTTOM, fin, outline, w) +
            path(SHARK_TAIL, fin, outline, w) + path(SHARK_BODY, fill, outline, w) +
            # the dorsal ridge along the spine, and the small fin before the tail
            path("M22,30 C34,28 50,28 64,30", "none", spine, 3) +
            path("M36,30 C40,25 45,23 48,24 C47,27 46,29 47,30 Z", spine, outline, 1.5) + extras)


def draw_sharks():
    eyes = circle(14, 25, 2.4, INK) + circle(14, 35, 2.4, INK) + circle(13.4, 24.3, 0.8, "#ffffff") + \
        circle(13.4, 34.3, 0.8, "#ffffff")
    write("shark", svg(90, 60, shark("#5f7080", "#52616f", "#48545f", INK,
                                     path("M10,26 C16,22 26,21 32,22", "none", "#8796a3", 2.4) + eyes)))
    # The zombie: greener and paler, a row of stitches, ribs showing through a torn flank, one cross eye.
    zombie_extras = (
        path("M27,34 C33,39 43,39 50,36 L49,31 C42,33 34,33 28,30 Z", "#3b2a25", INK, 1.5) +
        "".join(line(31 + i * 5, 31.5 + (i % 2) * 0.3, 31 + i * 5, 36.8 - abs(i - 1.5) * 0.6, "#e8e2c8", 2.2)
                for i in range(4)) +
        path("M16,21.5 C22,25 26,27 28,32", "none", "#2c3b22", 1.6) +
        "".join(line(17.5 + i * 3.6, 20.5 + i * 1.6, 20.5 + i * 3.6, 25.5 + i * 1.6, "#2c3b22", 1.4) for i in range(3)) +
        circle(13, 24.5, 2.6, "#e8e2c8", INK, 1.2) + circle(13, 24.5, 1, "#9b0d14") +
        line(11, 33.5, 15, 37.5, INK, 1.8) + line(15, 33.5, 11, 37.5, INK, 1.8))
    write("zombieShark", svg(90, 60, shark("#7d9a69", "#6a8758", "#566f47", INK, zombie_extras)))

    # About to be shot: jaws open, brows down, the tail bent to spring.
    mouth = path("M2.5,30 C6,27 10,25.5 15,26 L12,30 L15,34 C10,34.5 6,33 2.5,30 Z", "#7a2030", INK, 1.6)
    teeth = "".join(polygon([(5 + i * 3, 28.2 - i * 0.6), (6.5 + i * 3, 30), (8 + i * 3, 28 - i * 0.6)], "#ffffff")
                    for i in range(2))
    brows = line(12, 21.5, 19, 24, INK, 2.2) + line(12, 38.5, 19, 36, INK, 2.2)
    eyes = circle(16, 25, 2.4, INK) + circle(16, 35, 2.4, INK) + circle(15.4, 24.3, 0.8, "#ffffff") + \
        circle(15.4, 34.3, 0.8, "#ffffff")
    aiming = (path(SHARK_FIN_TOP, "#52616f", INK, 3) + path(SHARK_FIN_BOTTOM, "#52616f", INK, 3) +
              group(path(SHARK_TAIL, "#52616f", INK, 3), rot=-12, x=-6, y=15) +
              path(SHARK_BODY, "#5f7080", INK, 3) + path("M22,30 C34,28 50,28 64,30", "none", "#48545f", 3) +
              path("M36,30 C40,25 45,23 48,24 C47,27 46,29 47,30 Z", "#48545f", INK, 1.5) +
              path("M18,23 C24,20.5 30,20.5 34,21.5", "none", "#8796a3", 2.4) + mouth + teeth + eyes + brows)
    write("aimingShark", svg(90, 60, aiming))

    # The fin that swims to the cave when the pack grows; it travels left unless mirrored.
    fin = (ellipse(32, 47, 27, 9, "#e8f7ff", "#9fd6ee", 2.5) +
           path("M40,47 C47,44 53,45 58,48 C53,49 47,50 40,47 Z", "#ffffff", "#9fd6ee", 1.5) +
           path("M10,47 C14,34 22,16 42,5 C37,18 37,33 46,47 Z", "#5f7080", INK, 3.2) +
           path("M16,43 C20,32 26,21 34,13", "none", "#8796a3", 3) +
           path("M7,48 C17,52 38,52 50,48", "none", "#ffffff", 3))
    write("newFin", svg(60, 60, fin))


# ---------------------------------------------------------------- cave, ripples, flash (tinted: whites and greys)

def lumpy_circle(cx, cy, r, lumps, depth, seed):
    rnd = random.Random(seed)
    pts = []
    n = lumps * 4
    for i in range(n):
        a = 2 * math.pi * i / n
        k = r * (1 + depth * math.sin(a * lumps) * (0.6 + 0.4 * rnd.random()))
        pts.append((cx + k * math.cos(a), cy + k * math.sin(a)))
    return pts


def draw_cave():
    rocks = polygon(lumpy_circle(50, 50, 45, 9, 0.07, 4), "#ffffff", "#3a3a3a", 4.5)
    ledge = polygon(lumpy_circle(50, 50, 36, 7, 0.06, 9), "#b4b4b4", "#3a3a3a", 2.5)
    depth = circle(50, 51, 27, "#6a6a6a") + circle(50, 52, 19, "#3c3c3c") + circle(50, 53, 11, "#1e1e1e")
    glints = (path("M22,30 C28,20 40,14 52,13", "none", "#ffffff", 3.5, opacity=0.9) +
              circle(76, 66, 3, "#e0e0e0") + circle(28, 70, 2.4, "#e0e0e0") + circle(70, 26, 2, "#e0e0e0"))
    write("cave", svg(100, 100, rocks + ledge + depth + glints))

    rings = (circle(50, 50, 48, "#ffffff", opacity=0.35) +
             circle(50, 50, 44, "none", "#ffffff", 3.5) +
             circle(50, 50, 38, "none", "#ffffff", 2.5, stroke_opacity=0.7) +
             "".join(path(f"M{fmt(50 + 46 * math.cos(a))},{fmt(50 + 46 * math.sin(a))} "
                          f"A46,46 0 0 1 {fmt(50 + 46 * math.cos(a + 0.35))},{fmt(50 + 46 * math.sin(a + 0.35))}",
                          "none", "#ffffff", 3)
                     for a in [i * math.pi / 3 + 0.2 for i in range(6)]))
    write("caveRipples", svg(100, 100, rings))

    # A glowing rim just outside the rocks, fading outward: the theme tints it to set the cave off a dark sea.
    halo = ('<radialGradient id="rim" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">'
            '<stop offset="0.6" stop-color="#ffffff" stop-opacity="0"/>'
            '<stop offset="0.7" stop-color="#ffffff" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    write("caveRim", svg(100, 100, circle(50, 50, 50, "url(#rim)") + circle(50, 50, 36, "none", "#ffffff", 3.5), halo))

    glow = ('<radialGradient id="glow" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="0.45" stop-color="#ffffff" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    rays = polygon(star_points(50, 50, 49, 22, 8, -90), "#ffffff", opacity=0.55)
    write("caveFlash", svg(100, 100, rays + circle(50, 50, 50, "url(#glow)"), glow))


# ---------------------------------------------------------------- coral border block

def draw_coral():
    # Reads as reef whether the border stretches it three times long or not: lumps and pores, no straight lines
    # across it.
    body = rect(3, 3, 94, 94, "#f08070", "#9c3f34", 5, rx=16)
    lumps = "".join(ellipse(x, y, rx, ry, "#f6a091") for x, y, rx, ry in
                    [(26, 26, 15, 12), (68, 22, 13, 10), (48, 52, 14, 12), (22, 72, 12, 11), (74, 70, 15, 13)])
    pores = "".join(circle(x, y, r, "#c95c4d") for x, y, r in
                    [(26, 27, 3.5), (19, 22, 2.2), (68, 23, 3.2), (75, 19, 2), (48, 53, 3.6), (41, 48, 2.2),
                     (22, 73, 3.2), (74, 71, 3.6), (82, 66, 2.2), (55, 80, 2.6), (86, 42, 2.6), (12, 46, 2.4),
                     (38, 10, 1.8), (58, 37, 2)])
    shine = path("M12,30 C12,18 18,12 30,11", "none", "#ffd0c6", 4)
    write("coral", svg(100, 100, body + lumps + pores + shine))


# ---------------------------------------------------------------- ropes with floats (horizontal, 3 x 0.22)

def rope_line(length, y, colour, shade):
    twist = "".join(line(x, y - 2.4, x + 3.5, y + 2.4, shade, 1.4) for x in range(6, length - 6, 7))
    return (line(4, y, length - 4, y, INK, 8.5) + line(4, y, length - 4, y, colour, 5.5) + twist)


def float_barrel(x, y, fill, band):
    return (rect(x - 9, y - 9, 18, 18, fill, INK, 2.2, rx=7) + rect(x - 2.5, y - 9, 5, 18, band) +
            rect(x - 9, y - 9, 18, 18, "none", INK, 2.2, rx=7) + path(f"M{x - 6},{y - 5} L{x - 6},{y + 1}", "none", "#ffffff", 2, opacity=0.7))


def float_ball(x, y, r, fill):
    return circle(x, y, r, fill, INK, 2.2) + path(f"M{x - r * 0.55},{y - r * 0.1} A{r * 0.6},{r * 0.6} 0 0 1 {x - r * 0.05},{y - r * 0.6}",
                                                  "none", "#ffffff", 1.8, opacity=0.8)


def skull(x, y, s, bone="#e8e2c8", hole=INK, outline=INK):
    # a skull seen from the front, `s` about its width
    k = s / 20
    head = path(f"M{x - 10 * k},{y + 1 * k} C{x - 10 * k},{y - 11 * k} {x + 10 * k},{y - 11 * k} {x + 10 * k},{y + 1 * k} "
                f"C{x + 10 * k},{y + 5 * k} {x + 7 * k},{y + 6 * k} {x + 6 * k},{y + 9 * k} L{x - 6 * k},{y + 9 * k} "
                f"C{x - 7 * k},{y + 6 * k} {x - 10 * k},{y + 5 * k} {x - 10 * k},{y + 1 * k} Z", bone, outline, 1.8 * k)
    eyes = ellipse(x - 4 * k, y, 3 * k, 3.3 * k, hole) + ellipse(x + 4 * k, y, 3 * k, 3.3 * k, hole)
    nose = polygon([(x, y + 3 * k), (x - 1.5 * k, y + 5.5 * k), (x + 1.5 * k, y + 5.5 * k)], hole)
    teeth = "".join(line(x + i * 2.5 * k, y + 6.8 * k, x + i * 2.5 * k, y + 9 * k, hole, 0.9 * k) for i in (-1, 0, 1))
    return head + eyes + nose + teeth


def draw_ropes():
    length, y = 300, 11
    rope = rope_line(length, y, "#f5efd9", "#c9bf9f")
    rope += "".join(float_barrel(x, y, "#f05a3c" if i % 2 == 0 else "#ffffff", "#ffffff" if i % 2 == 0 else "#f05a3c")
                    for i, x in enumerate(range(25, 290, 25)))
    write("rope", svg(length, 22, rope))

    alt = rope_line(length, y, "#f5efd9", "#c9bf9f")
    for i, x in enumerate(range(20, 300, 20)):
        big = i % 3 == 1
        alt += float_ball(x, y, 9.5 if big else 6, "#fbda35" if big else "#2f7fd8")
    write("altRope", svg(length, 22, alt))

    # The special theme's rope: a frayed bone-white cord strung with skulls and pumpkin floats.
    spooky = rope_line(length, y, "#e8e2c8", "#a69f84")
    for i, x in enumerate(range(25, 290, 25)):
        if i % 2 == 0:
            spooky += skull(x, y + 0.5, 17)
        else:
            spooky += (ellipse(x, y, 9, 8, "#ff9e00", INK, 2.2) + path(f"M{x - 3},{y - 7.5} C{x - 4},{y} {x - 4},{y} {x - 3},{y + 7.5}", "none", "#c46f00", 1.5) +
                       path(f"M{x + 3},{y - 7.5} C{x + 4},{y} {x + 4},{y} {x + 3},{y + 7.5}", "none", "#c46f00", 1.5) +
                       rect(x - 1.5, y - 11, 3, 4, "#5b7d2a", INK, 1))
    write("ropeSpecial", svg(length, 22, spooky))


# ---------------------------------------------------------------- rafts (tinted by ring colours)

def draw_raft():
    planks = ""
    for i in range(5):
        x = 2 + i * 19.2
        shade = "#ffffff" if i % 2 == 0 else "#ececec"
        planks += rect(x, 2, 19.2, 96, shade)
        planks += path(f"M{x + 6},12 C{x + 9},30 {x + 4},50 {x + 7},88", "none", "#d2d2d2", 1.6)
        planks += path(f"M{x + 13},20 C{x + 11},40 {x + 15},60 {x + 12},80", "none", "#dcdcdc", 1.2)
    gaps = "".join(line(2 + i * 19.2, 3, 2 + i * 19.2, 97, "#8c8c8c", 2.2) for i in range(1, 5))
    beams = "".join(rect(2, y, 96, 7, "#c8c8c8") + line(2, y + 7, 98, y + 7, "#9a9a9a", 1.2) for y in (13, 80))
    nails = "".join(circle(2 + i * 19.2 + 9.6, y + 3.5, 1.6, "#7a7a7a") for i in range(5) for y in (13, 80))
    frame = rect(2, 2, 96, 96, "none", "#7a7a7a", 3, rx=5)
    write("raft", svg(100, 100, planks + gaps + beams + nails + frame))

    write("raftOutline", svg(100, 100, rect(0, 0, 100, 100, "#ffffff", rx=12) +
                                     rect(5, 5, 90, 90, "none", "#e6e6e6", 2, rx=9)))

    # A soft halo: the solid core covers what the outline did, layers of fading white spread past it.
    halo = "".join(rect(i * 1.2, i * 1.2, 100 - i * 2.4, 100 - i * 2.4, "#ffffff", rx=16 - i, opacity=0.22)
                   for i in range(5))
    halo += rect(6, 6, 88, 88, "#ffffff", rx=10)
    write("raftUnderOutline", svg(100, 100, halo))

    # The ring's marks, for eyes that do not tell the ring colours apart: dots along the lower edge, right to
    # left, one more per ring nearer the cave. Drawn in their own white and ink, they read on every ring colour.
    for count in range(1, 5):
        dots = "".join(circle(84 - i * 17, 84, 7.5, "#ffffff", INK, 3) for i in range(count))
        write(f"raftMarks{count}", svg(100, 100, dots))


# ---------------------------------------------------------------- aim, pickup, hints, effects

def pickup(halo, ring_fill, band, water, fin, foam, extras=""):
    """A life ring with a fin in it, on a soft glow of `halo`."""
    glow = ('<radialGradient id="halo" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0.55" stop-color="{halo}" stop-opacity="0.7"/>'
            f'<stop offset="1" stop-color="{halo}" stop-opacity="0"/></radialGradient>')
    ring = circle(50, 50, 50, "url(#halo)") + circle(50, 50, 34, ring_fill, INK, 4.5)
    for i in range(4):
        a0, a1 = math.radians(i * 90 + 20), math.radians(i * 90 + 70)
        ring += path(f"M{fmt(50 + 34 * math.cos(a0))},{fmt(50 + 34 * math.sin(a0))} A34,34 0 0 1 "
                     f"{fmt(50 + 34 * math.cos(a1))},{fmt(50 + 34 * math.sin(a1))} "
                     f"L{fmt(50 + 19 * math.cos(a1))},{fmt(50 + 19 * math.sin(a1))} A19,19 0 0 0 "
                     f"{fmt(50 + 19 * math.cos(a0))},{fmt(50 + 19 * math.sin(a0))} Z", band)
    ring += circle(50, 50, 34, "none", INK, 4.5) + circle(50, 50, 19, water, INK, 4)
    ring += path("M37,58 C41,50 46,40 56,34 C53,42 53,50 60,58 Z", fin, INK, 2.6)
    ring += path("M34,59 C42,62 56,62 66,59", "none", foam, 3)
    ring += path("M22,36 A30,30 0 0 1 36,22", "none", "#ffffff", 4, opacity=0.8)
    return svg(100, 100, ring + extras, glow)


def draw_marks():
    write("pickup", pickup("#ffffff", "#ffffff", "#f05a3c", "#26a8df", "#5f7080", "#e8f7ff"))
    # The special theme's: a bone-white ring banded in pumpkin orange on a slime-green glow, the zombie
    # shark's fin, stitched, in dark swamp water.
    stitches = "".join(line(44 + i * 4, 44 + i * 3.5, 48 + i * 4, 47 + i * 3.5, "#2c3b22", 1.6) for i in range(3))
    write("pickupSpecial", pickup("#9dff6a", "#e8e2c8", "#ff9e00", "#0e3a40", "#7d9a69", "#9dff6a", stitches))

    write("reticle", svg(100, 100, circle(50, 50, 43, "#ffffff", "#1f4359", 10) + circle(38, 38, 10, "#ffffff", opacity=0.9)))

    # Dashes fading out along the shot's line; the first starts clear of the cave's mouth.
    dashes = ""
    x = 60
    while x < 790:
        dashes += rect(x, 1.5, 26, 9, "#ffffff", rx=4.5, opacity=fmt(1 - 0.6 * (x - 60) / 730))
        x += 44
    write("aimProjection", svg(800, 12, dashes))

    hand = (path("M40,56 L40,14 C40,6 54,6 54,14 L54,44 C58,40 66,41 67,47 C71,43 79,45 79,51 "
                 "C83,48 91,51 90,58 L88,76 C86,88 78,96 64,96 L52,96 C44,96 38,92 34,86 L18,64 "
                 "C14,58 20,50 28,54 Z", "#ffe0c4", INK, 5) +
            path("M54,44 L54,60 M67,47 L67,61 M79,51 L79,62", "none", "#c99b7a", 3) +
            path("M44,14 C44,10 50,10 50,14", "none", "#ffffff", 3, opacity=0.8) +
            rect(42, 90, 44, 10, "#ffffff", INK, 4, rx=4))
    write("fingerHint", svg(100, 100, group(hand, x=2, y=2, scale=0.96)))

    # A speed-up step: a bold bolt on a round dark badge with a light rim, so that it reads as an icon on
    # sand, sea and every special backdrop alike.
    bolt = [(34, 6), (15, 34), (27, 34), (21, 55), (45, 24), (33, 24), (41, 6)]
    badge = circle(30, 30, 27.5, "#1f4359", "#fff3a6", 3.5) + circle(30, 30, 22, "none", "#2e6080", 2)
    write("lightning", svg(60, 60, badge + polygon(bolt, "#ffdd33", INK, 2.5) +
                           polygon([(34, 10), (20, 31), (24.5, 31), (37.5, 10)], "#fff8c8")))
    # Only the mask's rectangle counts; its picture is never drawn.
    write("lightningMask", svg(10, 10, rect(0, 0, 10, 10, "#ffffff")))

    burst = polygon(star_points(50, 50, 48, 30, 9, -80), "#ff4830", "#7d1408", 5)
    burst += polygon(star_points(50, 50, 32, 22, 9, -80), "#ffb02e")
    bang = path("M45,22 L55,22 L52,58 L48,58 Z", "#ffffff", INK, 3) + circle(50, 70, 6, "#ffffff", INK, 3)
    write("ouch", svg(100, 100, burst + bang))

    # Ripples on the open water, tinted by the wave colour.
    write("ripple", svg(70, 16, path("M4,11 C10,3 16,3 22,10 C28,3 34,3 40,10 C46,3 52,3 58,10 C61,7 64,6 66,7",
                                        "none", "#ffffff", 3.5)))


# ---------------------------------------------------------------- beach (tinted by the beach colour)

def draw_sand():
    rnd = random.Random(7)
    specks = "".join(circle(rnd.uniform(5, 1195), rnd.uniform(5, 355), rnd.uniform(2, 4.5),
                            rnd.choice(["#eeeeee", "#e6e6e6", "#f4f4f4"])) for _ in range(220))
    dunes = "".join(path(f"M{x},{y} C{x + 40},{y - 12} {x + 110},{y - 12} {x + 150},{y}", "none", "#ececec", 5)
                    for x, y in [(60, 90), (420, 60), (800, 110), (220, 240), (640, 280), (980, 220)])
    write("sand", svg(1200, 360, rect(0, 0, 1200, 360, "#ffffff") + dunes + specks))

    # The wet edge where the sand meets the sea: scallops toward the water (up; the top beach flips it).
    d = "M0,25 L0,12"
    for i in range(24):
        x = i * 50
        d += f" C{x + 12},{2 + (i % 3)} {x + 38},{2 + (i % 3)} {x + 50},12"
    d += " L1200,25 Z"
    inner = "M0,25 L0,19" + "".join(f" C{i * 50 + 12},{12 + (i % 2)} {i * 50 + 38},{12 + (i % 2)} {i * 50 + 50},19"
                                     for i in range(24)) + " L1200,25 Z"
    write("shore", svg(1200, 25, path(d, "#e4e4e4") + path(inner, "#d0d0d0")))


# ---------------------------------------------------------------- beach decorations: one item each

def shell(x, y, s, rot, fill="#ffd7c2"):
    k = s / 20
    ribs = "".join(line(0, 8 * k, i * 3 * k, -7 * k, "#c98f74", 1.1 * k) for i in (-2, -1, 0, 1, 2))
    body = path(f"M{-10 * k},{2 * k} C{-10 * k},{-10 * k} {10 * k},{-10 * k} {10 * k},{2 * k} L{3 * k},{8 * k} "
                f"L{-3 * k},{8 * k} Z", fill, "#7a4a3a", 1.8 * k)
    base = rect(-4 * k, 7 * k, 8 * k, 3.5 * k, fill, "#7a4a3a", 1.5 * k, rx=1.2 * k)
    return group(body + ribs + base, x=x, y=y, rot=rot)


def starfish(x, y, s, rot, fill="#ff8a3d", dots="#ffc08a", outline="#8a3a10"):
    star = polygon(star_points(0, 0, s / 2, s / 4.6, 5), fill, outline, s * 0.06)
    spots = "".join(circle(s * 0.2 * math.cos(math.radians(-90 + i * 72)), s * 0.2 * math.sin(math.radians(-90 + i * 72)),
                           s * 0.045, dots) for i in range(5))
    return group(star + spots + circle(0, 0, s * 0.06, dots), x=x, y=y, rot=rot)


def pebble(x, y, rx, ry, fill="#b9b3a0", outline="#6b6552"):
    return ellipse(x, y, rx, ry, fill, outline, min(rx, ry) * 0.3) + ellipse(x - rx * 0.3, y - ry * 0.3, rx * 0.3, ry * 0.25, "#ffffff", opacity=0.45)


def towel(x, y, w, h, rot, base, stripe):
    stripes = "".join(rect(-w / 2 + i * w / 6, -h / 2, w / 12, h, stripe) for i in range(6))
    fringe = "".join(line(-w / 2 - 3, -h / 2 + 3 + i * (h - 6) / 5, -w / 2, -h / 2 + 3 + i * (h - 6) / 5, base, 1.5)
                     + line(w / 2, -h / 2 + 3 + i * (h - 6) / 5, w / 2 + 3, -h / 2 + 3 + i * (h - 6) / 5, base, 1.5)
                     for i in range(6))
    return group(fringe + rect(-w / 2, -h / 2, w, h, base) + stripes + rect(-w / 2, -h / 2, w, h, "none", INK, 2.4, rx=2),
                 x=x, y=y, rot=rot)


def bucket(x, y, r, fill, rot=0):
    # seen from above: the rim, the dark inside with sand, the handle across
    body = (circle(0, 0, r, fill, INK, r * 0.14) + circle(0, 0, r * 0.72, "#d9cf9e", INK, r * 0.08) +
            circle(-r * 0.15, r * 0.1, r * 0.3, "#c4b77f") +
            path(f"M{-r},0 C{-r * 0.6},{-r * 1.5} {r * 0.6},{-r * 1.5} {r},0", "none", INK, r * 0.12))
    return group(body, x=x, y=y, rot=rot)


def spade(x, y, s, rot, fill):
    k = s / 30
    return group(rect(-2 * k, -15 * k, 4 * k, 18 * k, "#f5efd9", INK, 1.6 * k, rx=1.5 * k) +
                 path(f"M{-7 * k},{2 * k} L{7 * k},{2 * k} L{6 * k},{10 * k} C{4 * k},{15 * k} {-4 * k},{15 * k} {-6 * k},{10 * k} Z",
                      fill, INK, 1.8 * k) + rect(-5 * k, -17 * k, 10 * k, 4 * k, fill, INK, 1.6 * k, rx=2 * k),
                 x=x, y=y, rot=rot)


def sandcastle(x, y, s):
    # from above: four round towers joined by walls around a square keep with a flag
    k = s / 40
    walls = rect(-14 * k, -14 * k, 28 * k, 28 * k, "#e9d9a0", "#8a7440", 2.2 * k)
    keep = rect(-7 * k, -7 * k, 14 * k, 14 * k, "#f3e6b5", "#8a7440", 2 * k)
    merlons = "".join(rect(-6 * k + i * 4.5 * k, -6 * k, 2.5 * k, 2.5 * k, "#d5c284") for i in range(3))
    towers = "".join(circle(cx * k, cy * k, 7 * k, "#f3e6b5", "#8a7440", 2.2 * k) + circle(cx * k, cy * k, 3.5 * k, "#d5c284")
                     for cx, cy in [(-14, -14), (14, -14), (14, 14), (-14, 14)])
    flag = line(0, 0, 0, -12 * k, INK, 1.4 * k) + polygon([(0, -12 * k), (8 * k, -9.5 * k), (0, -7 * k)], "#f05a3c", INK, 1 * k)
    return group(walls + keep + merlons + towers + flag, x=x, y=y)


def flipflops(x, y, s, rot, fill):
    k = s / 30
    one = (path(f"M0,{-13 * k} C{6 * k},{-13 * k} {6 * k},{-3 * k} {4 * k},{2 * k} C{3 * k},{6 * k} {5 * k},{13 * k} 0,{13 * k} "
                f"C{-5 * k},{13 * k} {-4 * k},{6 * k} {-4 * k},{2 * k} C{-6 * k},{-3 * k} {-6 * k},{-13 * k} 0,{-13 * k} Z",
                fill, INK, 1.8 * k) +
           path(f"M{-4.5 * k},{-1 * k} L0,{-8 * k} L{4.5 * k},{-1 * k}", "none", "#ffffff", 2.2 * k))
    return group(group(one, x=-5 * k, rot=-6) + group(one, x=6 * k, y=3 * k, rot=8), x=x, y=y, rot=rot)


def umbrella(x, y, r, a, b):
    body = ""
    for i in range(8):
        a0, a1 = math.radians(i * 45), math.radians(i * 45 + 45)
        body += polygon([(0, 0), (r * math.cos(a0), r * math.sin(a0)), (r * math.cos(a1), r * math.sin(a1))],
                        a if i % 2 == 0 else b)
    body += polygon([(r * math.cos(math.radians(i * 45)), r * math.sin(math.radians(i * 45))) for i in range(8)],
                    "none", INK, r * 0.08)
    body += circle(0, 0, r * 0.12, "#ffffff", INK, r * 0.05)
    return group(body, x=x, y=y, rot=12)


def footprints(x0, y, count, step, s, rot=0):
    def foot(fx, fy, flip):
        k = s / 10
        sole = ellipse(0, 0, 3.2 * k, 5.5 * k, "#000000", opacity=0.18)
        toes = "".join(circle(i * 1.6 * k - 3 * k, -7 * k + abs(i - 1.5) * 0.6 * k, 0.9 * k, "#000000", opacity=0.18)
                       for i in range(4))
        return group(group(sole + toes, sx=-1 if flip else 1), x=fx, y=fy, rot=90)
    out = ""
    for i in range(count):
        out += foot(x0 + i * step, y + (-s * 0.5 if i % 2 else s * 0.5), i % 2)
    return group(out, rot=rot)


def fish(x, y, s, rot, fill, fin):
    k = s / 20
    return group(polygon([(6 * k, 0), (11 * k, -5 * k), (11 * k, 5 * k)], fin, INK, 1.3 * k) +
                 ellipse(0, 0, 8 * k, 4.5 * k, fill, INK, 1.5 * k) + circle(-4.5 * k, -0.8 * k, 1.1 * k, INK),
                 x=x, y=y, rot=rot)


def seaweed(x, y, s, rot):
    k = s / 30
    return group(path(f"M0,{15 * k} C{-6 * k},{5 * k} {6 * k},{-5 * k} 0,{-15 * k}", "none", "#1d6b3a", 5.5 * k) +
                 path(f"M0,{15 * k} C{-6 * k},{5 * k} {6 * k},{-5 * k} 0,{-15 * k}", "none", "#3fae5c", 3 * k) +
                 path(f"M{3 * k},{12 * k} C{9 * k},{4 * k} {3 * k},{-3 * k} {8 * k},{-8 * k}", "none", "#3fae5c", 2.5 * k),
                 x=x, y=y, rot=rot)


def duck(x, y, s, rot):
    # a rubber duck seen from above, swimming to the left
    k = s / 30
    return group(ellipse(3 * k, 0, 13 * k, 9 * k, "#ffd23a", INK, 2 * k) + polygon([(14 * k, -3 * k), (19 * k, 0), (14 * k, 3 * k)], "#ffd23a", INK, 1.6 * k) +
                 circle(-9 * k, 0, 6.5 * k, "#ffd23a", INK, 2 * k) + polygon([(-14 * k, -2.5 * k), (-20 * k, 0), (-14 * k, 2.5 * k)], "#ff8a1f", INK, 1.4 * k) +
                 circle(-10 * k, -3.5 * k, 1.1 * k, INK) + circle(-10 * k, 3.5 * k, 1.1 * k, INK) +
                 path(f"M{-1 * k},{-5 * k} C{5 * k},{-7 * k} {10 * k},{-5 * k} {11 * k},{-2 * k}", "none", "#e9b820", 1.6 * k),
                 x=x, y=y, rot=rot)


def beach_ball(x, y, r, rot):
    body = ""
    colours = ["#f05a3c", "#ffffff", "#2f7fd8", "#ffffff", "#fbda35", "#ffffff"]
    for i in range(6):
        a0, a1 = math.radians(i * 60), math.radians(i * 60 + 60)
        body += polygon([(0, 0), (r * math.cos(a0), r * math.sin(a0)),
                         (r * math.cos((a0 + a1) / 2) * 1.04, r * math.sin((a0 + a1) / 2) * 1.04),
                         (r * math.cos(a1), r * math.sin(a1))], colours[i])
    body += circle(0, 0, r, "none", INK, r * 0.12) + circle(0, 0, r * 0.2, "#ffffff", INK, r * 0.06)
    body += path(f"M{-r * 0.6},{-r * 0.3} A{r * 0.7},{r * 0.7} 0 0 1 {-r * 0.2},{-r * 0.65}", "none", "#ffffff", r * 0.12, opacity=0.8)
    return group(body, x=x, y=y, rot=rot)


def swim_ring(x, y, r, a, b):
    out = circle(0, 0, r, a, INK, r * 0.12)
    for i in range(4):
        a0, a1 = math.radians(i * 90), math.radians(i * 90 + 45)
        out += path(f"M{fmt(r * math.cos(a0))},{fmt(r * math.sin(a0))} A{r},{r} 0 0 1 {fmt(r * math.cos(a1))},{fmt(r * math.sin(a1))} "
                    f"L{fmt(r * 0.5 * math.cos(a1))},{fmt(r * 0.5 * math.sin(a1))} A{r * 0.5},{r * 0.5} 0 0 0 "
                    f"{fmt(r * 0.5 * math.cos(a0))},{fmt(r * 0.5 * math.sin(a0))} Z", b)
    out += circle(0, 0, r, "none", INK, r * 0.12) + circle(0, 0, r * 0.5, "#7fd3f0", INK, r * 0.1)
    out += path(f"M{-r * 0.75},{-r * 0.2} A{r * 0.78},{r * 0.78} 0 0 1 {-r * 0.2},{-r * 0.75}", "none", "#ffffff", r * 0.1, opacity=0.8)
    return group(out, x=x, y=y)


def mattress(x, y, w, h, rot, fill, rib):
    ribs = "".join(line(-w / 2 + i * w / 7, -h / 2 + 3, -w / 2 + i * w / 7, h / 2 - 3, rib, 2) for i in range(1, 7))
    pillow = rect(w / 2 - w / 6, -h / 2 + 2, w / 6 - 2, h - 4, rib, rx=4)
    return group(rect(-w / 2, -h / 2, w, h, fill, INK, 2.4, rx=h / 4) + ribs + pillow, x=x, y=y, rot=rot)


def foam(x, y, w):
    return path(f"M{x - w / 2},{y} C{x - w / 4},{y - 4} {x + w / 4},{y - 4} {x + w / 2},{y}", "none", "#ffffff", 2.5, opacity=0.85)


def bone(x, y, s, rot, fill="#e8e2c8"):
    k = s / 30
    knob = lambda bx: circle(bx, -3 * k, 3.6 * k, fill, INK, 1.6 * k) + circle(bx, 3 * k, 3.6 * k, fill, INK, 1.6 * k)
    shaft = rect(-11 * k, -2.6 * k, 22 * k, 5.2 * k, fill, INK, 1.6 * k)
    cover = rect(-12 * k, -1.6 * k, 24 * k, 3.2 * k, fill)
    return group(knob(-12 * k) + knob(12 * k) + shaft + cover +
                 circle(-12 * k, -3 * k, 2.4 * k, fill) + circle(-12 * k, 3 * k, 2.4 * k, fill) +
                 circle(12 * k, -3 * k, 2.4 * k, fill) + circle(12 * k, 3 * k, 2.4 * k, fill),
                 x=x, y=y, rot=rot)


def grave(x, y, w, h, rot, stone="#8e979b", dark="#5d6669"):
    # a grave slab lying flat, a cross cut into it, a crack and a tuft of dead grass
    body = rect(-w / 2, -h / 2, w, h, stone, INK, 2.4, rx=w / 2.6)
    cross = rect(-w * 0.07, -h * 0.3, w * 0.14, h * 0.55, dark) + rect(-w * 0.25, -h * 0.14, w * 0.5, h * 0.12, dark)
    crack = path(f"M{w * 0.32},{h * 0.12} L{w * 0.18},{h * 0.25} L{w * 0.26},{h * 0.4}", "none", dark, 1.5)
    moss = ellipse(-w * 0.28, h * 0.33, w * 0.14, h * 0.07, "#6f8a4a", opacity=0.9)
    return group(body + cross + crack + moss, x=x, y=y, rot=rot)


def branch(x, y, s, rot, fill="#5a4030"):
    k = s / 40
    d = (f"M{-20 * k},0 C{-10 * k},{-2 * k} {0},{2 * k} {20 * k},{-1 * k} "
         f"M{-6 * k},0 L{2 * k},{-9 * k} L{6 * k},{-13 * k} M{2 * k},{-9 * k} L{8 * k},{-8 * k} "
         f"M{6 * k},{1 * k} L{13 * k},{8 * k} M{-14 * k},{-1 * k} L{-18 * k},{-7 * k}")
    return group(path(d, "none", INK, 5 * k) + path(d, "none", fill, 2.6 * k), x=x, y=y, rot=rot)


def slime(x, y, s, fill="#7fc241"):
    k = s / 30
    blob = path(f"M{-14 * k},{2 * k} C{-15 * k},{-6 * k} {-6 * k},{-9 * k} {0},{-7 * k} C{6 * k},{-10 * k} {15 * k},{-6 * k} {14 * k},{1 * k} "
                f"C{13 * k},{7 * k} {5 * k},{9 * k} {0},{7 * k} C{-6 * k},{10 * k} {-13 * k},{8 * k} {-14 * k},{2 * k} Z",
                fill, "#2f5a14", 1.8 * k)
    return group(blob + circle(-5 * k, -2 * k, 2.2 * k, "#c9f08a") + circle(6 * k, 2 * k, 1.4 * k, "#c9f08a") +
                 circle(17 * k, 4 * k, 2.2 * k, fill, "#2f5a14", 1.2 * k), x=x, y=y)


def candle(x, y, s, wax="#efe6c8", flame="#ffcf3a"):
    # seen from above: a glow, the round top of the wax with drips, the flame leaning in the breeze
    k = s / 30
    glow = circle(0, 0, 14 * k, flame, opacity=0.25) + circle(0, 0, 10 * k, flame, opacity=0.3)
    top = circle(0, 0, 6.5 * k, wax, INK, 1.6 * k) + "".join(
        circle(6 * k * math.cos(a), 6 * k * math.sin(a), 2 * k, wax, INK, 1.2 * k) for a in (0.6, 2.4, 4.2))
    top += circle(0, 0, 6.5 * k, wax)
    fire = path(f"M0,{1 * k} C{-3 * k},{-1 * k} {-2 * k},{-5 * k} {1 * k},{-9 * k} C{2 * k},{-5 * k} {4 * k},{-2 * k} 0,{1 * k} Z",
                flame, "#c2410c", 1 * k)
    return group(glow + top + fire, x=x, y=y)


def pumpkin(x, y, s, rot=0, face=True):
    k = s / 30
    body = (ellipse(-6 * k, 1 * k, 8 * k, 11 * k, "#e88a00", INK, 1.8 * k) + ellipse(6 * k, 1 * k, 8 * k, 11 * k, "#e88a00", INK, 1.8 * k) +
            ellipse(0, 1 * k, 8 * k, 12 * k, "#ff9e00", INK, 1.8 * k) +
            path(f"M{-1 * k},{-10 * k} C{-1 * k},{-13 * k} {1 * k},{-15 * k} {3 * k},{-15 * k}", "none", "#4f6b24", 3 * k))
    if face:
        body += (polygon([(-7 * k, -2 * k), (-3 * k, -2 * k), (-5 * k, -6 * k)], "#3a1a00") +
                 polygon([(7 * k, -2 * k), (3 * k, -2 * k), (5 * k, -6 * k)], "#3a1a00") +
                 path(f"M{-8 * k},{4 * k} L{-4 * k},{6 * k} L{-2 * k},{4 * k} L{0},{6.5 * k} L{2 * k},{4 * k} L{4 * k},{6 * k} L{8 * k},{4 * k} "
                      f"C{6 * k},{10 * k} {-6 * k},{10 * k} {-8 * k},{4 * k} Z", "#3a1a00"))
    return group(body, x=x, y=y, rot=rot)


def write_strip(name, height, items):
    write(name, svg(900, height, "".join(items)))


def draw_decorations():
    # Regular sand: shells, starfish and pebbles near the water.
    write_strip("beachTop1", 45, [
        shell(40, 22, 22, -20), pebble(110, 26, 9, 6), starfish(190, 22, 34, 12), shell(290, 24, 20, 25, "#fff0e0"),
        pebble(360, 18, 6, 5), pebble(378, 30, 8, 5), starfish(470, 23, 30, -8, "#f05a3c", "#ffb09a", "#7a1f10"),
        shell(560, 22, 22, 10), pebble(640, 24, 10, 7), shell(720, 23, 18, -35, "#fff0e0"),
        starfish(810, 22, 34, 30), pebble(872, 26, 7, 5)])
    # Regular sand: towels, a bucket and spade, a sandcastle, flip-flops, a parasol.
    write_strip("beachBottom1", 70, [
        towel(90, 35, 110, 50, -4, "#2f7fd8", "#ffffff"), bucket(200, 38, 16, "#f05a3c"), spade(236, 36, 38, 30, "#fbda35"),
        sandcastle(320, 35, 56), flipflops(410, 36, 36, 15, "#ff6fa8"), umbrella(510, 35, 30, "#fbda35", "#f05a3c"),
        towel(640, 35, 100, 46, 5, "#f05a3c", "#fbda35"), shell(735, 30, 20, 18), starfish(790, 42, 30, -12),
        bucket(858, 35, 15, "#2f7fd8")])
    # Regular shallows: little fish, weed and a drifting starfish.
    write_strip("beachTop2", 40, [
        seaweed(40, 20, 34, 70), fish(130, 20, 26, 0, "#fbda35", "#ff9e00"), fish(165, 12, 18, 8, "#fbda35", "#ff9e00"),
        starfish(270, 20, 30, 20, "#ff8a3d"), seaweed(380, 20, 32, -70), fish(480, 22, 24, -6, "#ff6fa8", "#f05a3c"),
        pebble(580, 20, 10, 7, "#2a8aa8", "#135a70"), fish(680, 18, 26, 180, "#ffffff", "#fbda35"),
        seaweed(790, 20, 34, 110), fish(860, 22, 20, 170, "#fbda35", "#ff9e00")])
    # Regular shallows: toys afloat.
    write_strip("beachBottom2", 60, [
        foam(70, 50, 60), duck(70, 30, 44, 0), beach_ball(200, 30, 22, 20), foam(200, 56, 50),
        swim_ring(330, 30, 25, "#ffffff", "#f05a3c"), fish(440, 34, 26, 10, "#fbda35", "#ff9e00"),
        mattress(560, 30, 120, 38, -3, "#ff6fa8", "#ffa3c8"), foam(560, 54, 110), duck(700, 30, 40, 200),
        beach_ball(820, 30, 20, -30)])
    # Regular dusk: footprints along the beach.
    write_strip("beachTop3", 35, [footprints(20, 18, 30, 29, 12)])
    write_strip("beachBottom3", 50, [
        footprints(20, 25, 11, 28, 13), pebble(345, 26, 10, 7), shell(390, 22, 22, -15), footprints(440, 25, 9, 28, 13),
        starfish(720, 24, 30, 10), pebble(780, 30, 8, 6), footprints(810, 25, 4, 28, 13)])
    # Regular open sea: inflatables drifting.
    write_strip("altBeachBottom1", 60, [
        swim_ring(60, 30, 24, "#fbda35", "#2f7fd8"), foam(60, 56, 50), mattress(200, 30, 130, 40, 4, "#2f7fd8", "#7fb5f0"),
        beach_ball(340, 28, 22, 0), duck(440, 30, 42, 180), foam(440, 52, 46),
        swim_ring(550, 30, 24, "#ffffff", "#f05a3c"), mattress(690, 30, 120, 38, -5, "#fbda35", "#ffe98a"),
        beach_ball(830, 30, 22, 45)])

    # Special, grey dawn: graves and dead wood.
    write_strip("specialBeachTop1", 45, [
        branch(60, 24, 70, 5), grave(150, 22, 30, 40, -8), grave(215, 24, 26, 36, 12), branch(320, 22, 60, 170),
        skull(400, 24, 22), grave(480, 22, 30, 40, 4), branch(580, 24, 66, -10), grave(670, 22, 26, 38, -14),
        bone(750, 24, 40, 25), grave(840, 22, 30, 40, 6)])
    write_strip("specialBeachBottom1", 60, [
        grave(50, 30, 38, 52, -6), branch(140, 32, 80, 10), grave(240, 30, 34, 48, 10), skull(310, 30, 28),
        grave(390, 30, 38, 52, 0), candle(460, 30, 34), branch(550, 28, 80, 190), grave(650, 30, 36, 50, -10),
        bone(730, 30, 46, -20), grave(830, 30, 38, 52, 8)])
    # Special, swamp: bones, skulls and slime.
    write_strip("specialBeachTop2", 45, [
        slime(50, 24, 40), bone(140, 22, 44, 15), skull(220, 22, 26), slime(320, 24, 34, "#9bd84f"),
        bone(420, 24, 40, -30), skull(500, 22, 24), bone(590, 22, 44, 60), slime(690, 24, 40),
        skull(780, 22, 26), bone(860, 24, 36, -10)])
    write_strip("specialBeachBottom2", 60, [
        skull(50, 30, 34), bone(130, 28, 50, -20), slime(230, 32, 50), bone(320, 32, 46, 40), skull(400, 30, 30),
        slime(490, 32, 44, "#9bd84f"), bone(580, 30, 50, 10), skull(670, 30, 34), bone(750, 32, 44, -50),
        slime(845, 32, 46)])
    # Special, dark night: candles and skulls.
    write_strip("specialBeachTop3", 40, [
        candle(40, 20, 34), skull(110, 20, 24), candle(190, 20, 30), bone(270, 20, 38, 20), candle(350, 20, 34),
        skull(430, 20, 24), candle(510, 20, 30), bone(590, 20, 38, -25), candle(670, 20, 34), skull(750, 20, 24),
        candle(830, 20, 30)])
    write_strip("specialBeachBottom3", 55, [
        candle(50, 28, 44), skull(140, 28, 32), candle(220, 28, 38), pumpkin(310, 30, 40), candle(400, 28, 44),
        bone(480, 28, 46, 30), candle(560, 28, 38), skull(640, 28, 32), pumpkin(730, 30, 40), candle(820, 28, 44)])
    # Special, blood red: pumpkins among bones and candles.
    write_strip("specialBeachTop4", 50, [
        pumpkin(50, 26, 40, -8), bone(140, 25, 42, 20), candle(220, 25, 34), pumpkin(300, 26, 36, 10),
        skull(380, 25, 28), pumpkin(460, 26, 40, -4), bone(550, 25, 42, -30), candle(630, 25, 34),
        pumpkin(710, 26, 36, 8), skull(790, 25, 28), pumpkin(860, 26, 38, -10)])
    write_strip("specialBeachBottom4", 60, [
        pumpkin(60, 30, 48, 6), candle(150, 30, 40), branch(240, 30, 76, -8, "#3e2a1e"), pumpkin(340, 30, 44, -10),
        skull(420, 30, 34), pumpkin(500, 30, 48, 4), bone(590, 30, 48, 15), candle(670, 30, 40),
        pumpkin(760, 30, 44, -6), skull(850, 30, 32)])


def main():
    draw_sharks()
    draw_cave()
    draw_coral()
    draw_ropes()
    draw_raft()
    draw_marks()
    draw_sand()
    draw_decorations()


if __name__ == "__main__":
    main()
