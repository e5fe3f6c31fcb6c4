#!/usr/bin/env python3
"""Writes the screens' pictures (title, dialog, menu, HUD, service screens, app icon) next to this script.

The game never runs this; the SVGs it writes are the art. Run it again after changing a picture here:
    python3 assets/art/ui/make_ui_art.py
Only what SDL2_image's nanosvg draws is used: paths, rects, circles, ellipses, fills, strokes, transforms.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

INK = "#1d2b36"       # outlines
NAVY = "#1f4359"      # symbols, the game's text colour
SLATE = "#5f7080"
SLATE_LIGHT = "#7d8e9c"
BELLY = "#d7e0e6"
YELLOW = "#fbda35"
YELLOW_DARK = "#d8ad12"
YELLOW_EDGE = "#9c7a06"
GOLD = "#ffc428"
GOLD_DARK = "#e09a12"
CORAL = "#f08070"
SEA = "#26a8df"
SEA_DEEP = "#1e99ba"
FOAM = "#e8f7ff"
RIM = "#bcd6e4"       # the light border of white panels and buttons
PUMPKIN = "#ff9e00"
PUMPKIN_DARK = "#c46a00"
BONE = "#e8e2c8"
SLIME = "#7fc241"


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g">\n%s\n</svg>\n'
            % (width, height, "\n".join(body)))


def write(name, text):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(text)


def stroke_attrs(color, width):
    return ('fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"'
            % (color, width))


def outlined(d, fill, outline=INK, width=8):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (d, fill, outline, width)


def pill(x, y, w, h):
    """A rounded rectangle whose ends are half circles, as a path."""
    r = h / 2
    return ("M%g %g H%g A%g %g 0 0 1 %g %g H%g A%g %g 0 0 1 %g %gZ"
            % (x + r, y, x + w - r, r, r, x + w - r, y + h, x + r, r, r, x + r, y))


def arc_points(cx, cy, r, start_deg, end_deg, steps=24):
    pts = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return pts


def polygon_d(points):
    return "M" + " L".join("%.1f %.1f" % p for p in points) + "Z"


def star_points(cx, cy, outer, inner, tips=5, turn=90):
    pts = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / tips)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return pts


# ---------------------------------------------------------------- title

# Centre lines of the letters on a 150-high box (y down); drawn as thick round strokes.
GLYPHS = {
    "S": ("M66 34 C58 16 16 14 15 44 C14 72 68 72 67 104 C66 136 18 136 11 114", 78),
    "H": ("M14 18 V132 M64 18 V132 M14 75 H64", 78),
    "A": ("M10 132 L38 18 L66 132 M21 92 H55", 76),
    "R": ("M14 132 V18 H40 C74 18 74 82 40 82 H14 M40 82 L66 132", 78),
    "K": ("M14 18 V132 M66 18 L16 88 M36 64 L68 132", 80),
    "P": ("M14 132 V18 H40 C74 18 74 86 40 86 H14", 74),
    "C": ("M68 38 C56 12 12 14 12 75 C12 136 56 138 68 112", 78),
}


def title():
    """SHARKPACK in chunky round letters, a shark's dorsal fin rising from behind them."""
    stroke, rim, shadow = 34, 10, 9
    advance_gap = 10
    x = 0
    placed = []
    for i, letter in enumerate("SHARKPACK"):
        d, width = GLYPHS[letter]
        placed.append((x, d, i >= 5))
        x += width + advance_gap
    total = x - advance_gap
    # The letters span y -10..168 with their rims and shadow, the fin's tip reaches y -110; fit into 900 x 240.
    left, top, right, bottom = -30, -114, total + 30, 170
    scale = min(900 / (right - left), 240 / (bottom - top))
    ox = (900 - (right - left) * scale) / 2 - left * scale
    oy = (240 - (bottom - top) * scale) / 2 - top * scale
    fx = placed[2][0] - 10  # the fin stands behind the A and R of SHARK, its tip swept back
    fin = ("M%g 60 C%g 10 %g -60 %g -104 C%g -50 %g 10 %g 60 Z"
           % (fx, fx + 30, fx + 84, fx + 172, fx + 146, fx + 148, fx + 180))
    body = ['<g transform="matrix(%.4f 0 0 %.4f %.2f %.2f)">' % (scale, scale, ox, oy)]

    def layer(color, width, dy, tail=None):
        return ['<path transform="translate(%g %g)" d="%s" %s/>' % (x0, dy, d, stroke_attrs(color, width))
                for x0, d, is_tail in placed if tail is None or tail == is_tail]

    body.append(outlined(fin, SLATE, INK, 2 * rim))
    body.append('<path d="M%g 40 C%g 0 %g -50 %g -84" %s opacity="0.6"/>'
                % (fx + 34, fx + 60, fx + 100, fx + 148, stroke_attrs(SLATE_LIGHT, 12)))
    # Shadow, then every letter's rim, then the fills, so that touching letters merge into one block.
    body += layer(INK, stroke + 2 * rim, shadow)
    body += layer(INK, stroke + 2 * rim, 0)
    body += layer("#ffffff", stroke, 0, tail=False)
    body += layer(YELLOW, stroke, 0, tail=True)
    body.append("</g>")
    write("title", svg(900, 240, body))


# ---------------------------------------------------------------- sharks

def intro_shark():
    """A shark seen from above, nose up, as it glides up the intro screen."""
    body = [
        # Pectoral fins, swept back, behind the body.
        outlined("M62 128 C30 150 12 186 8 214 C34 200 58 190 74 176 Z", SLATE),
        outlined("M128 128 C160 150 178 186 182 214 C156 200 132 190 116 176 Z", SLATE),
        # Tail: a crescent under the stalk.
        outlined("M95 262 C70 290 46 316 30 352 C58 338 80 326 95 318 C110 326 132 338 160 352 "
                 "C144 316 120 290 95 262 Z", SLATE),
        # Body: a torpedo, widest behind the head.
        outlined("M95 8 C128 8 150 60 150 112 C150 176 124 236 106 290 L84 290 C66 236 40 176 40 112 "
                 "C40 60 62 8 95 8 Z", SLATE),
        # One soft highlight down the back, and the dorsal fin seen edge-on.
        '<path d="M78 40 C60 80 58 150 76 220" %s opacity="0.55"/>' % stroke_attrs(SLATE_LIGHT, 16),
        outlined("M95 118 C104 140 104 170 95 204 C86 170 86 140 95 118 Z", "#4a5966", INK, 6),
        # Eyes on the sides of the head.
        '<circle cx="66" cy="62" r="10" fill="%s"/>' % INK,
        '<circle cx="124" cy="62" r="10" fill="%s"/>' % INK,
        '<circle cx="63" cy="58" r="3.5" fill="#ffffff"/>',
        '<circle cx="121" cy="58" r="3.5" fill="#ffffff"/>',
    ]
    write("introShark", svg(190, 360, body))


def beach_ball(cx, cy, r):
    """A beach ball: white with three coloured wedges."""
    out = ['<circle cx="%g" cy="%g" r="%g" fill="#ffffff" stroke="%s" stroke-width="7"/>' % (cx, cy, r, INK)]
    for start, color in ((90, CORAL), (210, YELLOW), (330, SEA)):
        pts = [(cx, cy)] + arc_points(cx, cy, r - 3.5, start - 30, start + 30, 10)
        out.append('<path d="%s" fill="%s"/>' % (polygon_d(pts), color))
    out.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" stroke="%s" stroke-width="4"/>' % (cx, cy, r * 0.2, INK))
    out.append('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="7"/>' % (cx, cy, r, INK))
    return out


def jack_o_lantern(cx, cy, r):
    """A pumpkin with a carved face."""
    out = [
        '<path d="M%g %g C%g %g %g %g %g %g" %s/>'
        % (cx, cy - r * 0.8, cx + 2, cy - r * 1.2, cx + 8, cy - r * 1.35, cx + 14, cy - r * 1.35,
           stroke_attrs(INK, 16)),
        '<path d="M%g %g C%g %g %g %g %g %g" %s/>'
        % (cx, cy - r * 0.8, cx + 2, cy - r * 1.2, cx + 8, cy - r * 1.35, cx + 14, cy - r * 1.35,
           stroke_attrs("#4f7a2a", 7)),
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="7"/>'
        % (cx, cy, r * 1.15, r * 0.95, PUMPKIN, INK),
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="%s" stroke-width="4"/>'
        % (cx, cy, r * 0.45, r * 0.92, PUMPKIN_DARK),
    ]
    eye = r * 0.28
    for side in (-1, 1):
        ex = cx + side * r * 0.45
        out.append('<path d="%s" fill="%s"/>' % (polygon_d([(ex - eye, cy - r * 0.05), (ex + eye, cy - r * 0.05),
                                                            (ex, cy - r * 0.45)]), INK))
    out.append('<path d="M%g %g Q%g %g %g %g L%g %g L%g %g L%g %g Z" fill="%s"/>'
               % (cx - r * 0.7, cy + r * 0.2, cx, cy + r * 0.85, cx + r * 0.7, cy + r * 0.2,
                  cx + r * 0.25, cy + r * 0.38, cx, cy + r * 0.22, cx - r * 0.25, cy + r * 0.38, INK))
    return out


def shark_thing(name, skin, belly, prop, undead):
    """The dialogs' shark: side on, grinning, a toy balanced on its nose."""
    body = [
        # Tail fin and the far pectoral fin behind the body.
        outlined("M70 100 C52 84 34 62 18 40 C24 74 26 98 20 150 C38 132 54 118 72 112 Z", skin, INK, 7),
        outlined("M168 126 C178 146 194 158 212 162 C204 146 200 134 198 124 Z", skin, INK, 7),
        outlined("M142 66 C148 42 156 26 172 14 C172 34 176 50 190 66 Z", skin, INK, 7),
        outlined("M64 104 C96 66 168 52 226 70 C262 80 286 96 280 112 C266 136 186 146 126 138 "
                 "C100 134 80 122 64 110 Z", skin, INK, 7),
        # The light belly and the grin.
        '<path d="M96 124 C140 114 214 112 268 116 C246 134 180 142 126 136 C112 134 104 130 96 124 Z" '
        'fill="%s"/>' % belly,
        '<path d="M226 112 C240 124 258 122 270 110" %s/>' % stroke_attrs(INK, 6),
    ]
    if undead:
        # Stitches across the flank and a hollow glowing eye.
        body.append('<path d="M118 84 L146 110" %s/>' % stroke_attrs(INK, 5))
        for t in (0.2, 0.5, 0.8):
            x, y = 118 + 28 * t, 84 + 26 * t
            body.append('<path d="M%g %g L%g %g" %s/>' % (x - 7, y + 7, x + 7, y - 7, stroke_attrs(INK, 4)))
        body.append('<circle cx="232" cy="88" r="10" fill="%s" stroke="%s" stroke-width="5"/>' % (SLIME, INK))
        body.append('<circle cx="232" cy="88" r="3.5" fill="%s"/>' % INK)
    else:
        body.append('<circle cx="232" cy="88" r="8" fill="%s"/>' % INK)
        body.append('<circle cx="229.5" cy="85" r="3" fill="#ffffff"/>')
    # The near pectoral fin, over the body.
    body.append(outlined("M150 118 C156 140 168 154 186 160 C182 142 180 128 178 118 Z", skin, INK, 7))
    body += prop(262, 44, 32)
    write(name, svg(300, 170, body))


# ---------------------------------------------------------------- dialog parts

def panel(name, width, height, fill, border, border_opacity=1.0):
    """A rounded panel with a soft border."""
    radius = min(width, height) * 0.07
    inset = 8
    body = ['<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="12" '
            'stroke-opacity="%g"/>' % (inset, inset, width - 2 * inset, height - 2 * inset, radius, fill, border,
                                        border_opacity)]
    write(name, svg(width, height, body))


def plain_rounded(name, width, height):
    """A white rounded box for the game to tint."""
    radius = min(width, height) * 0.2
    write(name, svg(width, height, ['<rect x="0" y="0" width="%g" height="%g" rx="%g" fill="#ffffff"/>'
                                    % (width, height, radius)]))


def button(name, width, height, face=YELLOW, lip=YELLOW_DARK, edge=YELLOW_EDGE):
    """A pill, yellow unless told, with a darker lip under it and a gloss on top."""
    e = max(6, height * 0.05)
    face_h = height - 2 * e - height * 0.07
    body = [
        '<path d="%s" fill="%s" stroke="%s" stroke-width="%g"/>'
        % (pill(e, e + height * 0.07, width - 2 * e, face_h), lip, edge, e),
        '<path d="%s" fill="%s" stroke="%s" stroke-width="%g"/>'
        % (pill(e, e, width - 2 * e, face_h), face, edge, e),
        '<path d="%s" fill="#ffffff" opacity="0.35"/>'
        % pill(e + face_h * 0.3, e + face_h * 0.1, width - 2 * e - face_h * 0.6, face_h * 0.26),
    ]
    write(name, svg(width, height, body))


def life_ring():
    """A lifebuoy: a white ring with four coral bands."""
    c, outer, inner = 100, 92, 46
    body = ['<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
            % (c, c, (outer + inner) / 2, INK, outer - inner + 10),
            '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ffffff" stroke-width="%g"/>'
            % (c, c, (outer + inner) / 2, outer - inner - 2)]
    for mid in (45, 135, 225, 315):
        pts = arc_points(c, c, outer - 1, mid - 22, mid + 22, 10) + arc_points(c, c, inner + 1, mid + 22, mid - 22, 10)
        body.append('<path d="%s" fill="%s"/>' % (polygon_d(pts), CORAL))
    body.append('<path d="M52 62 C62 46 80 38 98 36" %s opacity="0.6"/>' % stroke_attrs("#ffffff", 7))
    write("lifeRing", svg(200, 200, body))


def trophy():
    """A golden cup on a stand."""
    body = [
        '<path d="M36 36 C6 36 8 84 46 92" %s/>' % stroke_attrs(INK, 20),
        '<path d="M114 36 C144 36 142 84 104 92" %s/>' % stroke_attrs(INK, 20),
        '<path d="M36 36 C6 36 8 84 46 92" %s/>' % stroke_attrs(GOLD, 9),
        '<path d="M114 36 C144 36 142 84 104 92" %s/>' % stroke_attrs(GOLD, 9),
        outlined("M60 110 H90 L96 140 H54 Z", GOLD_DARK, INK, 7),
        outlined("M30 140 H120 V162 H30 Z", GOLD_DARK, INK, 7),
        outlined("M28 10 H122 V54 C122 94 98 116 75 116 C52 116 28 94 28 54 Z", GOLD, INK, 7),
        '<path d="M75 12 H118 V54 C118 90 98 110 75 112 Z" fill="%s" opacity="0.55"/>' % GOLD_DARK,
        '<path d="M44 24 V56 C44 74 50 88 60 96" %s opacity="0.7"/>' % stroke_attrs("#fff3b8", 8),
        '<path d="%s" fill="#fff3b8" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        % (polygon_d(star_points(75, 56, 20, 8.5)), GOLD_DARK),
    ]
    write("trophy", svg(150, 170, body))


def replay_symbol(size, color):
    """A circular arrow, open at the top; its head points clockwise."""
    c, r = size / 2, size * 0.3
    w = size * 0.18
    start, end = 60, -205  # degrees, counter-clockwise from +x; decreasing, the arc runs clockwise
    pts = arc_points(c, c, r, start, end, 30)
    d = "M" + " L".join("%.2f %.2f" % p for p in pts)
    a = math.radians(end)
    tip = pts[-1]
    tangent = (math.sin(a), math.cos(a))   # clockwise on screen
    normal = (math.cos(a), -math.sin(a))   # outward
    h = size * 0.2
    head = [(tip[0] + normal[0] * h, tip[1] + normal[1] * h),
            (tip[0] - normal[0] * h, tip[1] - normal[1] * h),
            (tip[0] + tangent[0] * h * 1.3, tip[1] + tangent[1] * h * 1.3)]
    return ['<path d="%s" %s/>' % (d, stroke_attrs(color, w)),
            '<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (polygon_d(head), color, color, w * 0.35)]


def write_replay():
    write("replay", svg(56, 56, replay_symbol(56, NAVY)))


def play_icon():
    write("iconPlay", svg(80, 80, ['<path d="M20 10 L70 40 L20 70 Z" fill="%s" stroke="%s" stroke-width="12" '
                                   'stroke-linejoin="round"/>' % (NAVY, NAVY)]))


# ---------------------------------------------------------------- round menu buttons

def round_button(name, symbol, size=170):
    """A white disc with a light rim and a symbol drawn in a 100 x 100 box at its centre."""
    c = size / 2
    body = ['<circle cx="%g" cy="%g" r="%g" fill="#ffffff" stroke="%s" stroke-width="%g"/>'
            % (c, c, c - size * 0.04, RIM, size * 0.06),
            '<g transform="translate(%g %g) scale(%g)">' % (c - size * 0.3, c - size * 0.3, size * 0.006)]
    body += symbol
    body.append("</g>")
    write(name, svg(size, size, body))


def speaker():
    return ['<path d="M8 36 H28 L52 14 V86 L28 64 H8 Z" fill="%s" stroke="%s" stroke-width="8" '
            'stroke-linejoin="round"/>' % (NAVY, NAVY)]


def sound_on():
    return speaker() + ['<path d="M66 36 C74 44 74 56 66 64" %s/>' % stroke_attrs(NAVY, 9),
                        '<path d="M78 22 C94 38 94 62 78 78" %s/>' % stroke_attrs(NAVY, 9)]


def sound_off():
    return speaker() + ['<path d="M66 36 L92 64 M92 36 L66 64" %s/>' % stroke_attrs(CORAL, 11)]


def theme_toggle():
    """Half a sun, half a pumpkin: the two looks of the game."""
    c, r = 50, 30
    sun = "M%g %g A%g %g 0 0 0 %g %g Z" % (c, c - r, r, r, c, c + r)
    pumpkin = "M%g %g A%g %g 0 0 1 %g %g Z" % (c, c - r, r, r, c, c + r)
    out = []
    for angle in (100, 135, 170, 205, 240):
        a = math.radians(angle)
        out.append('<path d="M%.1f %.1f L%.1f %.1f" %s/>'
                   % (c + math.cos(a) * (r + 8), c - math.sin(a) * (r + 8),
                      c + math.cos(a) * (r + 19), c - math.sin(a) * (r + 19), stroke_attrs("#f0a800", 7)))
    out += [
        '<path d="M%g %g C%g %g %g %g %g %g" %s/>' % (c + 2, c - r, c + 4, c - r - 8, c + 10, c - r - 14,
                                                      c + 16, c - r - 14, stroke_attrs("#4f7a2a", 7)),
        '<path d="%s" fill="%s"/>' % (sun, YELLOW),
        '<path d="%s" fill="%s"/>' % (pumpkin, PUMPKIN),
        '<path d="M%g %g C%g %g %g %g %g %g" fill="none" stroke="%s" stroke-width="4"/>'
        % (c + 14, c - r + 3, c + 22, c - 10, c + 22, c + 10, c + 14, c + r - 3, PUMPKIN_DARK),
        '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="6"/>' % (c, c, r, INK),
        '<path d="M%g %g V%g" %s/>' % (c, c - r, c + r, stroke_attrs(INK, 5)),
    ]
    return out


def leaderboard():
    """A podium: first in the middle, a star over it."""
    return [
        outlined("M8 56 H36 V90 H8 Z", "#9bb8c8", NAVY, 7),
        outlined("M64 66 H92 V90 H64 Z", "#c9926a", NAVY, 7),
        outlined("M36 40 H64 V90 H36 Z", GOLD, NAVY, 7),
        '<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        % (polygon_d(star_points(50, 18, 16, 7)), YELLOW, NAVY),
    ]


def achievements():
    """A medal on a ribbon."""
    return [
        outlined("M28 6 H46 L58 44 H40 Z", CORAL, NAVY, 6),
        outlined("M72 6 H54 L42 44 H60 Z", SEA, NAVY, 6),
        '<circle cx="50" cy="64" r="28" fill="%s" stroke="%s" stroke-width="7"/>' % (GOLD, NAVY),
        '<path d="%s" fill="#fff3b8" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        % (polygon_d(star_points(50, 65, 16, 7)), GOLD_DARK),
    ]


def rate():
    return ['<path d="%s" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
            % (polygon_d(star_points(50, 53, 46, 20)), YELLOW, NAVY),
            '<path d="M36 44 L46 34" %s opacity="0.8"/>' % stroke_attrs("#ffffff", 6)]


def menu_bars():
    return ['<path d="M16 24 H84 M16 50 H84 M16 76 H84" %s/>' % stroke_attrs(NAVY, 14)]


# ---------------------------------------------------------------- service screens

def scallop(cx, cy, r, lobes=5):
    """A scallop shell opening upwards from its hinge at (cx, cy): a fan whose rim bulges once per rib."""
    start, end = 200, -20
    pts = [(cx, cy)]
    step = (start - end) / lobes
    d = "M%g %g" % (cx, cy)
    for i in range(lobes):
        a0 = math.radians(start - i * step)
        a1 = math.radians(start - (i + 1) * step)
        x0, y0 = cx + r * math.cos(a0), cy - r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy - r * math.sin(a1)
        if i == 0:
            d += " L%.1f %.1f" % (x0, y0)
        bulge = r * 0.3
        mid = math.radians(start - (i + 0.5) * step)
        qx, qy = cx + (r + bulge) * math.cos(mid), cy - (r + bulge) * math.sin(mid)
        d += " Q%.1f %.1f %.1f %.1f" % (qx, qy, x1, y1)
        pts.append((x1, y1))
    ribs = []
    for i in range(1, lobes):
        a = math.radians(start - i * step)
        ribs.append("M%g %g L%.1f %.1f" % (cx, cy, cx + r * 0.92 * math.cos(a), cy - r * 0.92 * math.sin(a)))
    return d + " Z", " ".join(ribs)


def badge(name, disc, rim, shell, rib, locked):
    """An achievement's medal: a rosette with a scallop shell on it; the locked one grey, with a padlock."""
    c = 60
    body = []
    for i in range(12):
        a = math.radians(i * 30)
        body.append('<circle cx="%.1f" cy="%.1f" r="13" fill="%s" stroke="%s" stroke-width="4"/>'
                    % (c + 44 * math.cos(a), c + 44 * math.sin(a), rim, INK))
    body.append('<circle cx="%g" cy="%g" r="46" fill="%s" stroke="%s" stroke-width="5"/>' % (c, c, disc, INK))
    body.append('<circle cx="%g" cy="%g" r="38" fill="none" stroke="%s" stroke-width="3" opacity="0.6"/>'
                % (c, c, "#ffffff"))
    outline, ribs = scallop(c, 84, 36)
    body.append('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (outline, shell, INK))
    body.append('<path d="%s" %s/>' % (ribs, stroke_attrs(rib, 3.5)))
    body.append(outlined("M51 84 H69 L73 95 H47 Z", shell, INK, 4))
    if locked:
        body += [
            '<path d="M84 84 V76 C84 66 102 66 102 76 V84" %s/>' % stroke_attrs(INK, 5),
            outlined("M78 84 H108 V106 H78 Z", SLATE_LIGHT, INK, 4),
            '<circle cx="93" cy="93" r="3.5" fill="%s"/>' % INK,
        ]
    write(name, svg(120, 120, body))


def progress_bar(name, fill, width=530, height=24):
    """A pill a progress bar is drawn with: the track, or the fill that is cut to length over it."""
    write(name, svg(width, height, ['<path d="%s" fill="%s"/>' % (pill(0, 0, width, height), fill)]))


# ---------------------------------------------------------------- HUD waves

def wave_tube():
    """The band of sea along the screen's foot, its top edge gently rolling. Tinted the wave colour."""
    width, height, period = 1080, 28, 90
    d = "M0 %g" % height
    d += " L0 10"
    for x in range(0, width, period):
        d += " C%g 4 %g 4 %g 10 C%g 16 %g 16 %g 10" % (x + 15, x + 30, x + 45, x + 60, x + 75, x + 90)
    d += " L%g %g Z" % (width, height)
    write("waveTube", svg(width, height, ['<path d="%s" fill="#ffffff"/>' % d]))


def wave_balls():
    """Foam along the crest: a row of small balls. Tinted the wave colour."""
    width, height, step = 1080, 12, 45
    body = ['<circle cx="%g" cy="6" r="6" fill="#ffffff"/>' % (x + step / 2) for x in range(0, width, step)]
    write("waveBall", svg(width, height, body))


# ---------------------------------------------------------------- app icon

def app_icon():
    """A shark fin slicing the sea, on a square."""
    body = [
        '<rect x="0" y="0" width="256" height="256" rx="44" fill="%s"/>' % SEA,
        '<path d="M0 168 C40 152 72 184 128 168 C184 152 216 184 256 168 V212 C256 236 236 256 212 256 H44 '
        'C20 256 0 236 0 212 Z" fill="%s"/>' % SEA_DEEP,
        '<path d="M38 172 C70 160 90 184 128 176 C160 169 182 186 222 174" %s/>' % stroke_attrs(FOAM, 12),
        outlined("M74 178 C86 132 118 66 176 30 C168 78 172 132 190 178 Z", SLATE, INK, 12),
        '<path d="M96 164 C106 128 128 88 160 58" %s opacity="0.55"/>' % stroke_attrs(SLATE_LIGHT, 12),
        '<path d="M56 196 C84 186 110 200 128 194" %s/>' % stroke_attrs(FOAM, 10),
        '<path d="M150 200 C176 190 198 204 220 196" %s opacity="0.8"/>' % stroke_attrs(FOAM, 8),
    ]
    write("appIcon", svg(256, 256, body))


def main():
    title()
    intro_shark()
    shark_thing("sharkthing", SLATE, BELLY, beach_ball, undead=False)
    shark_thing("sharkthingSpecial", "#6f8a6c", BONE, jack_o_lantern, undead=True)
    panel("panel", 940, 1320, "#ffffff", RIM)
    panel("panelSpecial", 940, 1320, "#0e1f22", BONE, 0.55)
    panel("servicePanel", 980, 1500, "#ffffff", RIM)
    plain_rounded("objectivePanel", 960, 300)
    plain_rounded("serviceRow", 900, 190)
    plain_rounded("serviceRowSlim", 900, 96)
    badge("badgeEarned", GOLD, GOLD_DARK, "#fff3b8", GOLD_DARK, locked=False)
    badge("badgeLocked", "#c9d3db", "#aab7c2", "#e4eaee", "#aab7c2", locked=True)
    progress_bar("progressTrack", "#d9e5ec")
    progress_bar("progressFill", "#ffffff")
    button("button", 640, 170)
    # The quieter choice beside a primary button: the same pill in the foam and rim of the panels.
    button("buttonSecondary", 640, 170, FOAM, RIM, SLATE_LIGHT)
    button("buttonSmall", 400, 140)
    life_ring()
    trophy()
    write_replay()
    play_icon()
    round_button("iconSoundOn", sound_on())
    round_button("iconSoundOff", sound_off())
    round_button("iconTheme", theme_toggle())
    round_button("iconLeaderboard", leaderboard())
    round_button("iconAchievements", achievements())
    round_button("iconRate", rate())
    round_button("menuButton", menu_bars(), size=120)
    wave_tube()
    wave_balls()
    app_icon()


if __name__ == "__main__":
    main()
