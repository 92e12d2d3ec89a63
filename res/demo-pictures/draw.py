#!/usr/bin/env python3
"""Draws one demo picture of the entry picture lookup as ImageMagick MVG on standard output.

    draw.py NAME FONTDIR

NAME is one of the headwords below; make-demo-pictures.sh renders the MVG to GIF or JPEG.
Every picture shares one frame: the headword and its Turkish word on top, a caption below.
"""
import math
import sys

W, H = 440, 340
PAPER = "#FAFBFD"
INK = "#2B2D42"
FRAME = "#B8C4D6"
RULE = "#D5DDE8"
TITLE = "#1D3557"
MUTED = "#6B7A90"
RED = "#D62839"
BLUE = "#3A6EA5"
ORANGE = "#EE8434"
WOOD = "#9C6B4E"
STEEL = "#C9D3DF"
PALE = "#EEF3F9"

out = []
fonts = {}


def emit(line):
    out.append(line)


def text(x, y, s, size=13, colour=INK, bold=False, anchor="start"):
    emit("push graphic-context")
    emit(f"font '{fonts['bold' if bold else 'regular']}'")
    emit(f"font-size {size}")
    emit(f"text-anchor {anchor}")
    emit(f"fill '{colour}'")
    emit("stroke none")
    escaped = s.replace("'", "\\'")
    emit(f"text {x:.1f},{y:.1f} '{escaped}'")
    emit("pop graphic-context")


def style(stroke=INK, width=3, fill="none", dash=None):
    emit(f"stroke '{stroke}'")
    emit(f"stroke-width {width}")
    emit(f"fill '{fill}'")
    emit("stroke-linecap round")
    emit("stroke-linejoin round")
    emit(f"stroke-dasharray {dash}" if dash else "stroke-dasharray none")


def line(x1, y1, x2, y2, stroke=INK, width=3, dash=None):
    emit("push graphic-context")
    style(stroke, width, dash=dash)
    emit(f"line {x1:.1f},{y1:.1f} {x2:.1f},{y2:.1f}")
    emit("pop graphic-context")


def polyline(points, stroke=INK, width=3, fill="none"):
    emit("push graphic-context")
    style(stroke, width, fill)
    emit("polyline " + " ".join(f"{x:.1f},{y:.1f}" for x, y in points))
    emit("pop graphic-context")


def polygon(points, stroke=INK, width=2, fill=PALE):
    emit("push graphic-context")
    style(stroke, width, fill)
    emit("polygon " + " ".join(f"{x:.1f},{y:.1f}" for x, y in points))
    emit("pop graphic-context")


def rect(x1, y1, x2, y2, stroke=INK, width=2, fill=PALE, radius=0):
    emit("push graphic-context")
    style(stroke, width, fill)
    if radius:
        emit(f"roundrectangle {x1},{y1} {x2},{y2} {radius},{radius}")
    else:
        emit(f"rectangle {x1},{y1} {x2},{y2}")
    emit("pop graphic-context")


def circle(cx, cy, r, stroke=INK, width=3, fill=PALE, dash=None):
    emit("push graphic-context")
    style(stroke, width, fill, dash)
    emit(f"circle {cx:.1f},{cy:.1f} {cx + r:.1f},{cy:.1f}")
    emit("pop graphic-context")


def head(x, y, angle, colour, size=11):
    """A filled arrowhead with its tip at x, y pointing along angle (radians)."""
    back = [(x - size * math.cos(angle) + size * 0.55 * math.sin(angle),
             y - size * math.sin(angle) - size * 0.55 * math.cos(angle)),
            (x - size * math.cos(angle) - size * 0.55 * math.sin(angle),
             y - size * math.sin(angle) + size * 0.55 * math.cos(angle))]
    polygon([(x, y)] + back, stroke=colour, width=1, fill=colour)


def arrow(x1, y1, x2, y2, colour=RED, width=3, both=False, size=11):
    angle = math.atan2(y2 - y1, x2 - x1)
    shorten = size * 0.8
    sx = x1 + (shorten * math.cos(angle) if both else 0)
    sy = y1 + (shorten * math.sin(angle) if both else 0)
    line(sx, sy, x2 - shorten * math.cos(angle), y2 - shorten * math.sin(angle), colour, width)
    head(x2, y2, angle, colour, size)
    if both:
        head(x1, y1, angle + math.pi, colour, size)


def arc_arrow(cx, cy, r, start, end, colour=RED, width=3):
    """An arc from angle start to end (degrees, clockwise on screen) with a head at its end."""
    steps = 24
    points = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polyline(points[:-2], colour, width)
    a = math.radians(end)
    direction = 1 if end > start else -1
    tangent = a + direction * math.pi / 2
    head(cx + r * math.cos(a), cy + r * math.sin(a), tangent, colour, 12)


def hatch(x1, x2, y, below=False):
    line(x1, y, x2, y, INK, 3)
    step = 12
    for x in range(int(x1) + 4, int(x2), step):
        dy = 10 if below else -10
        line(x, y, x - 8, y + dy, MUTED, 1.5)


def frame(word, turkish, caption):
    emit(f"viewbox 0 0 {W} {H}")
    emit("push graphic-context")
    style(FRAME, 1, PAPER)
    emit(f"rectangle 0.5,0.5 {W - 1.5},{H - 1.5}")
    emit("pop graphic-context")
    rect(0, 0, 6, H - 1, stroke=TITLE, width=0, fill=TITLE)
    text(22, 34, word, 22, TITLE, bold=True)
    text(W - 22, 34, turkish, 16, MUTED, anchor="end")
    line(22, 48, W - 22, 48, RULE, 1.5)
    line(22, H - 36, W - 22, H - 36, RULE, 1.5)
    text(22, H - 14, caption, 12, MUTED)


def transistor():
    frame("transistor", "transistör", "NPN transistor: a small base current controls a large one")
    cx, cy = 190, 190
    circle(cx, cy, 66, INK, 3, PALE)
    line(60, cy, 170, cy)                      # base lead
    line(170, cy - 38, 170, cy + 38, INK, 7)   # base bar
    polyline([(170, cy - 20), (222, cy - 52), (222, 62)])                 # collector
    polyline([(170, cy + 20), (222, cy + 52), (222, H - 52)])             # emitter
    angle = math.atan2(32, 52)
    head(170 + 52 * 0.78, cy + 20 + 32 * 0.78, angle, RED, 14)
    for x, y in [(60, cy), (222, 62), (222, H - 52)]:
        circle(x, y, 4, INK, 2, INK)
    text(60, cy - 14, "base (B)", 14, TITLE, bold=True)
    text(234, 74, "collector (C)", 14, TITLE, bold=True)
    text(234, H - 56, "emitter (E)", 14, TITLE, bold=True)
    arrow(246, 100, 246, 138, BLUE, 2.5, size=9)
    text(254, 124, "I", 14, BLUE, bold=True)
    text(262, 128, "C", 10, BLUE, bold=True)
    arrow(96, cy + 18, 140, cy + 18, BLUE, 2.5, size=9)
    text(104, cy + 40, "I", 14, BLUE, bold=True)
    text(112, cy + 44, "B", 10, BLUE, bold=True)
    # The TO-92 package seen from the front, legs labelled.
    bx = 355
    emit("push graphic-context")
    style(INK, 2, "#34373F")
    emit(f"path 'M {bx - 26},170 L {bx - 26},128 A 26,26 0 0,1 {bx + 26},128 L {bx + 26},170 Z'")
    emit("pop graphic-context")
    text(bx, 150, "NPN", 11, "#FFFFFF", bold=True, anchor="middle")
    for dx, label in [(-15, "E"), (0, "B"), (15, "C")]:
        line(bx + dx, 172, bx + dx, 240, "#8A94A3", 3)
        text(bx + dx, 258, label, 13, TITLE, bold=True, anchor="middle")
    text(bx, 282, "TO-92", 12, MUTED, anchor="middle")


def capacitor():
    frame("capacitor", "kondansatör", "Two plates and a dielectric between them store charge")
    top, bottom = 82, 252
    rect(176, top, 244, bottom, stroke="#E2C78F", width=1, fill="#FFF3D6")  # dielectric
    rect(160, top, 176, bottom, stroke=INK, width=2, fill="#E8A0A7")
    rect(244, top, 260, bottom, stroke=INK, width=2, fill="#A5C0DE")
    line(60, 167, 160, 167)
    line(260, 167, 360, 167)
    for x in (60, 360):
        circle(x, 167, 4, INK, 2, INK)
    for y in range(top + 16, bottom - 4, 22):
        text(168, y + 5, "+", 14, RED, bold=True, anchor="middle")
        text(252, y + 5, "–", 14, BLUE, bold=True, anchor="middle")
    for y in (106, 136, 198, 228):
        arrow(182, y, 238, y, ORANGE, 2, size=8)
    text(210, 72, "dielectric", 13, TITLE, bold=True, anchor="middle")
    text(120, 272, "plate (+)", 13, RED, bold=True, anchor="middle")
    text(300, 272, "plate (–)", 13, BLUE, bold=True, anchor="middle")
    text(60, 150, "lead", 12, MUTED)
    text(336, 150, "lead", 12, MUTED)
    text(210, 292, "E  electric field", 12, ORANGE, bold=True, anchor="middle")
    # The circuit symbol and its capacitance.
    line(340, 88, 366, 88, INK, 2.5)
    line(366, 72, 366, 104, INK, 3)
    line(378, 72, 378, 104, INK, 3)
    line(378, 88, 404, 88, INK, 2.5)
    text(372, 124, "C = εA / d", 13, TITLE, anchor="middle")


def gear_polygon(cx, cy, r, teeth, phase):
    outer, inner = r + 9, r - 10
    points = []
    pitch = 2 * math.pi / teeth
    for i in range(teeth):
        c = phase + i * pitch
        for offset, radius in [(-0.5, inner), (-0.3, inner), (-0.17, outer), (0.17, outer),
                               (0.3, inner), (0.5, inner)]:
            a = c + offset * pitch
            points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return points


def gear():
    frame("gear", "dişli çark", "Meshing gears turn in opposite directions, ratio 16 : 10")
    c1, r1, t1 = (160, 192), 80, 16
    c2, r2, t2 = (160 + r1 + 50, 192), 50, 10
    # The big gear has a gap at 0°, the small one a tooth at 180°, so the teeth mesh.
    polygon(gear_polygon(*c1, r1, t1, math.pi / t1), INK, 2, "#B7C6D8")
    polygon(gear_polygon(*c2, r2, t2, math.pi), INK, 2, "#F3B27A")
    for (cx, cy), r in [(c1, r1), (c2, r2)]:
        circle(cx, cy, r - 22, "#7D8898", 1.5, "none", dash="4,4")
        circle(cx, cy, 15, INK, 2, PALE)
        rect(cx - 4, cy - 19, cx + 4, cy - 12, INK, 1.5, INK)
    arc_arrow(*c1, r1 + 26, 200, 250, RED)
    arc_arrow(*c2, r2 + 24, 340, 290, RED)
    text(c1[0], 306 - 14, "driver · 16 teeth", 13, TITLE, bold=True, anchor="middle")
    text(c2[0] + 14, 306 - 14, "driven · 10 teeth", 13, TITLE, bold=True, anchor="middle")
    text(c2[0] + r2 + 14, 82, "faster", 12, RED, bold=True)
    text(40, 82, "slower", 12, RED, bold=True)


def lever():
    frame("lever", "manivela", "effort × effort arm = load × load arm")
    beam_y = 160
    polygon([(50, beam_y - 24), (390, beam_y), (391, beam_y + 10), (51, beam_y - 14)],
            INK, 2, "#C89B77")
    fx = 140
    fy = beam_y - 14 + (fx - 51) * 24 / 340  # the underside of the beam
    polygon([(fx, fy - 1), (fx - 26, 228), (fx + 26, 228)], INK, 2, BLUE)
    hatch(40, 400, 228, below=True)
    rect(58, beam_y - 78, 112, beam_y - 23, INK, 2, "#E5737D")
    text(85, beam_y - 45, "load", 13, "#FFFFFF", bold=True, anchor="middle")
    arrow(372, 70, 372, beam_y - 4, ORANGE, 4, size=14)
    text(330, 78, "effort", 14, ORANGE, bold=True, anchor="end")
    text(fx, 248, "fulcrum", 13, BLUE, bold=True, anchor="middle")
    arrow(85, 272, fx, 272, MUTED, 1.8, both=True, size=8)
    arrow(fx, 272, 372, 272, MUTED, 1.8, both=True, size=8)
    line(85, 262, 85, 282, MUTED, 1.2)
    line(372, 262, 372, 282, MUTED, 1.2)
    text((85 + fx) / 2, 294, "load arm", 12, MUTED, anchor="middle")
    text((fx + 372) / 2, 294, "effort arm", 12, MUTED, anchor="middle")


def pulley():
    frame("pulley", "makara", "A fixed pulley changes the direction of the pull, not its size")
    hatch(130, 310, 66)
    line(220, 66, 220, 112, INK, 4)
    cx, cy, r = 220, 148, 40
    emit("push graphic-context")
    style(WOOD, 4)
    emit(f"path 'M {cx - r},{cy} A {r},{r} 0 0,1 {cx + r},{cy}'")
    emit("pop graphic-context")
    circle(cx, cy, r - 3, INK, 2.5, STEEL)
    circle(cx, cy, r - 12, "#7D8898", 1.5, "none", dash="3,3")
    circle(cx, cy, 7, INK, 2, INK)
    line(cx - r, cy, cx - r, 226, WOOD, 4)
    line(cx + r, cy, cx + r, 278, WOOD, 4)
    rect(cx - r - 30, 226, cx - r + 30, 282, INK, 2, "#E5737D")
    text(cx - r, 259, "load", 13, "#FFFFFF", bold=True, anchor="middle")
    arrow(cx + r + 28, 226, cx + r + 28, 288, ORANGE, 4, size=14)
    text(cx + r + 40, 262, "effort", 14, ORANGE, bold=True)
    arrow(cx - r - 44, 266, cx - r - 44, 206, BLUE, 3, size=11)
    text(cx - r - 52, 198, "lift", 13, BLUE, bold=True, anchor="end")
    text(cx + r + 16, cy - 20, "wheel", 13, TITLE, bold=True)
    text(cx + r + 16, cy - 4, "on an axle", 12, MUTED)
    text(cx - r - 12, 190, "rope", 12, MUTED, anchor="end")


def circuit():
    frame("circuit", "devre", "A closed loop: current flows from + round to –")
    x1, y1, x2, y2 = 80, 92, 360, 272
    # The wires, broken where the parts sit.
    line(x1, y1, 180, y1)
    line(240, y1, x2, y1)
    line(x2, y1, x2, 160)
    line(x2, 204, x2, y2)
    line(x2, y2, 260, y2)
    line(180, y2, x1, y2)
    line(x1, y2, x1, 196)
    line(x1, 170, x1, y1)
    # Battery: long plate positive, short plate negative.
    line(x1 - 20, 170, x1 + 20, 170, INK, 3)
    line(x1 - 11, 182, x1 + 11, 182, INK, 6)
    line(x1 - 20, 194, x1 + 20, 194, INK, 3)
    line(x1 - 11, 206, x1 + 11, 206, INK, 6)
    line(x1, 206, x1, 196)
    text(x1 - 28, 176, "+", 15, RED, bold=True, anchor="middle")
    text(x1 - 28, 212, "–", 15, BLUE, bold=True, anchor="middle")
    text(x1 + 44, 194, "battery", 13, TITLE, bold=True)
    # Switch, closed.
    circle(180, y1, 4, INK, 2, PALE)
    circle(240, y1, 4, INK, 2, PALE)
    line(184, y1 - 1, 236, y1 - 8, INK, 3)
    text(210, y1 - 18, "switch", 13, TITLE, bold=True, anchor="middle")
    # Lamp.
    circle(x2, 182, 22, INK, 3, "#FFF1B8")
    line(x2 - 15, 167, x2 + 15, 197, INK, 2.5)
    line(x2 - 15, 197, x2 + 15, 167, INK, 2.5)
    for a in (-40, -10, 20):
        ang = math.radians(a)
        line(x2 + 28 * math.cos(ang), 182 + 28 * math.sin(ang),
             x2 + 40 * math.cos(ang), 182 + 40 * math.sin(ang), ORANGE, 2.5)
    text(x2 - 30, 186, "lamp", 13, TITLE, bold=True, anchor="end")
    # Resistor, a zigzag.
    zig = [(180, y2)]
    for i in range(1, 8):
        zig.append((180 + i * 10, y2 + (-9 if i % 2 else 9)))
    zig.append((260, y2))
    polyline(zig, INK, 3)
    text(220, y2 + 30, "resistor", 13, TITLE, bold=True, anchor="middle")
    # Conventional current, clockwise.
    for x, y, dx, dy in [(120, y1, 1, 0), (300, y1, 1, 0), (x2, 238, 0, 1), (300, y2, -1, 0),
                         (120, y2, -1, 0), (x1, 130, 0, -1)]:
        head(x + dx * 6, y + dy * 6, math.atan2(dy, dx), RED, 11)
    text(122, y1 - 12, "I", 15, RED, bold=True)


PICTURES = {"transistor": transistor, "capacitor": capacitor, "gear": gear, "lever": lever,
            "pulley": pulley, "circuit": circuit}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in PICTURES:
        sys.exit("usage: draw.py {" + ",".join(PICTURES) + "} FONTDIR")
    fonts["regular"] = sys.argv[2] + "/DejaVuSans.ttf"
    fonts["bold"] = sys.argv[2] + "/DejaVuSans-Bold.ttf"
    PICTURES[sys.argv[1]]()
    print("\n".join(out))
