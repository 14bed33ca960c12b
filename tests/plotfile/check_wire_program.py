"""An offset program of pinaxel-batch measured against the gear it cuts, independently of
the program's own geometry: the outline is rebuilt from the document's gear record and
tooth-form rows (the rows joined straight, the lands as arcs about the centre, the corners
where they meet), every move of the file sampled (arcs rebuilt from I and J), and:

  - each point of a pass's contour lies at the pass's offset D from the outline, within
    T + 0.71 x resolution (T the tolerance, 0 without), except beside a reported place
    left, where it may stand farther off;
  - no point of any move, lead-in, lead-out and the moves between passes included, is on
    the part's side of the outline or nearer to it than D less that allowance;
  - every arc's written ends lie on one circle about its written centre (.0005);
  - the lead-in arc turns onto the contour, and the lead-out arc off it, tangentially.

usage: check_wire_program.py PROGRAM DOCUMENT KEEP CENTRED TOLERANCE RESOLUTION
  KEEP gear or opening; CENTRED tooth (a tooth on the start axis) or space; the axis X+.
Prints one line per fault and exits 1 on any.
"""
import json
import math
import re
import sys

import numpy as np

program, document, keep, centred, tolerance, resolution = sys.argv[1:7]
tolerance, resolution = float(tolerance), float(resolution)
doc = json.load(open(document))
gear = doc["gear"]
n = int(round(gear["tooth_count"]))
q = math.pi / n
ro, rr = gear["outside_diameter"] / 2, gear["root_diameter"] / 2
at, ar = gear["tip_half_angle"], gear["start_roll_angle"]
allowed = tolerance + 0.71 * resolution + 1e-7
faults = []

# One flank in polar form, from the root corner to the tip corner.
flank = [(rr, q - ar)] + [(math.hypot(x, y), math.atan(x / y)) for x, y in doc["tooth_form"] if x > 0] + [(ro, at)]


def land(radius, a0, a1):
    steps = max(2, int(abs(a1 - a0) * radius / .0005) + 1)
    return [(radius, a0 + (a1 - a0) * k / steps) for k in range(steps + 1)]


# The outline of three pitches about the fundamental one, counter-clockwise: the middle
# pitch holds every tooth, each point turned back into it.
first = 0.0 if centred == "tooth" else q
points = []
for t in range(-1, 2):
    c = first + 2 * t * q
    points += [(r, c - a) for r, a in flank]              # clockwise flank, up
    points += land(ro, c - at, c + at)                     # tip land
    points += [(r, c + a) for r, a in reversed(flank)]    # other flank, down
    points += land(rr, c + q - ar, c + q + ar)             # root land
xy = np.array([(r * math.cos(a), r * math.sin(a)) for r, a in points])
seg_a, seg_b = xy[:-1], xy[1:]
keep_a = np.linalg.norm(seg_b - seg_a, axis=1) > 1e-9  # a land's end repeats its corner
seg_a, seg_b = seg_a[keep_a], seg_b[keep_a]
seg_d = seg_b - seg_a
seg_len2 = (seg_d ** 2).sum(axis=1)


def to_middle(p):
    """Points turned by whole pitches into the pitch the window's middle holds."""
    ang = np.arctan2(p[:, 1], p[:, 0])
    turns = np.floor((ang - (first - q)) / (2 * q))
    back = -turns * 2 * q
    c, s = np.cos(back), np.sin(back)
    return np.stack([c * p[:, 0] - s * p[:, 1], s * p[:, 0] + c * p[:, 1]], axis=1)


seg_lo = np.minimum(seg_a, seg_b)
seg_hi = np.maximum(seg_a, seg_b)


def signed_distance(p):
    """Distance to the outline, negative on the part's side."""
    p = to_middle(p)
    out = np.empty(len(p))
    order = np.argsort(np.arctan2(p[:, 1], p[:, 0]))  # chunks of neighbouring points
    for k in range(0, len(p), 256):
        at = order[k:k + 256]
        chunk = p[at]
        # The pieces near the chunk first; all of them where a point finds none within
        # the margin, since a nearer one could lie beyond it.
        margin = .05
        for attempt in range(2):
            lo, hi = chunk.min(axis=0) - margin, chunk.max(axis=0) + margin
            near_box = np.flatnonzero(((seg_hi >= lo) & (seg_lo <= hi)).all(axis=1)) if attempt == 0 \
                else np.arange(len(seg_a))
            if len(near_box) == 0:
                continue
            a, d, l2 = seg_a[near_box], seg_d[near_box], seg_len2[near_box]
            w = chunk[:, None, :] - a[None, :, :]
            t = np.clip((w * d[None]).sum(axis=2) / l2[None], 0, 1)
            near = a[None] + t[:, :, None] * d[None]
            d2 = ((chunk[:, None, :] - near) ** 2).sum(axis=2)
            best = d2.argmin(axis=1)
            dist = np.sqrt(d2[np.arange(len(chunk)), best])
            if attempt == 1 or dist.max() <= margin:
                break
        # The side from the nearest piece: the outline runs counter-clockwise, the gear
        # on its left.
        crs = d[best, 0] * (chunk[:, 1] - a[best, 1]) - d[best, 1] * (chunk[:, 0] - a[best, 0])
        inside = crs > 0
        part_side = inside if keep == "gear" else ~inside
        out[at] = np.where(part_side & (dist > 1e-9), -dist, dist)
    return out


# The moves as written.
moves = []   # (kind, start, end, centre, block)
blocks = []  # (title, offset) per "(PASS ..." or "(TAB ..." comment
pos, motion = None, None
for line in open(program, newline="").read().split("\r\n"):
    m = re.match(r"\((PASS \d+|TAB) OFFSET ([0-9.]+)\)", line)
    if m:
        blocks.append((m.group(1), float(m.group(2))))
        continue
    code = re.sub(r"\(.*?\)", "", line)
    words = dict((w[0], float(w[1:])) for w in re.findall(r"[A-Z][-+]?[0-9.]+", code))
    for g in re.findall(r"G0*([0-3])(?![0-9])", code):
        motion = int(g)
    if "X" not in words and "Y" not in words:
        continue
    end = (words.get("X", pos[0] if pos else 0), words.get("Y", pos[1] if pos else 0))
    if pos is not None and motion != 0:
        centre = (pos[0] + words.get("I", 0), pos[1] + words.get("J", 0)) if motion in (2, 3) else None
        moves.append((motion, pos, end, centre, len(blocks) - 1))
    pos = end
if not blocks:
    faults.append("no pass in the program")


def samples(move, count=None):
    kind, a, b, c, _ = move
    a, b = np.array(a), np.array(b)
    if kind == 1:
        k = count or max(2, min(64, int(np.linalg.norm(b - a) / .001)))
        return a + np.linspace(0, 1, k + 1)[:, None] * (b - a)
    c = np.array(c)
    r0, r1 = np.linalg.norm(a - c), np.linalg.norm(b - c)
    if abs(r1 - r0) > .0005:
        faults.append("arc to %s: ends %.6f and %.6f from its centre" % (b, r0, r1))
    a0 = math.atan2(*(a - c)[::-1])
    sweep = math.atan2(*(b - c)[::-1]) - a0
    if kind == 3 and sweep <= 0:
        sweep += 2 * math.pi
    if kind == 2 and sweep >= 0:
        sweep -= 2 * math.pi
    k = count or max(2, min(64, int(abs(sweep) * r0 / .001)))
    f = np.linspace(0, 1, k + 1)
    r = r0 + f * (r1 - r0)
    return np.stack([c[0] + r * np.cos(a0 + f * sweep), c[1] + r * np.sin(a0 + f * sweep)], axis=1)


def direction(move, at_end):
    kind, a, b, c, _ = move
    a, b = np.array(a), np.array(b)
    if kind == 1:
        d = b - a
    else:
        p = b if at_end else a
        radial = p - np.array(c)
        d = np.array([-radial[1], radial[0]]) * (1 if kind == 3 else -1)
    return d / np.linalg.norm(d)


def length(move):
    kind, a, b, c, _ = move
    return float(np.linalg.norm(np.array(b) - np.array(a)))


places = []
for p in doc.get("passes", []):
    places.append([(l["radius"] * math.cos(math.radians(l["angle"])), l["radius"] * math.sin(math.radians(l["angle"])))
                   for l in p["left"]])
offsets = [p["offset"] for p in doc.get("passes", [])]

for b, (title, offset) in enumerate(blocks):
    block = [m for m in moves if m[4] == b]
    if len(block) < 5:
        faults.append("%s: %d moves" % (title, len(block)))
        continue
    # From the end: the lead-out's arc is the last arc; the straight moves after it are
    # the lead-out's and the move on to the next lead-in.
    last_arc = max(k for k, m in enumerate(block) if m[0] != 1)
    lead_in, contour, lead_out = block[:2], block[2:last_arc], block[last_arc:last_arc + 2]
    if not contour:
        faults.append("%s: no contour" % title)
        continue
    # Tangency where the lead-in meets the contour and the contour the lead-out: within
    # what the grid's rounding can turn a move's end.
    for x, y in ((lead_in[1], contour[0]), (contour[-1], lead_out[0])):
        bend = math.acos(max(-1, min(1, float(direction(x, True) @ direction(y, False)))))
        allowance = 4 * resolution / max(min(length(x), length(y)), 1e-9) + 1e-3
        if bend > allowance:
            faults.append("%s: turns %.4f radians where the lead meets the contour" % (title, bend))
    index = next((k for k, d in enumerate(offsets) if abs(d - offset) < 1e-12), None)
    if index is None:
        faults.append("%s: offset %g is none of the document's passes" % (title, offset))
        continue
    here = np.array(places[index]) if places[index] else np.zeros((0, 2))
    pts = np.concatenate([samples(m) for m in contour])
    d = signed_distance(pts)
    if (d < offset - allowed).any():
        k = d.argmin()
        faults.append("%s: contour point %s at %.7f from the outline, offset %g" % (title, pts[k], d[k], offset))
    far = d > offset + allowed
    if len(here) and far.any():
        # Beside a place left, the path bridges it and stands farther off.
        gap = np.sqrt(((pts[far][:, None, :] - here[None]) ** 2).sum(axis=2)).min(axis=1)
        beside = gap <= 2 * offset + allowed
        far[np.flatnonzero(far)[beside]] = False
    if far.any():
        k = np.flatnonzero(far)[0]
        faults.append("%s: contour point %s at %.7f from the outline, offset %g" % (title, pts[k], d[k], offset))
    leads = np.concatenate([samples(m) for m in lead_in + lead_out])
    dl = signed_distance(leads)
    if (dl < offset - allowed).any():
        faults.append("%s: lead point at %.7f from the outline, offset %g" % (title, dl.min(), offset))
# Every move, those between the passes included, on the tool's side and clear of the part.
if moves and offsets:
    everywhere = signed_distance(np.concatenate([samples(m) for m in moves]))
    if everywhere.min() < min(offsets) - allowed:
        faults.append("a move comes %.7f from the outline, nearer than every offset" % everywhere.min())

for f in faults[:20]:
    print(f)
sys.exit(1 if faults else 0)
