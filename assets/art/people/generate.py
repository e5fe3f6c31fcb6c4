#!/usr/bin/env python3
"""Draws the raft people: sunbathers, their tops and the special-theme monsters.

Every picture shares one 50 x 70 body layout (head at the top, seen from straight above) so the tops line up with
the bodies they are laid over. A picture is a stack of layers; each layer first paints the outline of all of its
silhouettes, then their fills, so touching parts of one layer merge and a later layer stands out from an earlier
one. Run it from anywhere: it writes the SVG files next to itself.
"""
import itertools
import math
import os

INK = "#1d2b36"
EDGE = 2.2          # outline width outside each silhouette (about 4.5 % of the short side)
RIM = 1.3           # extra light rim outside the outline, so monsters read on dark seas
CX = 25.0
HEAD_Y = 13.0
TORSO_TOP = 20.5
WAIST_Y = 44.0
HERE = os.path.dirname(os.path.abspath(__file__))


def num(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def circle(x, y, r):
    return f'circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}"'


def ellipse(x, y, rx, ry, angle=0):
    rot = f' transform="rotate({num(angle)} {num(x)} {num(y)})"' if angle else ""
    return f'ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}"{rot}'


def rect(x, y, w, h, r=0, angle=0):
    rot = f' transform="rotate({num(angle)} {num(x + w / 2)} {num(y + h / 2)})"' if angle else ""
    rr = f' rx="{num(r)}"' if r else ""
    return f'rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{rr}{rot}'


def polygon(points):
    return f'polygon points="{pts(points)}"'


def path(d):
    return f'path d="{d}"'


def fill(geom, colour, extra=""):
    return f'<{geom} fill="{colour}"{extra}/>'


def line(points, colour, width):
    """A round-capped stroke; a layer merges consecutive strokes of one colour and width into a single path."""
    return (colour, num(width), "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points))


def strokes(colour, width, d):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


class Layer:
    def __init__(self):
        self.items = []      # (geometry, colour, limb width or None), painted with an outline
        self.details = []    # finished SVG elements painted on top, without outline

    def shape(self, geom, colour):
        self.items.append((geom, colour, None))
        return self

    def limb(self, points, width, colour):
        self.items.append((f'polyline points="{pts(points)}"', colour, width))
        return self

    def detail(self, svg):
        self.details.append(svg)
        return self

    def outline(self, colour, grow):
        body = []
        for geom, _, width in self.items:
            if width is None:
                body.append(f"<{geom}/>")
            else:
                body.append(f'<{geom} fill="none" stroke-width="{num(width + 2 * grow)}"/>')
        return f'<g fill="{colour}" stroke="{colour}" stroke-width="{num(2 * grow)}">' + "".join(body) + "</g>"

    def render(self):
        out = [self.outline(INK, EDGE)]
        for geom, colour, width in self.items:
            if width is None:
                out.append(fill(geom, colour))
            else:
                out.append(f'<{geom} fill="none" stroke="{colour}" stroke-width="{num(width)}"/>')
        for key, run in itertools.groupby(self.details, key=lambda d: d[:2] if isinstance(d, tuple) else d):
            run = list(run)
            out += [strokes(*key, "".join(d for _, _, d in run))] if isinstance(key, tuple) else run
        return "".join(out)


class Picture:
    # Shrinks every figure a little about the centre, leaving room for the outline and for turning on the raft.
    FIT = 0.92

    def __init__(self, rim=None, scale=FIT):
        self.layers = []
        self.rim = rim
        self.scale = scale

    def layer(self):
        layer = Layer()
        self.layers.append(layer)
        return layer

    def svg(self):
        body = "".join(layer.render() for layer in self.layers)
        if self.rim:
            # One light rim around the whole figure, under every layer's dark outline.
            halo = Layer()
            halo.items = [item for layer in self.layers for item in layer.items]
            body = halo.outline(self.rim, EDGE + RIM) + body
        # Every stroke in the picture is round-ended; the root group says so once for all of them.
        fit = ""
        if self.scale != 1.0:
            fit = f' transform="translate(25 35) scale({self.scale:g}) translate(-25 -35)"'
        body = f'<g stroke-linecap="round" stroke-linejoin="round"{fit}>{body}</g>'
        return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 70">{body}</svg>\n'


# ---- body layout -------------------------------------------------------------------------------------------------

BUILDS = {
    # shoulder half width, waist half width, waist height, hip half width, arm width, leg width, head radius
    "guy": dict(shoulder=10.3, waist=8.2, waist_y=34, hip=8.6, arm=5.4, leg=7.2, head=8.4),
    "gal": dict(shoulder=8.9, waist=6.4, waist_y=34, hip=8.4, arm=4.7, leg=6.6, head=8.1),
    "chubby": dict(shoulder=11.2, waist=12.6, waist_y=34, hip=10.6, arm=6.0, leg=8.2, head=8.8),
    "bony": dict(shoulder=9.6, waist=6.0, waist_y=36, hip=8.0, arm=3.4, leg=3.8, head=8.4),
}


def half_width(build, y):
    """Half width of the torso at height y: rounded shoulders, then a smooth taper through the waist to the hips."""
    b = BUILDS[build]
    corner = 3.0
    if y < TORSO_TOP + corner:
        dy = TORSO_TOP + corner - y
        return b["shoulder"] - corner + math.sqrt(max(corner * corner - dy * dy, 0.0))
    if y < b["waist_y"]:
        t = (y - TORSO_TOP - corner) / (b["waist_y"] - TORSO_TOP - corner)
        return b["shoulder"] + (b["waist"] - b["shoulder"]) * (1 - math.cos(t * math.pi)) / 2
    t = (y - b["waist_y"]) / (WAIST_Y - b["waist_y"])
    return b["waist"] + (b["hip"] - b["waist"]) * (1 - math.cos(t * math.pi)) / 2


def band(build, top, bottom, grow, steps=6):
    """A closed outline following the torso sides between two heights, grown outwards by `grow`."""
    ys = [top + (bottom - top) * i / steps for i in range(steps + 1)]
    right = [(CX + half_width(build, y) + grow, y) for y in ys]
    left = [(CX - half_width(build, y) - grow, y) for y in reversed(ys)]
    return right + left


def torso_geom(build):
    ys = [TORSO_TOP + i * 0.75 for i in range(5)] + [TORSO_TOP + 3 + i * 2.6 for i in range(1, 9)]
    right = [(CX + half_width(build, y), y) for y in ys]
    left = [(CX - half_width(build, y), y) for y in reversed(ys)]
    top = [(CX - half_width(build, TORSO_TOP) + 0.2, TORSO_TOP)]
    return polygon(top + right + left)


def arm_path(build, side, pose):
    b = BUILDS[build]
    sx = b["shoulder"] - 2.0
    poses = {
        "side": [(sx, 23.5), (sx + 2.6, 33), (sx + 3.0, 42)],
        "hips": [(sx, 23.5), (sx + 4.6, 32), (b["waist"] + 0.5, 39)],
        "spread": [(sx, 23.5), (sx + 6, 16), (sx + 8.6, 8.5)],
        "behind": [(sx, 23.5), (sx + 6.8, 15), (4.5, 8.5)],
        "chest": [(sx, 23.5), (sx + 3.4, 32), (5.6, 31)],
        "book": [(sx, 23.5), (sx + 2.4, 31), (8.0, 29.5)],
        "paper": [(sx, 23.5), (sx + 3.0, 30), (12.0, 28)],
        "selfie": [(sx, 23.5), (sx + 5.5, 14), (sx + 6, 6.5)],
        "cream": [(sx, 23.5), (sx + 3.6, 31), (1.0, 33.5)],
        "reach": [(sx, 23.5), (sx + 5.5, 14.5), (sx + 4.5, 6.5)],
    }
    return [(CX + side * x, y) for x, y in poses[pose]]


def leg_path(side, pose):
    poses = {
        "straight": [(4.3, 42), (4.7, 52), (4.5, 62)],
        "spread": [(4.3, 42), (7.0, 52), (9.5, 61)],
        "cross": [(4.3, 42), (2.6, 52), (-2.8, 61.5)],
    }
    return [(CX + side * x, y) for x, y in poses[pose]]


class Limb:
    """An arm or leg: its own layer (so it keeps an outline against the body) and the points it runs through."""

    def __init__(self, layer, points):
        self.layer = layer
        self.points = points

    @property
    def end(self):
        return self.points[-1]


class Person:
    """One lying figure assembled from the shared layout, ready to take props and clothes."""

    def __init__(self, build, skin, rim=None, scale=Picture.FIT):
        self.build = build
        self.b = BUILDS[build]
        self.skin = skin
        self.pic = Picture(rim, scale)
        self.head_y = HEAD_Y

    def legs(self, pose="straight", colour=None, feet=None):
        legs = []
        for side in (-1, 1):
            leg = Limb(self.pic.layer(), leg_path(side, pose))
            leg.layer.limb(leg.points, self.b["leg"], colour or self.skin)
            if feet:
                x, y = leg.end
                leg.layer.shape(ellipse(x, y + 0.6, self.b["leg"] / 2 + 0.6, 3.2), feet)
            legs.append(leg)
        return legs

    def arm(self, side, pose, colour=None, hand=None):
        arm = Limb(self.pic.layer(), arm_path(self.build, side, pose))
        arm.layer.limb(arm.points, self.b["arm"], colour or self.skin)
        if hand:
            arm.layer.shape(circle(*arm.end, self.b["arm"] / 2 + 0.5), hand)
        return arm

    def arms(self, pose="side", colour=None, hand=None):
        return [self.arm(side, pose, colour, hand) for side in (-1, 1)]

    def torso(self, colour=None):
        return self.pic.layer().shape(torso_geom(self.build), colour or self.skin)

    def trunks(self, colour, stripe=None):
        hip = self.b["hip"] + 0.4
        layer = self.pic.layer().shape(polygon([(CX - hip + 0.3, 38.5), (CX + hip - 0.3, 38.5), (CX + hip + 0.4, 50),
                                                (CX + 0.9, 50), (CX, 47.5), (CX - 0.9, 50),
                                                (CX - hip - 0.4, 50)]), colour)
        if stripe:
            layer.detail(line([(CX + hip - 1.6, 39.5), (CX + hip - 1.2, 49)], stripe, 1.6))
            layer.detail(line([(CX - hip + 1.6, 39.5), (CX - hip + 1.2, 49)], stripe, 1.6))
        return layer

    def bikini(self, colour, torso_layer, tie=None):
        hip = self.b["hip"] - 0.2
        for side in (-1, 1):
            torso_layer.detail(fill(ellipse(CX + side * 3.5, 27.6, 3.4, 2.9), colour, f' stroke="{INK}" '
                                    'stroke-width="0.9"'))
        torso_layer.detail(line([(CX - 7, 25.2), (CX, 27.6), (CX + 7, 25.2)], tie or colour, 1.0))
        self.pic.layer().shape(polygon([(CX - hip, 39.2), (CX + hip, 39.2), (CX + 2.6, 47.2), (CX - 2.6, 47.2)]),
                               colour)

    def head(self, hair_front=None, hair_colour=None, face="smile", glasses=False, eyes="open", square=False):
        r = self.b["head"]
        y = self.head_y
        outline = rect(CX - r, y - r, 2 * r, 2 * r, 2.5) if square else circle(CX, y, r)
        layer = self.pic.layer().shape(outline, self.skin)
        if hair_front:
            layer.shape(hair_front(r, y), hair_colour)
        draw_face(layer, r, y, face, glasses, eyes)
        return layer


def draw_face(layer, r, y, face, glasses, eyes):
    ex = r * 0.38
    ey = y + 0.8
    if glasses:
        for side in (-1, 1):
            layer.detail(fill(ellipse(CX + side * ex, ey, 2.7, 2.0), INK))
            layer.detail(fill(ellipse(CX + side * ex - 0.9, ey - 0.6, 0.9, 0.5), "#7fd3f5"))
        layer.detail(line([(CX - ex, ey - 0.6), (CX + ex, ey - 0.6)], INK, 1.0))
    elif eyes == "open":
        for side in (-1, 1):
            layer.detail(fill(circle(CX + side * ex, ey, 1.15), INK))
    elif eyes == "closed":
        for side in (-1, 1):
            x = CX + side * ex
            layer.detail(line([(x - 1.4, ey), (x, ey + 0.9), (x + 1.4, ey)], INK, 0.9))
    my = y + r * 0.55
    if face == "smile":
        layer.detail(f'<path d="M{num(CX - 2.2)} {num(my)}Q{num(CX)} {num(my + 2)} {num(CX + 2.2)} {num(my)}" '
                     f'fill="none" stroke="{INK}" stroke-width="1" stroke-linecap="round"/>')
    elif face == "open":
        layer.detail(fill(ellipse(CX, my + 0.6, 1.3, 1.1), INK))
    elif face == "flat":
        layer.detail(line([(CX - 1.8, my + 0.6), (CX + 1.8, my + 0.4)], INK, 1.0))


# ---- hair -------------------------------------------------------------------------------------------------------

def cap_hair(fringe):
    """Hair covering the top of the head down to a fringe given as (x fraction, y fraction) points, right to left."""
    def make(r, y):
        g = r + 0.5
        start = (CX + g * 0.97, y - g * 0.25)
        end = (CX - g * 0.97, y - g * 0.25)
        d = f"M{num(end[0])} {num(end[1])}A{num(g)} {num(g)} 0 0 1 {num(start[0])} {num(start[1])}"
        d += "".join(f"L{num(CX + fx * r)} {num(y + fy * r)}" for fx, fy in fringe) + "Z"
        return path(d)
    return make


SHORT = cap_hair([(0.75, -0.35), (0.4, -0.55), (0.05, -0.42), (-0.35, -0.58), (-0.75, -0.38)])
NEAT = cap_hair([(0.8, -0.3), (0.3, -0.45), (-0.2, -0.5), (-0.8, -0.32)])
SPIKY = cap_hair([(0.8, -0.2), (0.55, -0.55), (0.35, -0.3), (0.1, -0.6), (-0.15, -0.32), (-0.4, -0.62),
                  (-0.6, -0.3), (-0.85, -0.3)])
FRINGE = cap_hair([(0.9, 0.05), (0.6, -0.4), (0.0, -0.5), (-0.6, -0.4), (-0.9, 0.05)])
PEAK = cap_hair([(0.85, -0.2), (0.3, -0.5), (0.0, -0.15), (-0.3, -0.5), (-0.85, -0.2)])


def bald_ring(r, y):
    g = r + 0.5
    return path(f"M{num(CX - g)} {num(y + 0.5)}A{num(g)} {num(g)} 0 0 1 {num(CX - g * 0.6)} {num(y - g * 0.8)}"
                f"L{num(CX - r * 0.55)} {num(y - r * 0.45)}L{num(CX - r * 0.8)} {num(y + 0.3)}Z"
                f"M{num(CX + g)} {num(y + 0.5)}A{num(g)} {num(g)} 0 0 0 {num(CX + g * 0.6)} {num(y - g * 0.8)}"
                f"L{num(CX + r * 0.55)} {num(y - r * 0.45)}L{num(CX + r * 0.8)} {num(y + 0.3)}Z")


def long_hair(p, colour, spread=1.0):
    """Long hair fanned out on the raft behind the head."""
    r = p.b["head"]
    y = p.head_y
    layer = p.pic.layer()
    layer.shape(ellipse(CX, y + 1.0, r + 3.6 * spread, r + 2.2), colour)
    for side in (-1, 1):
        layer.shape(ellipse(CX + side * (r + 1.2 * spread), y + 6.5, 3.4, 6.0, -side * 18 * spread), colour)
    return layer


def curly_hair(p, colour, puffs=9, size=3.4, reach=1.15):
    r = p.b["head"]
    layer = p.pic.layer()
    for i in range(puffs):
        a = math.pi * (1.1 + 0.8 * i / (puffs - 1))
        layer.shape(circle(CX + math.cos(a) * r * reach, p.head_y + 1.2 + math.sin(a) * r * reach, size), colour)
    layer.shape(circle(CX, p.head_y, r + 1.0), colour)
    return layer


def bun(p, colour, radius=3.6, swirl=None):
    y = p.head_y - p.b["head"] + 1.2
    layer = p.pic.layer().shape(circle(CX, y, radius), colour)
    if swirl:
        layer.detail(f'<circle cx="{num(CX)}" cy="{num(y - 0.6)}" r="{num(radius * 0.5)}" fill="none" '
                     f'stroke="{swirl}" stroke-width="1.2"/>')
    return layer


# ---- props ------------------------------------------------------------------------------------------------------

def towel(p, colours):
    layer = p.pic.layer().shape(rect(7, 4, 36, 62, 2.5), colours[0])
    for i, y in enumerate(range(4, 66, 6)):
        if i % 2:
            layer.detail(fill(rect(7, y, 36, 6), colours[1]))
    for y in (5.2, 64.8):
        layer.detail(line([(8.5, y), (41.5, y)], colours[2], 1.4))
    return layer


def snore(p, x, y):
    z = [(x, y), (x + 3.2, y), (x, y + 3.2), (x + 3.2, y + 3.2)]
    small = [(x + 4.4, y - 4.2), (x + 6.6, y - 4.2), (x + 4.4, y - 2), (x + 6.6, y - 2)]
    p.pic.layer().limb(z, 1.5, "#ffffff").limb(small, 1.3, "#ffffff")


def turned(cx, cy, dx, dy, angle):
    """The point (cx + dx, cy + dy) turned by angle degrees about (cx, cy)."""
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return cx + dx * c - dy * s, cy + dx * s + dy * c


def phone(layer, x, y, angle, case, screen=True, w=6.4, h=10):
    layer.shape(rect(x - w / 2, y - h / 2, w, h, 1.4, angle), case)
    if screen:
        layer.detail(fill(rect(x - w / 2 + 1, y - h / 2 + 1.2, w - 2, h - 2.4, 0.6, angle), "#7fd3f5"))
    else:
        c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        layer.detail(fill(circle(x - 1.3 * c + 2.9 * s, y - 1.3 * s - 2.9 * c, 1.0), INK))


# ---- sunbathers -------------------------------------------------------------------------------------------------

def standard(build, skin, arms="side", legs="straight"):
    p = Person(build, skin)
    p.legs(legs)
    p.arms(arms)
    return p


def guy_sprite1():
    p = standard("guy", "#f2c9a0")
    p.torso()
    p.trunks("#e63946", "#ffffff")
    p.head(SHORT, "#6b3f1d")
    return p


def guy_sprite2():
    p = standard("chubby", "#ffe0c4")
    t = p.torso()
    t.detail(fill(ellipse(CX - 3, 29, 5, 4, -20), "#ffffff", ' opacity="0.35"'))
    t.detail(fill(ellipse(CX, 35, 0.8, 1.1), "#c98e6a"))
    for side in (-1, 1):
        t.detail(fill(circle(CX + side * 5, 25, 0.9), "#e8a88a"))
    p.trunks("#2a6fdb", "#fbda35")
    p.head(bald_ring, "#4a3426")
    return p


def guy_sprite3():
    p = standard("guy", "#a86b3c")
    p.torso()
    p.trunks("#2a9d8f", "#e9f5db")
    bun(p, "#2b1a10", 3.4, "#5a3a24")
    p.head(NEAT, "#2b1a10")
    return p


def gal_sprite1():
    p = standard("gal", "#f2c9a0")
    t = p.torso()
    p.bikini("#ff4d8d", t)
    long_hair(p, "#f7d154", 1.2)
    p.head(FRINGE, "#f7d154")
    return p


def gal_sprite2():
    p = standard("gal", "#d9a066")
    t = p.torso()
    p.bikini("#00b4c6", t, "#ffffff")
    bun(p, "#5a3214", 4.0, "#8a5a2b")
    p.head(NEAT, "#5a3214")
    return p


def gal_sprite3():
    p = standard("gal", "#a86b3c", arms="hips")
    t = p.torso()
    p.bikini("#ffffff", t, "#ffb703")
    curly_hair(p, "#1b1b1b", 11, 3.2, 1.2)
    p.head(FRINGE, "#1b1b1b")
    return p


def gal_cream():
    p = Person("gal", "#ffe0c4")
    p.legs()
    p.arm(-1, "side")
    t = p.torso()
    p.bikini("#8e44ad", t)
    for x, y in ((CX - 12.5, 36), (CX + 3.5, 56), (CX - 4, 33)):
        t.detail(fill(ellipse(x, y, 1.6, 1.1), "#ffffff"))
    long_hair(p, "#c8502a")
    p.head(FRINGE, "#c8502a")
    hand = p.arm(1, "cream").end
    angle = 35
    bx, by = turned(hand[0], hand[1], 0, -4, angle)
    cap = turned(hand[0], hand[1], 0, -11.4, angle)
    bottle = p.pic.layer().shape(rect(bx - 3.6, by - 6.5, 7.2, 13, 2.2, angle), "#ff9e00")
    bottle.shape(rect(cap[0] - 2.2, cap[1] - 2, 4.4, 4, 0.8, angle), "#ffffff")
    bottle.detail(fill(rect(bx - 3.6, by - 1.6, 7.2, 3.2, 0, angle), "#ffffff"))
    p.pic.layer().shape(circle(hand[0], hand[1], 2.2), p.skin)
    return p


def gal_crossleg():
    p = Person("gal", "#7a4a2a")
    p.legs("cross")
    p.arms("side")
    t = p.torso()
    p.bikini("#ffd23f", t, "#e63946")
    r = p.b["head"]
    puffs = p.pic.layer()
    for side in (-1, 1):
        puffs.shape(circle(CX + side * (r - 0.2), p.head_y - r * 0.55, 4.6), "#1b1008")
    p.head(NEAT, "#1b1008")
    return p


def gal_nap():
    p = standard("gal", "#d9a066")
    t = p.torso()
    p.bikini("#f08070", t, "#ffffff")
    long_hair(p, "#6b3f1d", 1.3)
    p.head()
    hat = p.pic.layer().shape(circle(CX, p.head_y + 0.8, 11.2), "#f2d27a")
    hat.detail(fill(circle(CX, p.head_y + 0.8, 6.6), "#e0b656", f' stroke="{INK}" stroke-width="0.9"'))
    hat.detail(f'<circle cx="{num(CX)}" cy="{num(p.head_y + 0.8)}" r="7.3" fill="none" stroke="#e63946" '
               'stroke-width="1.8"/>')
    snore(p, 39, 2.8 + 4.2)
    return p


def gal_read():
    p = Person("gal", "#f2c9a0")
    p.legs()
    t = p.torso()
    p.bikini("#ff7f11", t)
    tail = p.pic.layer().shape(ellipse(CX + 6.5, p.head_y - 7, 3.2, 5.6, 35), "#8a5a2b")
    tail.detail(fill(circle(CX + 4.6, p.head_y - 5.3, 1.4), "#ff4d8d"))
    p.head(NEAT, "#8a5a2b", face="flat")
    book = p.pic.layer().shape(rect(CX - 9, 24, 18, 13, 1.2), "#3a86ff")
    book.detail(line([(CX, 24.6), (CX, 36.4)], INK, 1.1))
    book.detail(fill(rect(CX - 6.8, 26.5, 4.8, 2.2, 0.5), "#fbda35"))
    book.detail(fill(rect(CX + 2, 26.5, 4.8, 2.2, 0.5), "#ffffff"))
    p.arms("book")
    return p


def gal_selfie():
    p = Person("gal", "#a86b3c")
    p.legs()
    p.arm(-1, "hips")
    t = p.torso()
    p.bikini("#9be564", t, "#1d2b36")
    r = p.b["head"]
    p.pic.layer().shape(ellipse(CX, p.head_y, r + 2.2, r + 1.4), "#141414")
    p.head(FRINGE, "#141414", face="open")
    hand = p.arm(1, "selfie").end
    phone(p.pic.layer(), hand[0] - 0.4, hand[1] - 1.5, 15, "#ff4d8d", screen=False)
    p.pic.layer().shape(circle(hand[0], hand[1] + 1.5, 2.6), p.skin)
    return p


def gal_sun():
    p = standard("gal", "#ffe0c4", arms="spread", legs="spread")
    t = p.torso()
    p.bikini("#e63946", t, "#ffffff")
    t.detail(fill(circle(CX - 3.5, 27.6, 0.9), "#ffffff")).detail(fill(circle(CX + 3.5, 27.6, 0.9), "#ffffff"))
    long_hair(p, "#7a3b12", 1.0)
    p.head(FRINGE, "#7a3b12", glasses=True)
    return p


def gal_towel():
    p = Person("gal", "#7a4a2a")
    towel(p, ("#ff8fab", "#ffffff", "#ff4d8d"))
    p.legs()
    p.arms("side")
    t = p.torso()
    p.bikini("#3a86ff", t, "#fbda35")
    braids = p.pic.layer()
    for side in (-1, 1):
        braids.limb([(CX + side * 5, p.head_y + 2), (CX + side * 7.5, p.head_y + 9), (CX + side * 8, p.head_y + 14)],
                    3.4, "#1b1008")
        braids.detail(fill(circle(CX + side * 8, p.head_y + 15.2, 1.5), "#fbda35"))
    p.head(NEAT, "#1b1008", eyes="closed")
    return p


def guy_cowboy():
    p = standard("guy", "#d9a066")
    t = p.torso()
    t.detail(fill(polygon([(CX - 6.5, 21.5), (CX + 6.5, 21.5), (CX, 28)]), "#d62828", f' stroke="{INK}" '
                  'stroke-width="0.9" stroke-linejoin="round"'))
    p.trunks("#ff9e00", "#1d2b36")
    hat = p.pic.layer().shape(ellipse(CX, p.head_y - 5.5, 14.5, 6.2), "#9a5b2c")
    hat.detail(fill(ellipse(CX, p.head_y - 6.3, 7.4, 4.2), "#6f3e18", f' stroke="{INK}" stroke-width="0.9"'))
    hat.detail(line([(CX - 3.5, p.head_y - 6.6), (CX + 3.5, p.head_y - 6.6)], "#4a2810", 1.2))
    hat.detail(line([(CX - 7.2, p.head_y - 5.4), (CX + 7.2, p.head_y - 5.4)], "#fbda35", 1.0))
    p.head(face="smile")
    return p


def guy_nap():
    p = standard("guy", "#f2c9a0")
    p.torso()
    p.trunks("#fbda35", "#e63946")
    p.head(face=None, eyes=None)
    y = p.head_y
    cap = p.pic.layer().shape(path(f"M{num(CX - 8.2)} {num(y - 0.5)}A8.2 8 0 0 1 {num(CX + 8.2)} {num(y - 0.5)}"
                                   f"Q{num(CX)} {num(y + 1.5)} {num(CX - 8.2)} {num(y - 0.5)}Z"), "#d62828")
    cap.shape(path(f"M{num(CX - 7.5)} {num(y)}Q{num(CX)} {num(y + 2.6)} {num(CX + 7.5)} {num(y)}"
                   f"Q{num(CX + 6)} {num(y + 3.4)} {num(CX)} {num(y + 3.4)}Q{num(CX - 6)} {num(y + 3.4)} "
                   f"{num(CX - 7.5)} {num(y)}Z"), "#a4161a")
    cap.detail(line([(CX, y - 7.6), (CX, y - 0.8)], "#ffffff", 1.0))
    cap.detail(fill(circle(CX, y - 7.3, 1.1), "#ffffff"))
    cap.detail(fill(ellipse(CX, y + 6.6, 1.3, 1.0), INK))
    snore(p, 37.5, 7)
    return p


def guy_phone():
    p = Person("guy", "#7a4a2a")
    p.legs()
    p.torso()
    p.trunks("#7b2cbf", "#ffd23f")
    curly_hair(p, "#120c08", 9, 2.6, 0.95)
    p.head(face="smile")
    p.arms("chest")
    phone(p.pic.layer(), CX, 28.5, 0, "#ff9e00", w=8.4, h=12)
    return p


def guy_read():
    p = Person("guy", "#ffe0c4")
    p.legs()
    p.torso()
    p.trunks("#06a77d", "#ffffff")
    h = p.head(SHORT, "#d9661f", face="flat")
    y = p.head_y
    h.detail(fill(path(f"M{num(CX - 8)} {num(y + 0.5)}C{num(CX - 7)} {num(y + 11.5)} {num(CX + 7)} {num(y + 11.5)} "
                       f"{num(CX + 8)} {num(y + 0.5)}Q{num(CX)} {num(y + 4.5)} {num(CX - 8)} {num(y + 0.5)}Z"),
                  "#d9661f"))
    h.detail(line([(CX - 1.8, y + 5.6), (CX + 1.8, y + 5.6)], INK, 1.0))
    paper = p.pic.layer().shape(rect(CX - 12.5, 22, 25, 17, 0.8, -4), "#f4f1e6")
    paper.detail(fill(rect(CX - 10.5, 24, 21, 3.2, 0, -4), "#5f7080"))
    for i in range(3):
        yy = 29.5 + i * 2.6
        paper.detail(line([(CX - 10, yy + 0.7), (CX - 1.5, yy + 0.1)], "#9aa6b2", 1.1))
        paper.detail(line([(CX + 1.5, yy - 0.1), (CX + 10, yy - 0.7)], "#9aa6b2", 1.1))
    paper.detail(line([(CX - 0.4, 22.5), (CX + 0.8, 38.5)], "#c7c2b0", 0.8))
    p.arms("paper")
    return p


def guy_relax():
    p = Person("guy", "#a86b3c")
    p.legs("cross")
    p.arms("behind")
    p.torso()
    p.trunks("#00b4c6", "#ffffff")
    p.head(SHORT, "#141414", eyes="closed")
    return p


def guy_sun():
    p = standard("guy", "#d9a066", arms="spread", legs="spread")
    p.torso()
    tr = p.trunks("#ff4d8d")
    for x, y in ((-5, 42), (2, 41), (6, 46), (-2, 45.5)):
        tr.detail(fill(circle(CX + x, y, 1.2), "#fbda35"))
    p.head(SPIKY, "#f7d154", glasses=True)
    return p


def guy_towel():
    p = Person("guy", "#f2c9a0")
    towel(p, ("#3a86ff", "#ffffff", "#1d5fc4"))
    p.legs()
    p.arms("side")
    p.torso()
    p.trunks("#1f4359", "#fbda35")
    p.head(SHORT, "#8a5a2b", eyes="closed")
    return p


# ---- tops -------------------------------------------------------------------------------------------------------

def guy_top1():
    b = "guy"
    pic = Picture()
    hw = half_width(b, TORSO_TOP)
    arm_bottom = TORSO_TOP + 9
    side = band(b, arm_bottom, 39.5, 0.4)
    right, left = side[:len(side) // 2], side[len(side) // 2:]
    # The straps start below the chin so the top's own outline stays clear of the head it is laid under.
    top = TORSO_TOP + 1.1
    scoop, strap = 6.0, 8.6
    d = (f"M{num(CX - scoop)} {num(top)}Q{num(CX)} {num(top + 9)} {num(CX + scoop)} {num(top)}"
         f"L{num(CX + strap)} {num(top)}Q{num(CX + strap)} {num(arm_bottom - 1)} {num(CX + hw + 0.4)} "
         f"{num(arm_bottom)}"
         + "".join(f"L{num(x)} {num(y)}" for x, y in right[1:] + left[:-1])
         + f"L{num(CX - hw - 0.4)} {num(arm_bottom)}Q{num(CX - strap)} {num(arm_bottom - 1)} {num(CX - strap)} "
         f"{num(top)}Z")
    layer = pic.layer().shape(path(d), "#ffd23f")
    layer.detail(line([(CX - 8, 37.5), (CX + 8, 37.5)], "#ff9e00", 1.6))
    layer.detail(fill(circle(CX, 30, 2.4), "#ff4d8d"))
    return pic


def gal_tube_top1():
    pic = Picture()
    layer = pic.layer().shape(polygon(band("gal", 23.3, 31.5, 0.5, 4)), "#ff4d8d")
    layer.detail(line([(CX - 7.6, 26), (CX + 7.6, 26)], "#ffd23f", 1.2))
    layer.detail(line([(CX - 7.2, 29), (CX + 7.2, 29)], "#ffd23f", 1.2))
    return pic


# ---- monsters (special theme) -----------------------------------------------------------------------------------

BONE = "#e8e2c8"
SLIME = "#7fc241"
BLOOD = "#9b0d14"
GLOW = "#fbda35"


def ragged(left, right, y, teeth, depth):
    """Hem points from right to left with `teeth` downward points, for torn cloth."""
    points = []
    for i in range(2 * teeth + 1):
        x = right - (right - left) * i / (2 * teeth)
        points.append((x, y + (depth if i % 2 else 0)))
    return points


def garment(p, colour, bottom, teeth=4):
    """Shirt or dress following the torso, flaring below the hips to a torn hem at `bottom`."""
    sides = band(p.build, TORSO_TOP, min(bottom, WAIST_Y), 0.3, 5)
    right, left = sides[:6], sides[6:]
    hem_half = p.b["hip"] + 0.3 + max(bottom - WAIST_Y, 0) * 0.25
    hem = ragged(CX - hem_half, CX + hem_half, bottom, teeth, 3.0)
    return p.pic.layer().shape(polygon(right + hem + left), colour)


def wraps(layer, start, end, colour, step=3.2, width=1.0):
    """Bandage lines across a limb from start to end."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length, (x1 - x0) / length
    for i in range(1, int(length / step) + 1):
        t = i * step / length
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        layer.detail(line([(x - nx * 3 - (x1 - x0) / length, y - ny * 3 - (y1 - y0) / length),
                           (x + nx * 3, y + ny * 3)], colour, width))


def eyes(layer, y, r, white, pupil=INK, size=1.9):
    for side in (-1, 1):
        x = CX + side * r * 0.4
        layer.detail(fill(circle(x, y, size), white))
        if pupil:
            layer.detail(fill(circle(x, y + 0.2, size * 0.45), pupil))


def stitches(layer, points, colour=INK):
    layer.detail(line(points, colour, 0.9))
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for t in (0.25, 0.75):
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            layer.detail(line([(x - 0.4, y - 1.2), (x + 0.4, y + 1.2)], colour, 0.8))


def skeleton():
    p = Person("bony", BONE, rim="#7fb5d9")
    legs = [leg_path(side, "straight") for side in (-1, 1)]
    arms = [arm_path("bony", side, "side") for side in (-1, 1)]
    for limb in legs + arms:
        layer = p.pic.layer().limb(limb, 3.6 if limb in legs else 3.2, BONE)
        for x, y in limb[1:]:
            layer.shape(circle(x, y, 2.5), BONE)
    ribs = p.pic.layer().shape(ellipse(CX, 29, 8.6, 9.2), BONE)
    ribs.detail(line([(CX, 21), (CX, 44)], "#b9b197", 2.2))
    for i in range(4):
        y = 23.5 + i * 3.6
        for side in (-1, 1):
            ribs.detail(f'<path d="M{num(CX + side * 1.4)} {num(y)}Q{num(CX + side * 6)} {num(y - 1.6)} '
                        f'{num(CX + side * 7)} {num(y + 1.6)}" fill="none" stroke="{INK}" stroke-width="1.1" '
                        'stroke-linecap="round"/>')
    pelvis = p.pic.layer().shape(ellipse(CX, 42.5, 7.6, 4.2), BONE)
    for side in (-1, 1):
        pelvis.detail(fill(circle(CX + side * 3.4, 42.8, 1.5), INK))
    h = p.head(face=None, eyes=None)
    y = p.head_y
    for side in (-1, 1):
        h.detail(fill(ellipse(CX + side * 3.3, y, 2.5, 2.7), INK))
    h.detail(fill(polygon([(CX - 1.1, y + 4), (CX + 1.1, y + 4), (CX, y + 2.4)]), INK))
    h.detail(line([(CX - 3.5, y + 6.1), (CX + 3.5, y + 6.1)], INK, 1.0))
    for x in (-2, 0, 2):
        h.detail(line([(CX + x, y + 5.2), (CX + x, y + 7)], INK, 0.8))
    return p


def ghost():
    pic = Picture(rim="#9fd8ff")
    arms = pic.layer()
    for side in (-1, 1):
        arms.shape(ellipse(CX + side * 15, 30, 3.6, 6.5, side * 30), "#e6f0ff")
    hem = "".join(f"Q{num(x + 2)} {num(67 if i % 2 == 0 else 61)} {num(x + 4)} 61"
                  for i, x in enumerate(range(37, 9, -4)))
    body = pic.layer().shape(path(f"M10 24Q10 5 25 5Q40 5 40 24L42 58Q41 61 41 61{hem}"
                                  "L9 61Q8 61 8 58Z"), "#e6f0ff")
    body.detail(fill(path("M33 12Q38 24 37 40L38 56Q33 58 31 52Q34 32 33 12Z"), "#c5d6f0"))
    for side in (-1, 1):
        body.detail(fill(ellipse(CX + side * 5, 17, 2.5, 3.5), INK))
        body.detail(fill(circle(CX + side * 5 - 0.7, 15.8, 0.8), "#ffffff"))
    body.detail(fill(ellipse(CX, 26.5, 2.6, 3.4), INK))
    return pic


def mummy():
    p = Person("guy", BONE, rim="#b9e0a0")
    line_colour = "#a59d80"
    for limb in p.legs() + p.arms():
        wraps(limb.layer, limb.points[0], limb.end, line_colour, 4.2)
    t = p.torso()
    for i in range(5):
        y = 24 + i * 4
        t.detail(line([(CX - 8.5, y + 1.6), (CX + 8.5, y - 1.6)], line_colour, 1.0))
    h = p.head(face=None, eyes=None)
    y = p.head_y
    for dy in (-5, -2.5, 5):
        h.detail(line([(CX - 7, y + dy + 1), (CX + 7, y + dy - 1)], line_colour, 1.0))
    h.detail(fill(rect(CX - 7.6, y - 0.2, 15.2, 3.8, 1.5, -4), "#2a2620"))
    for side in (-1, 1):
        h.detail(fill(circle(CX + side * 3.3, y + 1.7 - side * 0.2, 1.2), GLOW))
    return p


def wolf():
    fur = "#7d6b5d"
    light = "#cdbba6"
    p = Person("guy", fur, rim="#e6dcc8")
    for limb in p.legs() + p.arms():
        x, y = limb.end
        for dx in (-1.5, 0, 1.5):
            limb.layer.detail(fill(polygon([(x + dx - 0.7, y + 1.6), (x + dx + 0.7, y + 1.6), (x + dx, y + 4)]),
                              "#ffffff", f' stroke="{INK}" stroke-width="0.6"'))
    t = p.torso()
    t.detail(fill(polygon([(CX - 6, 22), (CX + 6, 22), (CX + 4, 28), (CX + 2, 26), (CX, 31), (CX - 2, 26),
                           (CX - 4, 28)]), light))
    p.pic.layer().shape(polygon([(CX - 8.7, 38.5), (CX + 8.7, 38.5)] + ragged(CX + 0.5, CX + 9.6, 48, 2, 2.5)
                                + ragged(CX - 9.6, CX - 0.5, 48, 2, 2.5)), "#5b3a8c")
    r = p.b["head"]
    y = p.head_y
    ears = p.pic.layer()
    for side in (-1, 1):
        ears.shape(polygon([(CX + side * 2.5, y - r + 1), (CX + side * (r + 2.5), y - r - 1.6),
                            (CX + side * (r + 0.6), y + 1)]), fur)
    h = p.head(face=None, eyes=None)
    h.detail(fill(ellipse(CX, y + 3.6, 4.6, 4.0), light))
    h.detail(fill(ellipse(CX, y + 1.8, 1.9, 1.4), INK))
    for side in (-1, 1):
        h.detail(fill(polygon([(CX + side * 1.2, y + 5.6), (CX + side * 2.6, y + 5.6), (CX + side * 1.9, y + 7.6)]),
                      "#ffffff"))
    eyes(h, y - 2.2, r, GLOW, INK, 1.7)
    return p


def reaper():
    robe = "#2b2735"
    p = Person("guy", robe, rim="#c9ced6")
    scythe = p.pic.layer().limb([(11, 66), (38, 4)], 2.4, "#8a5a2b")
    scythe.shape(path("M35 3Q47 2.5 46.5 19Q42 9 34.5 9Z"), "#d7e0e6")
    hem = ragged(CX - 14.5, CX + 14.5, 60, 4, 4.0)
    p.pic.layer().shape(polygon([(CX - 10, TORSO_TOP), (CX + 10, TORSO_TOP)] + hem), robe).detail(
        line([(CX, 32), (CX, 58)], "#423c50", 1.4))
    for side in (-1, 1):
        points = arm_path("guy", side, "chest" if side > 0 else "side")
        hand = p.pic.layer().limb(points, 6.4, robe)
        hand.shape(circle(points[-1][0], points[-1][1], 2.2), BONE)
    r = p.b["head"]
    y = p.head_y
    hood = p.pic.layer().shape(circle(CX, y, r + 2.4), robe)
    hood.detail(fill(ellipse(CX, y + 1.2, r - 1.2, r - 0.6), "#0d0b12"))
    hood.detail(fill(ellipse(CX, y + 2, 4.6, 5.2), BONE))
    for side in (-1, 1):
        hood.detail(fill(circle(CX + side * 1.9, y + 1.2, 1.4), "#ff3b3b", f' stroke="{INK}" stroke-width="0.6"'))
    hood.detail(line([(CX - 2, y + 5), (CX + 2, y + 5)], INK, 0.9))
    return p


def zombie_man():
    skin = "#8fbf6a"
    p = Person("guy", skin, rim="#cfe8b0")
    for leg in p.legs(colour="#3e5c8a"):
        x, y = leg.end
        leg.layer.detail(fill(rect(x - 3.2, y - 4, 6.4, 4.6, 1.5), skin))
    p.arm(-1, "side")
    p.torso()
    shirt = garment(p, "#8a6a4a", 44, teeth=4)
    shirt.detail(fill(ellipse(CX + 3, 30, 2.8, 2.2, 20), BLOOD))
    shirt.detail(fill(polygon([(CX - 5, 34), (CX - 2, 33), (CX - 3, 37)]), skin))
    p.arm(1, "reach")
    h = p.head(NEAT, "#3b2b1e", face=None, eyes=None)
    y = p.head_y
    r = p.b["head"]
    h.detail(fill(circle(CX + r * 0.4, y + 0.6, 2.3), "#ffffff")).detail(fill(circle(CX + r * 0.4, y + 0.9, 0.9), INK))
    ex = CX - r * 0.4
    h.detail(line([(ex - 1.4, y - 0.6), (ex + 1.4, y + 2)], INK, 1.1)).detail(
        line([(ex - 1.4, y + 2), (ex + 1.4, y - 0.6)], INK, 1.1))
    h.detail(line([(CX - 2.5, y + 5), (CX - 1, y + 4.2), (CX + 0.5, y + 5.2), (CX + 2.2, y + 4.4)], INK, 1.0))
    stitches(h, [(CX - 6.5, y - 3.4), (CX - 3.6, y - 1.6)])
    return p


def pumpkin():
    p = Person("guy", "#e9c46a", rim="#ffd9a0")
    p.legs(colour="#6f4a2a", feet="#2b1a10")
    p.arms(colour="#2f5d34", hand="#e9c46a")
    shirt = p.torso("#2f5d34")
    shirt.detail(fill(rect(CX + 1, 30, 5, 5, 0.6, 12), "#c1121f")).detail(
        line([(CX + 1.6, 31), (CX + 5.4, 34)], "#fbda35", 0.8))
    shirt.detail(line([(CX - 6, 41.5), (CX + 6, 41.5)], "#8a5a2b", 1.8))
    y = p.head_y
    p.pic.layer().shape(rect(CX - 1.6, y - 12, 3.6, 5, 1, 12), "#4f772d")
    head = p.pic.layer().shape(ellipse(CX, y, 11, 9.3), "#ff9e00")
    for dx in (-5.5, 0, 5.5):
        head.detail(f'<ellipse cx="{num(CX + dx)}" cy="{num(y)}" rx="{num(3.4 if dx else 2.2)}" ry="8.8" '
                    'fill="none" stroke="#d97a00" stroke-width="1.1"/>')
    glow = f' stroke="{INK}" stroke-width="0.8" stroke-linejoin="round"'
    for side in (-1, 1):
        x = CX + side * 4.4
        head.detail(fill(polygon([(x - 2.4, y - 0.4), (x + 2.4, y - 0.4), (x, y - 4)]), "#ffe066", glow))
    mouth = [(CX - 6.5, y + 2.6), (CX - 4.5, y + 4.2), (CX - 2.5, y + 3.2), (CX, y + 4.6), (CX + 2.5, y + 3.2),
             (CX + 4.5, y + 4.2), (CX + 6.5, y + 2.6), (CX + 4.5, y + 7), (CX, y + 7.6), (CX - 4.5, y + 7)]
    head.detail(fill(polygon(mouth), "#ffe066", glow))
    return p


def witch():
    skin = "#8bc34a"
    p = Person("gal", skin, rim="#d9c6ff", scale=0.88)
    for leg in p.legs(colour="#2b2b2b", feet="#1a1016"):
        wraps(leg.layer, leg.points[1], leg.end, "#b08ae0", 2.6, 1.4)
    p.arms()
    garment(p, "#5b2a86", 54, teeth=5).detail(line([(CX - 6.6, 35), (CX + 6.6, 35)], "#9b5de5", 1.6))
    long_hair(p, "#1b1b1b", 1.1)
    y = p.head_y
    p.pic.layer().shape(ellipse(CX - 0.5, y - 5.5, 14.5, 4.4, -12), "#4b2a7a")
    hat = p.pic.layer().shape(polygon([(CX - 8, y - 4), (CX + 6.5, y - 7.5), (5.5, 1)]), "#4b2a7a")
    hat.detail(line([(CX - 7, y - 5.5), (CX + 5.6, y - 8.6)], SLIME, 2.0))
    h = p.head(face="smile", eyes=None)
    eyes(h, y + 0.8, p.b["head"], "#ffffff", INK, 1.5)
    h.detail(fill(ellipse(CX + 0.6, y + 3.2, 1.4, 1.8, 20), "#6f9a3a"))
    return p


def frankenstein():
    skin = "#7fae5a"
    jacket = "#3a3f4a"
    p = Person("guy", skin, rim="#cfe8b0")
    p.legs(colour="#2f3440", feet="#111111")
    p.arms(colour=jacket, hand=skin)
    t = p.torso(jacket)
    t.detail(fill(polygon([(CX - 4, 21), (CX + 4, 21), (CX, 30)]), "#cfd6c4"))
    y = p.head_y
    r = p.b["head"]
    bolts = p.pic.layer()
    for side in (-1, 1):
        bolts.shape(rect(CX + side * (r + 1.2) - 2, y + 4, 4, 3.4, 0.8), "#b8c2cc")
    h = p.head(face="flat", eyes=None, square=True)
    h.detail(fill(rect(CX - r - 0.5, y - r - 0.5, 2 * r + 1, 5.6, 1.5), "#111111"))
    h.detail(fill(polygon([(CX - r - 0.5, y - r + 4), (CX - 4, y - r + 4), (CX - 5.5, y - r + 6.4),
                           (CX - r - 0.5, y - r + 6.2)]), "#111111"))
    eyes(h, y + 0.8, r, "#fbda35", INK, 1.4)
    stitches(h, [(CX + 1, y - 2.2), (CX + 6.5, y - 2.6)])
    return p


def vampire():
    skin = "#e9e4f0"
    cape = "#1a1016"
    p = Person("guy", skin, rim="#d0c8e8")
    cloak = p.pic.layer().shape(path("M13 19L37 19L45 60Q25 68 5 60Z"), cape)
    cloak.detail(fill(path("M16 22L34 22L40.5 57Q25 63 9.5 57Z"), BLOOD))
    p.legs(colour="#111111", feet="#000000")
    p.arms(colour=cape, hand=skin)
    t = p.torso(cape)
    t.detail(fill(polygon([(CX - 4.5, 20.8), (CX + 4.5, 20.8), (CX, 33)]), "#f4f4f4"))
    t.detail(fill(polygon([(CX - 2.6, 22.6), (CX, 23.8), (CX + 2.6, 22.6), (CX + 2.6, 25.4), (CX, 24.2),
                           (CX - 2.6, 25.4)]), "#c1121f"))
    y = p.head_y
    collar = p.pic.layer()
    for side in (-1, 1):
        collar.shape(polygon([(CX + side * 4, y + 8), (CX + side * 13, y - 3), (CX + side * 11, y + 9)]), BLOOD)
    h = p.head(PEAK, "#111111", face=None, eyes=None)
    eyes(h, y + 0.8, p.b["head"], "#ff3b3b", None, 1.2)
    h.detail(line([(CX - 2.4, y + 4.8), (CX + 2.4, y + 4.8)], INK, 1.0))
    for side in (-1, 1):
        h.detail(fill(polygon([(CX + side * 0.8, y + 4.9), (CX + side * 2.2, y + 4.9), (CX + side * 1.5, y + 7)]),
                      "#ffffff", f' stroke="{INK}" stroke-width="0.5"'))
    return p


def clown():
    p = Person("guy", "#ffffff", rim="#ffffff")
    p.legs(colour="#3a86ff", feet="#e63946")
    p.arms(colour="#ffd23f", hand="#ffffff")
    suit = p.torso("#ffd23f")
    for x, y, c in ((-4, 25, "#e63946"), (4, 30, "#3a86ff"), (-3, 36, "#2a9d8f"), (5, 40, "#e63946")):
        suit.detail(fill(circle(CX + x, y, 1.9), c))
    y = p.head_y
    r = p.b["head"]
    ruff = p.pic.layer()
    for i in range(7):
        a = math.pi * (0.05 + 0.9 * i / 6)
        ruff.shape(circle(CX - math.cos(a) * 8, y + 7.5 + math.sin(a) * 2.2, 3.2), "#c77dff" if i % 2 else "#ffffff")
    tufts = p.pic.layer()
    for side in (-1, 1):
        for dx, dy in ((r + 1, -3), (r + 2.6, 1), (r + 1, 4.2)):
            tufts.shape(circle(CX + side * dx, y + dy, 3.4), "#ff6b00")
    h = p.head(face=None, eyes=None)
    for side in (-1, 1):
        x = CX + side * 3.3
        h.detail(fill(polygon([(x, y - 3.6), (x + 1.8, y + 0.8), (x, y + 3.4), (x - 1.8, y + 0.8)]), "#3a0ca3"))
        h.detail(fill(circle(x, y + 0.6, 0.9), "#ffffff"))
    h.detail(f'<path d="M{num(CX - 5.4)} {num(y + 3.4)}Q{num(CX)} {num(y + 9.5)} {num(CX + 5.4)} {num(y + 3.4)}" '
             f'fill="none" stroke="#c1121f" stroke-width="1.6" stroke-linecap="round"/>')
    h.detail(fill(circle(CX, y + 2.4, 2.1), "#e63946", f' stroke="{INK}" stroke-width="0.6"'))
    return p


def goblin():
    skin = "#6aa33a"
    p = Person("gal", skin, rim="#d4efa0", scale=0.85)
    p.legs()
    p.arms()
    p.torso()
    garment(p, "#7a5230", 49, teeth=3).detail(line([(CX - 7, 36), (CX + 7, 36)], "#4a3018", 1.6))
    y = p.head_y
    r = p.b["head"]
    ears = p.pic.layer()
    for side in (-1, 1):
        ears.shape(polygon([(CX + side * (r - 2), y - 3), (CX + side * (r + 9.5), y - 5.5),
                            (CX + side * (r - 1), y + 3.5)]), skin)
    h = p.head(face=None, eyes=None)
    eyes(h, y - 0.4, r, "#fbda35", INK, 1.9)
    h.detail(fill(ellipse(CX, y + 2.8, 2.0, 2.8), "#4f7f24", f' stroke="{INK}" stroke-width="0.6"'))
    h.detail(line([(CX - 3.6, y + 5.8), (CX + 3.6, y + 5.8)], INK, 1.0))
    for side in (-1, 1):
        h.detail(fill(polygon([(CX + side * 1.4, y + 5.8), (CX + side * 2.8, y + 5.8), (CX + side * 2.1, y + 7.6)]),
                      "#ffffff"))
    return p


def zombie_woman():
    skin = "#9ab88a"
    p = Person("gal", skin, rim="#cfe8b0")
    p.legs()
    p.arm(1, "side")
    p.torso()
    dress = garment(p, "#c77dba", 52, teeth=5)
    dress.detail(fill(ellipse(CX - 2.5, 40, 3.2, 2.4, -20), BLOOD))
    dress.detail(fill(polygon([(CX + 2, 46), (CX + 6, 45), (CX + 4, 50)]), skin))
    y = p.head_y
    r = p.b["head"]
    spikes = []
    for i in range(15):
        a = math.pi * (0.95 + 1.1 * i / 14)
        reach = r + (6.5 if i % 2 else 2.5)
        spikes.append((CX + math.cos(a) * reach, y + 2 + math.sin(a) * reach * 0.95))
    p.pic.layer().shape(polygon(spikes + [(CX + r + 2, y + 9), (CX - r - 2, y + 9)]), "#6b1d1d")
    p.arm(-1, "reach")
    h = p.head(FRINGE, "#6b1d1d", face="open", eyes=None)
    eyes(h, y + 0.8, r, "#ffffff", "#9b0d14", 1.7)
    stitches(h, [(CX + 3, y + 4.8), (CX + 6.2, y + 2.4)])
    return p


def nurse():
    skin = "#a9c4a0"
    p = Person("gal", skin, rim="#ffc2c2")
    p.legs(feet="#ffffff")
    x, y = arm_path("gal", 1, "side")[-1]
    syringe = p.pic.layer().limb([(x - 1, y + 1), (x + 3, y + 9)], 2.4, "#d7f0ff")
    syringe.detail(line([(x + 3.2, y + 9.4), (x + 4.2, y + 12)], INK, 0.8))
    p.arms()
    p.torso()
    dress = garment(p, "#f4f4f4", 52, teeth=4)
    dress.detail(fill(ellipse(CX + 3, 28, 2.8, 2.2, 30), BLOOD)).detail(fill(circle(CX - 4, 44, 1.8), BLOOD))
    dress.detail(fill(circle(CX - 2, 47, 1.0), BLOOD))
    r = p.b["head"]
    y = p.head_y
    p.pic.layer().shape(ellipse(CX, y, r + 2.2, r + 1.2), "#4a3426")
    h = p.head(FRINGE, "#4a3426", face="flat", eyes=None)
    eyes(h, y + 1, r, "#2a2620", "#ff3b3b", 1.7)
    cap = p.pic.layer().shape(rect(CX - 6, y - r - 3.2, 12, 5.4, 1.2), "#ffffff")
    cap.detail(fill(rect(CX - 0.8, y - r - 2.6, 1.6, 4.2), "#e63946")).detail(
        fill(rect(CX - 2.1, y - r - 1.3, 4.2, 1.6), "#e63946"))
    return p


MONSTERS = {
    "skeleton": skeleton, "ghost": ghost, "mummy": mummy, "wolf": wolf, "reaper": reaper, "zombieM": zombie_man,
    "pumpkin": pumpkin, "witch": witch, "frankenstein": frankenstein, "vampire": vampire, "clown": clown,
    "goblin": goblin, "zombieW": zombie_woman, "nurse": nurse,
}


SUNBATHERS = {
    "guySprite1": guy_sprite1, "guySprite2": guy_sprite2, "guySprite3": guy_sprite3,
    "galSprite1": gal_sprite1, "galSprite2": gal_sprite2, "galSprite3": gal_sprite3,
    "galCream": gal_cream, "galCrossleg": gal_crossleg, "galNap": gal_nap, "galRead": gal_read,
    "galSelfie": gal_selfie, "galSun": gal_sun, "galTowel": gal_towel, "guyCowboy": guy_cowboy,
    "guyNap": guy_nap, "guyPhone": guy_phone, "guyRead": guy_read, "guyRelax": guy_relax, "guySun": guy_sun,
    "guyTowel": guy_towel,
}
TOPS = {"guyTop1": guy_top1, "galTubeTop1": gal_tube_top1}


def main():
    for name, make in {**SUNBATHERS, **TOPS, **MONSTERS}.items():
        made = make()
        pic = made.pic if isinstance(made, Person) else made
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write(pic.svg())


if __name__ == "__main__":
    main()
