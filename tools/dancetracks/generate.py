#!/usr/bin/env python3
"""Writes assets/AnimationSettings.json: the 81 closed tracks of the win dance.

Every track is a closed polygon in the dance area's normalised coordinates: (0, 0) is the area's lower-left
corner, (1, 1) its upper-right, and the last point runs back to the first. The dance area keeps a near-square
shape in both orientations, so the shapes are drawn here on a square and read the same upright or turned.

    tools/dancetracks/generate.py                 # rewrites the asset
    tools/dancetracks/generate.py --preview DIR   # also one SVG per choreography row, for a look
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSET = os.path.join(HERE, "..", "..", "assets", "AnimationSettings.json")

C = (0.5, 0.5)


# ---- Shape helpers ------------------------------------------------------------------------------------------

def arc(cx, cy, rx, ry, a0, a1, n, rot=0.0):
    """Points on an ellipse from angle a0 to a1 (degrees, counter-clockwise when a1 > a0), both ends included."""
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        x, y = rx * math.cos(a), ry * math.sin(a)
        r = math.radians(rot)
        pts.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return pts


def loop(cx, cy, rx, ry=None, n=36, start=90.0, clockwise=False, rot=0.0):
    """A closed ellipse (a circle when ry is none), starting at angle `start`."""
    ry = rx if ry is None else ry
    end = start - 360 if clockwise else start + 360
    return arc(cx, cy, rx, ry, start, end, n, rot)[:-1]


def star(cx, cy, outer, inner, points, rot=90.0, clockwise=False):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + (-1 if clockwise else 1) * 180.0 * i / points)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rect(x0, y0, x1, y1, clockwise=False):
    pts = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    return pts[::-1] if clockwise else pts


def bar(p, q, width):
    """A thin closed loop around the segment p-q: a line that cards run along and back."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return [(p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny), (q[0] - nx, q[1] - ny), (p[0] - nx, p[1] - ny)]


def turn(pts, degrees, centre=C):
    r = math.radians(degrees)
    cx, cy = centre
    return [(cx + (x - cx) * math.cos(r) - (y - cy) * math.sin(r),
             cy + (x - cx) * math.sin(r) + (y - cy) * math.cos(r)) for x, y in pts]


def mirror_x(pts):
    return [(1 - x, y) for x, y in pts][::-1]


def mirror_y(pts):
    return [(x, 1 - y) for x, y in pts][::-1]


def heart(cx, cy, size, n=48, clockwise=False, top_down=False):
    """The classic heart curve, its notch at the top (or, top_down, its point at the top: a spade's body)."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        y = -y - 2.5 if top_down else y + 2.5
        pts.append((cx + x / 17 * size, cy + y / 17 * size))
    return pts[::-1] if clockwise else pts


def leaf(tip, base, bulge, n=10):
    """A pointed leaf (two circle arcs) from base to tip and back, bulging `bulge` to each side."""
    (bx, by), (tx, ty) = base, tip
    length = math.hypot(tx - bx, ty - by)
    ux, uy = (tx - bx) / length, (ty - by) / length
    pts = []
    for side in (1, -1):
        rng = range(n + 1) if side == 1 else range(n, -1, -1)
        for i in rng:
            s = i / n
            w = side * bulge * math.sin(math.pi * s)
            pts.append((bx + ux * length * s - uy * w, by + uy * length * s + ux * w))
    return pts[:n + 1] + pts[n + 2:-1]


def chart(x0, x1, base, heights):
    """A closed chart: the line through `heights` (evenly spread from x0 to x1) and back along the base."""
    n = len(heights) - 1
    line = [(x0 + (x1 - x0) * i / n, h) for i, h in enumerate(heights)]
    return line + [(x1, base), (x0, base)]


def fit(pts, margin=0.01):
    """Shrinks a shape towards the middle until it lies inside the area."""
    reach = max(max(abs(x - 0.5), abs(y - 0.5)) for x, y in pts)
    f = min(1.0, (0.5 - margin) / reach)
    return [(0.5 + (x - 0.5) * f, 0.5 + (y - 0.5) * f) for x, y in pts]


def tidy(pts):
    out = []
    for x, y in pts:
        p = (round(x, 4), round(y, 4))
        if not out or math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) > 1e-4:
            out.append(p)
    while len(out) > 1 and math.hypot(out[0][0] - out[-1][0], out[0][1] - out[-1][1]) <= 1e-4:
        out.pop()
    for x, y in out:
        if not (0.0 <= x <= 1.0 and 0.0 <= y <= 1.0):
            sys.exit(f"point {x}, {y} lies outside the dance area")
    return out


# ---- The tracks ---------------------------------------------------------------------------------------------

def tracks():
    t = {}

    # Two triangles: a large one standing on its base and an inverted one inside it.
    t["TriangleUp"] = [(0.5, 0.97), (0.03, 0.05), (0.97, 0.05)]
    t["TriangleDown"] = [(0.5, 0.13), (0.76, 0.62), (0.24, 0.62)]

    # An arrow to the left across the top, one to the right across the bottom, a circle between them. The
    # arrows are drawn as lines: the shaft out to the tip, each barb out and back, the shaft home again.
    tip = (0.05, 0.85)
    left = [(0.72, 0.85), tip, (0.26, 0.99), tip, (0.26, 0.71), tip]
    t["LeftArrow"] = left
    t["RightArrow"] = turn(left, 180)
    t["CenterCircl"] = loop(0.5, 0.5, 0.21, n=32, clockwise=True)

    # The area's edge and a five-pointed star.
    t["Perimetre"] = rect(0, 0, 1, 1, clockwise=True)
    t["Star"] = star(0.5, 0.52, 0.48, 0.19, 5)

    # Perimeters inside the edge, turning each way in turn.
    t["Perimetre2"] = rect(0.13, 0.13, 0.87, 0.87)
    t["Perimetre3"] = rect(0.26, 0.26, 0.74, 0.74, clockwise=True)
    t["Perimetre4"] = rect(0.38, 0.38, 0.62, 0.62)

    # Triangles on the perimeter: one on each side, their points meeting near the middle.
    bottom = [(0.02, 0.02), (0.98, 0.02), (0.5, 0.43)]
    t["PerTraingles1"] = bottom
    t["PerTraingles2"] = turn(bottom, 180)
    t["PerTraingles3"] = turn(bottom, 270)
    t["PerTraingles4"] = turn(bottom, 90)

    # Charts of triangles: four bands of peaks, the outer two first.
    def band(lo, hi, up, count=3):
        # A zigzag of peaks; the track closes along the straight line from its last point to its first.
        base, top = (lo, hi) if up else (hi, lo)
        return [(0.04 + 0.92 * i / (count * 2), base if i % 2 == 0 else top) for i in range(count * 2 + 1)]

    t["ScheduleTraingles1"] = band(0.76, 0.98, up=True)
    t["ScheduleTraingles2"] = band(0.02, 0.24, up=False)
    t["ScheduleTraingles3"] = band(0.52, 0.72, up=False, count=4)
    t["ScheduleTraingles4"] = band(0.28, 0.48, up=True, count=4)

    # A rising chart over a falling one.
    t["ScheduleUp"] = chart(0.04, 0.96, 0.54, [0.6, 0.7, 0.64, 0.78, 0.72, 0.86, 0.8, 0.96])
    t["ScheduleDown"] = chart(0.04, 0.96, 0.04, [0.44, 0.36, 0.4, 0.26, 0.3, 0.16, 0.2, 0.08])

    # A circle with two curved arrows running round it.
    inner = 0.33
    outer = 0.45
    mid = (inner + outer) / 2
    def round_arrow(a0, a1):
        body = arc(0.5, 0.5, outer, outer, a0, a1, 10)
        head_base = math.radians(a1)
        tip = math.radians(a1 + 22)
        pts = body + [
            (0.5 + (outer + 0.05) * math.cos(head_base), 0.5 + (outer + 0.05) * math.sin(head_base)),
            (0.5 + mid * math.cos(tip), 0.5 + mid * math.sin(tip)),
            (0.5 + (inner - 0.05) * math.cos(head_base), 0.5 + (inner - 0.05) * math.sin(head_base)),
        ] + arc(0.5, 0.5, inner, inner, a1, a0, 10)
        return pts
    t["OECDCircl"] = loop(0.5, 0.5, 0.2, n=32, start=270, clockwise=True)
    t["OECDArrow1"] = round_arrow(15, 140)
    t["OECDArrow2"] = round_arrow(195, 320)

    # A vertical and a horizontal line, each a narrow loop.
    t["VerLine"] = bar((0.5, 0.03), (0.5, 0.97), 0.07)
    t["HorLine"] = bar((0.03, 0.5), (0.97, 0.5), 0.07)

    # Mountains and their reflection in a lake.
    t["MountUp"] = chart(0.03, 0.97, 0.53, [0.53, 0.74, 0.64, 0.96, 0.7, 0.82, 0.53])[1:-3] + [(0.97, 0.53), (0.03, 0.53)]
    t["MountDown"] = mirror_y(t["MountUp"])

    # A fountain: the jet up the middle, its water falling to both sides into a wide bowl on a foot.
    fall = [(0.52 + 0.34 * (i / 8), 0.94 - 0.5 * (i / 8) ** 2) for i in range(1, 9)]
    right = ([(0.52, 0.3), (0.52, 0.94)] + fall +
             [(0.96, 0.38), (0.8, 0.22), (0.58, 0.22), (0.6, 0.04)])
    t["Fountain"] = right + mirror_x(right)

    # A Maltese cross: four arms, narrow at the middle, notched at their ends.
    arm = [(0.5, 0.56), (0.36, 0.9), (0.5, 0.8), (0.64, 0.9)]
    for i in range(4):
        t[f"MalteseCross{i + 1}"] = turn(arm, -90 * i)

    # A big Maltese cross turned on the diagonals, its arms reaching into the corners.
    big = [(0.5, 0.54), (0.27, 1.06), (0.5, 0.9), (0.73, 1.06)]
    for i in range(4):
        t[f"BigMalCross{i + 1}"] = fit(turn(big, 45 - 90 * i))

    # A globe: a circle with a vertical and a horizontal meridian.
    t["CirclVerHor1"] = loop(0.5, 0.5, 0.44, n=40)
    t["CirclVer2"] = loop(0.5, 0.5, 0.13, 0.44, n=28, clockwise=True)
    t["CirclHor3"] = loop(0.5, 0.5, 0.44, 0.13, n=28, start=0, clockwise=True)

    # A lily (fleur-de-lis): the curled side petals, the tall middle petal and the band across them.
    side = ([(0.44, 0.42), (0.4, 0.56), (0.32, 0.68), (0.2, 0.74), (0.09, 0.7), (0.05, 0.6), (0.09, 0.5),
             (0.17, 0.47), (0.22, 0.53), (0.18, 0.6), (0.22, 0.64), (0.3, 0.58), (0.34, 0.46), (0.34, 0.3),
             (0.28, 0.16), (0.36, 0.2), (0.44, 0.3)])
    t["LiliyaLeft1"] = side
    t["LiliyaRight2"] = mirror_x(side)
    t["LiliyaCentr3"] = ([(0.5, 0.97), (0.58, 0.86), (0.63, 0.72), (0.63, 0.58), (0.58, 0.44),
                          (0.54, 0.26), (0.5, 0.08), (0.46, 0.26), (0.42, 0.44), (0.37, 0.58),
                          (0.37, 0.72), (0.42, 0.86)])
    t["LiliyaHor4"] = rect(0.27, 0.36, 0.73, 0.43)

    # A sun: the disc and eight rays.
    t["CirclLines1"] = loop(0.5, 0.5, 0.17, n=28)
    for i in range(8):
        a = math.radians(90 - 45 * i)
        p = (0.5 + 0.25 * math.cos(a), 0.5 + 0.25 * math.sin(a))
        q = (0.5 + 0.48 * math.cos(a), 0.5 + 0.48 * math.sin(a))
        t[f"CirclLines{i + 2}"] = bar(p, q, 0.035)

    # An atom: three orbits and the nucleus.
    for i in range(3):
        t[f"Atom{i + 1}"] = loop(0.5, 0.5, 0.47, 0.15, n=36, start=0, clockwise=i % 2 == 1, rot=60 * i + 90)
    t["Atom4"] = loop(0.5, 0.5, 0.09, n=20)

    # A triquetra: a ring through three pointed leaves.
    t["Triquctrum1"] = loop(0.5, 0.5, 0.27, n=36)
    for i, a in enumerate((90, 210, 330)):
        tip = (0.5 + 0.47 * math.cos(math.radians(a)), 0.5 + 0.47 * math.sin(math.radians(a)))
        t[f"Triquctrum{i + 2}"] = leaf(tip, C, 0.13)

    # Circulation: a double spiral, winding in on one arm and out on the other, joined round the outside.
    inward = []
    steps = 64
    for i in range(steps + 1):
        u = i / steps
        r = 0.43 - 0.37 * u
        a = math.radians(90 - 720 * u)
        inward.append((0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
    outward = [(1 - x, 1 - y) for x, y in inward][::-1]
    around = arc(0.5, 0.5, 0.49, 0.49, 270, 450, 16)
    t["Circulation"] = inward + outward[1:] + around[1:-1]

    # Four squares, one in each quarter, turning like gears.
    for i, (x, y) in enumerate(((0.27, 0.73), (0.73, 0.73), (0.73, 0.27), (0.27, 0.27))):
        t[f"FourSquare{i + 1}"] = rect(x - 0.19, y - 0.19, x + 0.19, y + 0.19, clockwise=i % 2 == 1)

    # Four-pointed stars laid over each other like a compass rose: a large one, a turned one, a small one.
    t["QuadroStar1"] = star(0.5, 0.5, 0.49, 0.13, 4)
    t["QuadroStar2"] = star(0.5, 0.5, 0.38, 0.1, 4, rot=45, clockwise=True)
    t["QuadroStar3"] = star(0.5, 0.5, 0.2, 0.07, 4, rot=90, clockwise=True)

    # A labyrinth: two meanders meshed into each other, one hanging from the top, one standing on the bottom.
    def comb(teeth, top, tip, left=0.06, right=0.94, width=0.1):
        # The comb's back runs along `top`; its teeth reach to `tip`.
        pitch = (right - left) / teeth
        pts = [(left, top)]
        for k in range(teeth):
            x = left + pitch * k + (pitch - width) / 2
            pts += [(x, top), (x, tip), (x + width, tip), (x + width, top)]
        pts.append((right, top))
        back = 0.06 if top > tip else -0.06
        return pts + [(right, top + back), (left, top + back)]

    t["Labirint1"] = comb(3, 0.84, 0.3, left=0.04, right=0.8)
    t["Labirint2"] = comb(3, 0.16, 0.7, left=0.2, right=0.96)[::-1]

    # A star of David: two equilateral triangles laced into each other.
    t["Magendovid1"] = star(0.5, 0.5, 0.48, 0.48, 3, rot=90)[::2]
    t["Magendovid2"] = star(0.5, 0.5, 0.48, 0.48, 3, rot=270, clockwise=True)[::2]

    # Hearts: a large one and a smaller one inside it, running the other way.
    t["Hurt1"] = heart(0.5, 0.47, 0.52)
    t["Hurt2"] = heart(0.5, 0.5, 0.24, n=36, clockwise=True)

    # A spade: its body (a heart on its head) and its foot.
    t["Peak1"] = heart(0.5, 0.6, 0.44, top_down=True)
    t["Peak2"] = [(0.5, 0.34), (0.57, 0.18), (0.66, 0.05), (0.34, 0.05), (0.43, 0.18)]

    # A club: its stem and three leaves, then the same club drawn in one line.
    t["Cross1"] = [(0.5, 0.46), (0.56, 0.2), (0.66, 0.04), (0.34, 0.04), (0.44, 0.2)]
    t["Cross2"] = loop(0.5, 0.73, 0.2, n=28, start=270)
    t["Cross3"] = loop(0.27, 0.42, 0.2, n=28, start=0, clockwise=True)
    t["Cross4"] = loop(0.73, 0.42, 0.2, n=28, start=180)
    club = (arc(0.5, 0.73, 0.22, 0.22, -60, 240, 18) + arc(0.25, 0.42, 0.22, 0.22, 60, 300, 16)[:-1] +
            [(0.44, 0.3), (0.36, 0.04), (0.64, 0.04), (0.56, 0.3)] + arc(0.75, 0.42, 0.22, 0.22, 240, 480, 16)[1:])
    t["ThreeCross"] = club
    return t


ORDER = (["TriangleUp", "TriangleDown", "LeftArrow", "RightArrow", "CenterCircl", "Perimetre", "Star",
          "Perimetre2", "Perimetre3", "Perimetre4"] +
         [f"PerTraingles{i}" for i in range(1, 5)] + [f"ScheduleTraingles{i}" for i in range(1, 5)] +
         ["ScheduleUp", "ScheduleDown", "OECDCircl", "OECDArrow1", "OECDArrow2", "VerLine", "HorLine",
          "MountUp", "MountDown", "Fountain"] +
         [f"MalteseCross{i}" for i in range(1, 5)] + [f"BigMalCross{i}" for i in range(1, 5)] +
         ["CirclVerHor1", "CirclVer2", "CirclHor3", "LiliyaLeft1", "LiliyaRight2", "LiliyaCentr3", "LiliyaHor4"] +
         [f"CirclLines{i}" for i in range(1, 10)] + [f"Atom{i}" for i in range(1, 5)] +
         [f"Triquctrum{i}" for i in range(1, 5)] + ["Circulation"] + [f"FourSquare{i}" for i in range(1, 5)] +
         [f"QuadroStar{i}" for i in range(1, 4)] +
         ["Labirint1", "Labirint2", "Magendovid1", "Magendovid2", "Hurt1", "Hurt2", "Peak1", "Peak2"] +
         [f"Cross{i}" for i in range(1, 5)] + ["ThreeCross"])


def write_asset(made):
    lines = ["{", '  "tracks": [']
    for i, name in enumerate(ORDER):
        pts = ", ".join(f"[{x:g}, {y:g}]" for x, y in made[name])
        comma = "," if i + 1 < len(ORDER) else ""
        lines.append(f'    {{"name": "{name}", "points": [{pts}]}}{comma}')
    lines += ["  ]", "}", ""]
    with open(ASSET, "w") as f:
        f.write("\n".join(lines))


def write_previews(made, folder):
    os.makedirs(folder, exist_ok=True)
    for name in ORDER:
        pts = made[name]
        path = " ".join(f"{x * 400 + 50:.1f},{(1 - y) * 400 + 50:.1f}" for x, y in pts)
        x0, y0 = pts[0]
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="500" height="520">'
               f'<rect width="500" height="520" fill="white"/>'
               f'<rect x="50" y="50" width="400" height="400" fill="none" stroke="#ccc"/>'
               f'<polygon points="{path}" fill="none" stroke="black" stroke-width="3"/>'
               f'<circle cx="{x0 * 400 + 50}" cy="{(1 - y0) * 400 + 50}" r="7" fill="red"/>'
               f'<text x="250" y="500" font-size="28" text-anchor="middle">{name}</text></svg>')
        with open(os.path.join(folder, f"{name}.svg"), "w") as f:
            f.write(svg)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", help="a folder for one SVG picture per track")
    args = parser.parse_args()
    made = {}
    for name, pts in tracks().items():
        try:
            made[name] = tidy(pts)
        except SystemExit as e:
            sys.exit(f"{name}: {e}")
    missing = [n for n in ORDER if n not in made]
    extra = [n for n in made if n not in ORDER]
    if missing or extra or len(ORDER) != 81:
        sys.exit(f"track list mismatch: missing {missing}, extra {extra}")
    write_asset(made)
    if args.preview:
        write_previews(made, args.preview)


if __name__ == "__main__":
    main()
