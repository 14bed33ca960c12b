"""Reads a DXF outline written within a tolerance back with ezdxf and measures it against
the tooth form it came from, without any of the writer's code.

usage: check_cam_outline.py FILE.dxf|FILE.svg|FILE.ngc GEAR.json TOLERANCE PLOT CLOSED FIT
  GEAR.json  the batch tool's document (gear record and tooth-form rows)
  PLOT       tooth | space | whole-tooth | whole-space (centred on X+)
  CLOSED     1: the file must be one closed polyline (whole gear) or one polyline
  FIT        lines | arcs
A tool path (.ngc, whole gear from X+, TOLERANCE given as T+R with R the rounding of its
resolution) is read as its G00/G01/G02/G03 moves. An SVG is read as its path data: M, L, Z
and A, whose centre is worked out from its two end points, its radius and its large-arc and
sweep flags (of the two circles through the ends, the one the flags pick).
Checks, on the two flanks of the first tooth or space:
  - every row (and the root and tip corners) lies within TOLERANCE of the written outline
    (ARC entities, polyline segments and bulges);
  - every point of a written flank piece lies within TOLERANCE of the rows' polyline;
  - no piece of a drawing is a point (a vertex written twice);
  - with arcs, where the rows turn smoothly, consecutive pieces meet tangentially (within
    smooth_break radians).
Prints "ok pieces=N breaks=B max_row=D max_piece=D" and exits 0, or the fault and exits 1.
"""
import json
import math
import re
import sys

import ezdxf
import numpy as np
from ezdxf.math import bulge_to_arc

smooth_break = 1e-6  # radians: tangents of pieces meeting at a smooth knot
corner_turn = math.radians(1)  # a row polyline turning more than this near a knot is a corner


def fail(message):
    print(message)
    sys.exit(1)


def flank_polylines(doc, plot):
    g = doc["gear"]
    n, od, rd = g["tooth_count"], g["outside_diameter"], g["root_diameter"]
    at, ar = g["tip_half_angle"], g["start_roll_angle"]
    q = math.pi / n
    rows = [(x, y) for x, y in doc["tooth_form"] if x > 0]
    tooth = plot in ("tooth", "whole-tooth")
    a, b = (0.0, 0.0) if tooth else (-q, q)
    polylines = []
    for centre, side in ((a, 1), (b, -1)):
        pts = [(rd / 2, centre + side * (q - ar))]
        pts += [(math.hypot(x, y), centre + side * math.atan(x / y)) for x, y in rows]
        pts.append((od / 2, centre + side * at))
        polylines.append(np.array([(r * math.cos(t), r * math.sin(t)) for r, t in pts]))
    return polylines, (od, rd)


class Pieces:
    """Segments and arcs (arcs as counter-clockwise point sets), each with its directed
    tangents at start and end, in file order within each entity."""

    def __init__(self, window):
        # Only pieces with an end within `window` radians of +X: those of the first tooth
        # or space and their neighbours.
        self.window = window
        self.segments = []  # (ax, ay, bx, by)
        self.arcs = []  # (cx, cy, r, start, sweep)
        self.chains = []  # per entity: list of (start_tangent, end_tangent, start, end, is_land)

    def near(self, *points):
        return any(abs(math.atan2(y, x)) <= self.window for x, y in points)

    def add_arc_entity(self, e):
        s, t = math.radians(e.dxf.start_angle), math.radians(e.dxf.end_angle)
        r = e.dxf.radius
        if not self.near((r * math.cos(s), r * math.sin(s)), (r * math.cos(t), r * math.sin(t))):
            return
        sweep = (t - s) % (2 * math.pi)
        self.arcs.append((e.dxf.center.x, e.dxf.center.y, e.dxf.radius, s, sweep))

    def add_polyline(self, e, lands):
        v = [(p.dxf.location.x, p.dxf.location.y, p.dxf.get("bulge", 0)) for p in e.vertices]
        count = len(v) if e.is_closed else len(v) - 1
        chain = []
        for k in range(count):
            (sx, sy, bulge), (ex, ey, _) = v[k], v[(k + 1) % len(v)]
            if not self.near((sx, sy), (ex, ey)):
                continue
            chord = math.atan2(ey - sy, ex - sx)
            if bulge == 0:
                self.segments.append((sx, sy, ex, ey))
                chain.append((chord, chord, (sx, sy), (ex, ey), False))
                continue
            centre, start, end, radius = bulge_to_arc((sx, sy), (ex, ey), bulge)
            self.arcs.append((centre.x, centre.y, radius, start, (end - start) % (2 * math.pi)))
            half = 2 * math.atan(bulge)
            land = math.hypot(centre.x, centre.y) < 1e-9 and any(abs(radius - l) < 1e-9 for l in lands)
            chain.append((chord - half, chord + half, (sx, sy), (ex, ey), land))
        self.chains.append((chain, e.is_closed))

    def add_svg_path(self, data, lands):
        """One path's data as a chain: M x y, then L x y or A r r 0 large sweep x y, then Z."""
        tokens = re.findall(r"[MLAZ]|-?[0-9.]+(?:e-?[0-9]+)?", data)
        chain, k, here, start, closed = [], 0, None, None, False
        while k < len(tokens):
            t = tokens[k]
            if t == "M":
                here = start = (float(tokens[k + 1]), float(tokens[k + 2]))
                k += 3
            elif t == "L":
                end = (float(tokens[k + 1]), float(tokens[k + 2]))
                chord = math.atan2(end[1] - here[1], end[0] - here[0])
                if self.near(here, end):
                    self.segments.append((*here, *end))
                    chain.append((chord, chord, here, end, False))
                here, k = end, k + 3
            elif t == "A":
                r, large, sweep = float(tokens[k + 1]), tokens[k + 4] == "1", tokens[k + 5] == "1"
                end = (float(tokens[k + 6]), float(tokens[k + 7]))
                # Endpoint to centre (no rotation, radii equal).
                x1, y1 = (here[0] - end[0]) / 2, (here[1] - end[1]) / 2
                root = math.sqrt(max(0.0, (r * r - x1 * x1 - y1 * y1) / (x1 * x1 + y1 * y1)))
                sign = 1 if large != sweep else -1
                cx, cy = sign * root * y1 + (here[0] + end[0]) / 2, -sign * root * x1 + (here[1] + end[1]) / 2
                a0 = math.atan2(here[1] - cy, here[0] - cx)
                turn = (math.atan2(end[1] - cy, end[0] - cx) - a0) % (2 * math.pi)
                if not sweep:
                    turn -= 2 * math.pi
                if self.near(here, end):
                    self.arcs.append((cx, cy, r, a0 if turn > 0 else a0 + turn, abs(turn)))
                    chord = math.atan2(end[1] - here[1], end[0] - here[0])
                    land = math.hypot(cx, cy) < 1e-9 and any(abs(r - l) < 1e-9 for l in lands)
                    chain.append((chord - turn / 2, chord + turn / 2, here, end, land))
                here, k = end, k + 8
            elif t == "Z":
                if here != start and self.near(here, start):
                    self.segments.append((*here, *start))
                closed, k = True, k + 1
            else:
                fail("unexpected path data " + t)
        self.chains.append((chain, closed))

    def add_gcode(self, text):
        """A tool path's moves as one chain: G00/G01 (or a bare X Y) straight, G02/G03 about
        the centre I, J from the move's start; comments and other words pass."""
        chain, here, mode = [], None, "G01"
        for line in text.split("\r\n"):
            words = dict(re.findall(r"([GXYIJF])(-?[0-9.]+)", re.sub(r"\(.*\)", "", line)))
            if "G" in words:
                mode = "G%02d" % int(words["G"])
            if "X" not in words:
                continue
            end = (float(words["X"]), float(words["Y"]))
            if here is None or mode == "G00":
                here = end
                continue
            chord = math.atan2(end[1] - here[1], end[0] - here[0])
            if mode == "G01":
                if self.near(here, end):
                    self.segments.append((*here, *end))
                    chain.append((chord, chord, here, end, False))
            else:
                cx, cy = here[0] + float(words["I"]), here[1] + float(words["J"])
                a0 = math.atan2(here[1] - cy, here[0] - cx)
                turn = (math.atan2(end[1] - cy, end[0] - cx) - a0) % (2 * math.pi)
                if mode == "G02":
                    turn -= 2 * math.pi
                if self.near(here, end):
                    r = math.hypot(here[0] - cx, here[1] - cy)
                    self.arcs.append((cx, cy, r, a0 if turn > 0 else a0 + turn, abs(turn)))
                    chain.append((chord - turn / 2, chord + turn / 2, here, end, math.hypot(cx, cy) < 1e-9))
            here = end
        self.chains.append((chain, False))

    def distance(self, p):
        """Distance from each point of p (m x 2) to the nearest piece."""
        best = np.full(len(p), np.inf)
        if self.segments:
            s = np.array(self.segments)
            for k in range(0, len(s), 256):
                a, b = s[k:k + 256, None, 0:2], s[k:k + 256, None, 2:4]
                d = b - a
                dd = np.maximum((d * d).sum(-1), 1e-300)
                t = np.clip(((p[None] - a) * d).sum(-1) / dd, 0, 1)
                dist = np.hypot(*np.moveaxis(p[None] - (a + t[..., None] * d), -1, 0))
                best = np.minimum(best, dist.min(0))
        if self.arcs:
            c = np.array(self.arcs)
            for k in range(0, len(c), 256):
                cx, cy, r, st, sw = (c[k:k + 256, i, None] for i in range(5))
                dx, dy = p[None, :, 0] - cx, p[None, :, 1] - cy
                rel = (np.arctan2(dy, dx) - st) % (2 * math.pi)
                on = np.abs(np.hypot(dx, dy) - r)
                ends = np.minimum(np.hypot(dx - r * np.cos(st), dy - r * np.sin(st)),
                                  np.hypot(dx - r * np.cos(st + sw), dy - r * np.sin(st + sw)))
                best = np.minimum(best, np.where(rel <= sw, on, ends).min(0))
        return best


def polyline_distance(points, polylines):
    """Distance from each point to the nearest of the polylines, measured on the stretch
    of each polyline between the rows nearest the first and the last point (and a few
    beyond): the points follow the polyline, so nothing nearer lies elsewhere."""
    best = np.full(len(points), np.inf)
    for pl in polylines:
        ends = [int(np.hypot(*(pl - p).T).argmin()) for p in (points[0], points[-1])]
        lo, hi = max(min(ends) - 3, 0), min(max(ends) + 3, len(pl) - 1)
        a, b = pl[lo:hi], pl[lo + 1:hi + 1]
        if len(a) == 0:
            best = np.minimum(best, np.hypot(*(points - pl[lo]).T))
            continue
        d = b - a
        dd = np.maximum((d * d).sum(-1), 1e-300)
        p = points[:, None]
        t = np.clip(((p - a[None]) * d[None]).sum(-1) / dd[None], 0, 1)
        dist = np.hypot(*np.moveaxis(p - (a[None] + t[..., None] * d[None]), -1, 0))
        best = np.minimum(best, dist.min(1))
    return best


def sample(piece, count=16):
    """Points along a chain piece (start tangent, end tangent, start, end)."""
    t0, t1, (sx, sy), (ex, ey), _ = piece
    sweep = t1 - t0
    u = np.linspace(0, 1, count)
    if abs(sweep) < 1e-15:
        return np.stack([sx + u * (ex - sx), sy + u * (ey - sy)], -1)
    chord = math.hypot(ex - sx, ey - sy)
    # Signed: the centre lies left of the start tangent for a counter-clockwise piece.
    radius = chord / (2 * math.sin(sweep / 2))
    cx, cy = sx - radius * math.sin(t0), sy + radius * math.cos(t0)
    angles = math.atan2(sy - cy, sx - cx) + u * sweep
    return np.stack([cx + abs(radius) * np.cos(angles), cy + abs(radius) * np.sin(angles)], -1)


def main():
    path, gear_path, plot = sys.argv[1], sys.argv[2], sys.argv[4]
    # A tool path's tolerance is the fit's plus the output resolution's rounding: "T+R".
    tolerance = sum(float(t) for t in sys.argv[3].split("+"))
    closed, arcs = sys.argv[5] == "1", sys.argv[6] == "arcs"
    with open(gear_path) as f:
        doc = json.load(f)
    polylines, lands = flank_polylines(doc, plot)
    pieces = Pieces(3 * math.pi / doc["gear"]["tooth_count"])
    if path.endswith(".ngc"):
        # Rounded to the output resolution, given after the tolerance as "T+R".
        with open(path, newline="") as f:
            pieces.add_gcode(f.read())
    elif path.endswith(".svg"):
        with open(path) as f:
            paths = re.findall(r'<path d="([^"]*)"', f.read())
        for data in paths:
            pieces.add_svg_path(data, [l / 2 for l in lands])
        if closed and (len(paths) != 1 or pieces.chains[0][1] != plot.startswith("whole")):
            fail("%d paths, closed %s, for one %s contour" % (len(paths), pieces.chains[0][1], plot))
    else:
        entities = list(ezdxf.readfile(path).modelspace())
        for e in entities:
            if e.dxftype() == "ARC":
                pieces.add_arc_entity(e)
            elif e.dxftype() == "POLYLINE":
                pieces.add_polyline(e, [l / 2 for l in lands])
            else:
                fail("unexpected " + e.dxftype())
        if closed:
            if len(entities) != 1 or entities[0].dxftype() != "POLYLINE":
                fail("%d entities where one polyline was expected" % len(entities))
            if entities[0].is_closed != plot.startswith("whole"):
                fail("closed flag %s for %s" % (entities[0].is_closed, plot))
    # Rows to outline (a rounding margin for the fifteen decimals written).
    slack = 1e-12
    rows = np.concatenate(polylines)
    row_distance = pieces.distance(rows)
    worst_row = float(row_distance.max())
    if worst_row > tolerance + slack:
        k = int(row_distance.argmax())
        fail("row point %s lies %.3g from the outline, above %g" % (rows[k].tolist(), worst_row, tolerance))
    # Outline to rows, and tangents, on the pieces of these two flanks.
    worst_piece = 0.0
    breaks = 0
    flank_pieces = 0
    for chain, chain_closed in pieces.chains:
        on_flank = []
        for piece in chain:
            ends = np.array([piece[2], piece[3]])
            on_flank.append(not piece[4] and polyline_distance(ends, polylines).max() <= tolerance + slack)
        for k, piece in enumerate(chain):
            if not on_flank[k]:
                continue
            flank_pieces += 1
            if not path.endswith(".ngc") and math.dist(piece[2], piece[3]) < 1e-9:
                # A tool path may round a short piece to nothing; a drawing has no such piece.
                fail("a piece of length %.3g at %s: a vertex written twice" % (math.dist(piece[2], piece[3]), piece[2]))
            d = polyline_distance(sample(piece), polylines)
            worst_piece = max(worst_piece, float(d.max()))
            nxt = (k + 1) % len(chain)
            if not arcs or (nxt == 0 and not chain_closed) or not on_flank[nxt] or nxt == k:
                continue
            turn = abs((chain[nxt][0] - piece[1] + math.pi) % (2 * math.pi) - math.pi)
            if turn > smooth_break:
                # Allowed only where the rows themselves turn: near a corner of the polyline.
                knot = np.array(piece[3])
                near = min(polylines, key=lambda pl: np.hypot(*(pl - knot).T).min())
                i = int(np.hypot(*(near - knot).T).argmin())
                lo, hi = max(i - 1, 0), min(i + 1, len(near) - 1)
                if 0 < i < len(near) - 1:
                    u, w = near[i] - near[lo], near[hi] - near[i]
                    row_turn = abs(math.atan2(u[0] * w[1] - u[1] * w[0], u @ w))
                else:
                    row_turn = math.pi
                if row_turn < corner_turn:
                    fail("pieces meet at %.3g rad where the rows turn %.3g rad, at %s" % (turn, row_turn, knot.tolist()))
                breaks += 1
    if worst_piece > tolerance + slack:
        fail("a flank piece lies %.3g from the rows, above %g" % (worst_piece, tolerance))
    print("ok pieces=%d breaks=%d max_row=%.3g max_piece=%.3g" % (flank_pieces, breaks, worst_row, worst_piece))


main()
