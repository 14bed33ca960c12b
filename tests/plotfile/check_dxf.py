"""Reads a DXF file the way a CAD program does and checks it against what the test expects.

usage: check_dxf.py FILE EXPECTED.json
EXPECTED: {"arcs": n, "polylines": n, "form": [[x, y], ...]}  (the tooth form written)
Prints "ok" and exits 0, or prints the first fault and exits 1.
"""
import json
import math
import sys

import ezdxf


def fail(message):
    print(message)
    sys.exit(1)


def check_seqends(path):
    # ezdxf accepts a polyline without its SEQEND, so scan the tags: every POLYLINE must be
    # closed by a SEQEND before the next entity that is not one of its vertices.
    with open(path, "rb") as f:
        lines = f.read().decode("ascii").split("\r\n")
    tags = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    open_polyline = False
    for code, value in tags:
        if code != "0":
            continue
        if open_polyline and value not in ("VERTEX", "SEQEND"):
            fail("POLYLINE without SEQEND before " + value)
        if value == "POLYLINE":
            open_polyline = True
        elif value == "SEQEND":
            if not open_polyline:
                fail("SEQEND without POLYLINE")
            open_polyline = False
    if open_polyline:
        fail("last POLYLINE without SEQEND")


def check_flank(vertices, form):
    points = [p for p in form if p[0] > 0]
    inner = vertices[1:-1]
    if len(inner) != len(points):
        fail("polyline of %d inner vertices for %d form points" % (len(inner), len(points)))
    sign = 0
    for k, ((vx, vy), (x, y)) in enumerate(zip(inner, points)):
        if not math.isclose(math.hypot(vx, vy), math.hypot(x, y), rel_tol=1e-12):
            fail("vertex %d off the radius of its form point" % k)
        if k == 0:
            continue
        turned = math.atan2(vy, vx) - math.atan2(inner[k - 1][1], inner[k - 1][0])
        turned = (turned + math.pi) % (2 * math.pi) - math.pi
        form_turn = math.atan(x / y) - math.atan(points[k - 1][0] / points[k - 1][1])
        if abs(form_turn) < 1e-9:
            continue
        s = 1 if turned * form_turn > 0 else -1
        if sign == 0:
            sign = s
        if s != sign or not math.isclose(abs(turned), abs(form_turn), rel_tol=1e-7, abs_tol=1e-12):
            fail("vertex %d does not follow the tooth form" % k)


def main():
    path, expected_path = sys.argv[1], sys.argv[2]
    with open(expected_path) as f:
        expected = json.load(f)
    doc = ezdxf.readfile(path)
    entities = list(doc.modelspace())
    kinds = [e.dxftype() for e in entities]
    for e in entities:
        if e.dxf.layer != "PINAXEL":
            fail("%s on layer %s" % (e.dxftype(), e.dxf.layer))
        if e.dxftype() not in ("ARC", "POLYLINE"):
            fail("unexpected " + e.dxftype())
    if kinds.count("ARC") != expected["arcs"]:
        fail("%d arcs, expected %d" % (kinds.count("ARC"), expected["arcs"]))
    if kinds.count("POLYLINE") != expected["polylines"]:
        fail("%d polylines, expected %d" % (kinds.count("POLYLINE"), expected["polylines"]))
    if "ARC" in kinds and "POLYLINE" in kinds and kinds.index("POLYLINE") < len(kinds) - kinds[::-1].index("ARC") - 1:
        fail("an ARC after a POLYLINE")
    for e in entities:
        if e.dxftype() == "POLYLINE":
            vertices = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
            for v in e.vertices:
                if v.dxf.layer != "PINAXEL":
                    fail("VERTEX on layer " + v.dxf.layer)
            check_flank(vertices, expected["form"])
    check_seqends(path)
    print("ok")


main()
