"""AutoCAD 2000 drawings of pinaxel-batch read by the programs a shop opens them with.

usage: r2000_readers_test.py PINAXEL-BATCH
For a table of gears (the standard gear, a 12-tooth undercut one, 100 teeth at P 1, a
mould cavity and its electrode), outlines (every row, fitted lines, closed fitted arcs,
one tooth) and units (inches, millimetres), each --dxf-version r2000 file is
  - loaded by ezdxf strictly (readfile and its auditor, and recover) with no error and
    nothing to fix: AC1015, $INSUNITS 1 or 4, every entity on the gear's layer, the
    outline as LWPOLYLINE (one closed one for --closed);
  - printed by LibreCAD's dxf2pdf, whose PDF draws the outline;
  - for a whole gear, extruded by OpenSCAD (linear_extrude(1) import(...)) into a manifold
    STL whose volume, the outline's area, is that of the rows' outline within 0.1 %;
  - where FreeCAD is installed, a closed outline becomes one face of that area.
Prints one line per fault and exits 1 on any, 0 when all hold.
"""
import collections
import concurrent.futures
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib

batch = sys.argv[1]
python = "/usr/bin/python3"  # the one with Debian's ezdxf
faults = []

gears = {
    "standard": ["-n", "20", "-p", "10", "-c"],
    "12 teeth 14.5 undercut": ["-n", "12", "-p", "4", "-a", "14.5", "-c"],
    "100 teeth P 1": ["-n", "100", "-p", "1", "-c", "-i", ".001"],
    "cavity": ["-n", "20", "-p", "10", "-c", "--mold", "--cavity-expansion", "1.02",
               "--electrode-overburn", ".01", "-g", "2"],
    "electrode": ["-n", "20", "-p", "10", "-c", "--mold", "--cavity-expansion", "1.02",
                  "--electrode-overburn", ".01", "-g", "3"],
}
outlines = {
    "every row": ["--dxf-plot", "whole-tooth"],
    "lines": ["--dxf-plot", "whole-space", "--tolerance", ".0001"],
    "closed arcs": ["--dxf-plot", "whole-tooth", "--tolerance", ".0001", "--fit", "arcs", "--closed"],
    "one tooth": ["--dxf-plot", "tooth", "--tolerance", ".0001", "--fit", "arcs", "--closed"],
}

# ezdxf's strict reading: what readfile's auditor and recover find, then what they let
# pass as they mend it while loading, read from the file's groups: every handle (groups 5
# and 105) once and below $HANDSEED, every entity owned by the model space's block record
# on a layer of the LAYER table.
EZDXF_CHECK = r"""
import collections, json, sys, ezdxf
from ezdxf import recover
doc = ezdxf.readfile(sys.argv[1])
audit = doc.audit()
recovered, recovery = recover.readfile(sys.argv[1])
msp = doc.modelspace()
lines = open(sys.argv[1]).read().split("\n")
pairs = [(c.strip(), v.strip()) for c, v in zip(lines[0::2], lines[1::2])]
seed = doc.header["$HANDSEED"]
handles = [int(v, 16) for c, v in pairs if c in ("5", "105")]
handles.remove(int(seed, 16))  # the seed's own group 5
problems = [m.message for m in audit.errors + audit.fixes + recovery.errors + recovery.fixes]
if len(set(handles)) != len(handles) or max(handles) >= int(seed, 16):
    problems.append("handles repeated or not below $HANDSEED " + seed)
start = pairs.index(("2", "ENTITIES"))
entities = pairs[start + 1:pairs.index(("0", "ENDSEC"), start)]
layers = [next(v for c, v in pairs[k:] if c == "2") for k, p in enumerate(pairs) if p == ("0", "LAYER")]
owners = [v for c, v in entities if c == "330"]
on = [v for c, v in entities if c == "8"]
if owners != [msp.layout_key] * len(owners) or len(owners) != len(on) or not set(on) <= set(layers):
    problems.append("entities owned by %s on layers %s; layers %s" % (set(owners), set(on), layers))
print(json.dumps({
    "version": doc.dxfversion, "insunits": doc.header.get("$INSUNITS"),
    "problems": problems,
    "types": collections.Counter(e.dxftype() for e in msp),
    "layers": sorted(set(e.dxf.layer for e in msp)),
    "closed": [e.closed for e in msp.query("LWPOLYLINE")]}))
"""

# A FreeCAD check, run only where FreeCAD is installed: the closed outline as one face.
FREECAD_CHECK = r"""
import sys
import FreeCAD, importDXF, Part
doc = FreeCAD.newDocument("g")
importDXF.insert(sys.argv[1], "g")
shapes = [o.Shape for o in doc.Objects if hasattr(o, "Shape") and not o.Shape.isNull()]
edges = [e for s in shapes for e in s.Edges]
wire = Part.Wire(Part.__sortEdges__(edges))
face = Part.Face(wire)
print(len(wire.Edges) == len(edges), wire.isClosed(), face.isValid(), face.Area)
"""


def run(args, cwd, timeout=300):
    try:
        return subprocess.run(args, cwd=cwd, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return subprocess.CompletedProcess(args, -1, "", "timed out")


def outline_area(doc):
    """The area inside the whole gear's outline: the polygon of the rows, the lands arcs."""
    g = doc["gear"]
    n = int(g["tooth_count"])
    q = math.pi / g["tooth_count"]
    ro, rr = g["outside_diameter"] / 2, g["root_diameter"] / 2
    at, ar = g["tip_half_angle"], g["start_roll_angle"]
    flank = ([(rr, q - ar)] + [(math.hypot(x, y), math.atan(x / y)) for x, y in doc["tooth_form"] if x > 0]
             + [(ro, at)])
    points = []
    for t in range(n):
        points += [(r, 2 * q * t - a) for r, a in flank] + [(r, 2 * q * t + a) for r, a in reversed(flank)]
    xy = [(r * math.cos(a), r * math.sin(a)) for r, a in points]
    polygon = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(xy, xy[1:] + xy[:1])) / 2
    lands = n * (ro * ro * (2 * at - math.sin(2 * at)) + rr * rr * (2 * ar - math.sin(2 * ar))) / 2
    return polygon + lands


def stl_solid(path):
    """(whether every edge of the STL joins exactly two facets, in opposite directions;
    the volume it encloses)."""
    corners, facets = [], []
    for line in open(path):
        words = line.split()
        if words and words[0] == "vertex":
            corners.append(tuple(float(v) for v in words[1:4]))
            if len(corners) == 3:
                facets.append(corners)
                corners = []
    edges = collections.Counter((p, q) for a, b, c in facets for p, q in ((a, b), (b, c), (c, a)))
    manifold = bool(facets) and all(n == 1 and edges.get((q, p)) == 1 for (p, q), n in edges.items())
    volume = sum(a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                 + a[2] * (b[0] * c[1] - b[1] * c[0]) for a, b, c in facets) / 6
    return manifold, volume


def pdf_drawing_operators(path):
    """The line and curve operators of the PDF's content streams."""
    data = open(path, "rb").read()
    count = 0
    for m in re.finditer(rb"stream\r?\n(.*?)\r?\nendstream", data, re.S):
        body = m.group(1)
        try:
            body = zlib.decompress(body)
        except zlib.error:
            pass
        count += len(re.findall(rb"\s[lc]\s", body))
    return count


def case(gear_name, outline_name, unit, root):
    name = "%s, %s, %s" % (gear_name, outline_name, unit)
    work = tempfile.mkdtemp(dir=root)
    args = gears[gear_name] + outlines[outline_name] + ["--dxf", "g.dxf", "--dxf-version", "r2000",
                                                        "--units", unit]
    r = run([batch] + args, work)
    if r.returncode != 0:
        faults.append("%s: pinaxel-batch exit %d %s" % (name, r.returncode, r.stderr))
        return
    doc = json.loads(r.stdout)
    closed = "--closed" in args
    whole = "whole" in " ".join(args)

    r = run([python, "-c", EZDXF_CHECK, "g.dxf"], work)
    if r.returncode != 0:
        faults.append("%s: ezdxf: %s" % (name, r.stderr))
    else:
        seen = json.loads(r.stdout)
        pitch = doc["gear"]["diametral_pitch"]
        layer = "GEAR%s-%sT-%s" % (args[args.index("-g") + 1] if "-g" in args else "1", gears[gear_name][1],
                                   "P%.15g" % pitch if unit == "in" else "M%.15g" % (25.4 / pitch))
        expected = {"version": "AC1015", "insunits": 1 if unit == "in" else 4, "problems": [],
                    "layers": [layer]}
        for key, value in expected.items():
            if seen[key] != value:
                faults.append("%s: ezdxf reads %s %s, not %s" % (name, key, seen[key], value))
        if set(seen["types"]) - {"ARC", "LWPOLYLINE"} or not seen["types"].get("LWPOLYLINE"):
            faults.append("%s: entities %s" % (name, seen["types"]))
        if closed and seen["closed"] != [whole]:
            faults.append("%s: LWPOLYLINE closed flags %s" % (name, seen["closed"]))

    r = run(["librecad", "dxf2pdf", "-a", "-o", "g.pdf", "g.dxf"], work, timeout=120)
    if r.returncode != 0 or not os.path.exists(os.path.join(work, "g.pdf")):
        faults.append("%s: dxf2pdf exit %d %s" % (name, r.returncode, r.stderr[-500:]))
    elif pdf_drawing_operators(os.path.join(work, "g.pdf")) < 100:
        faults.append("%s: LibreCAD's PDF draws almost nothing" % name)

    if not whole:
        return
    area = outline_area(doc) * (25.4 ** 2 if unit == "mm" else 1)
    with open(os.path.join(work, "g.scad"), "w") as f:
        f.write('linear_extrude(1) import("g.dxf");\n')
    r = run(["openscad", "-o", "g.stl", "g.scad"], work)
    if r.returncode != 0 or not os.path.exists(os.path.join(work, "g.stl")):
        faults.append("%s: openscad exit %d %s" % (name, r.returncode, r.stderr[-500:]))
    else:
        manifold, volume = stl_solid(os.path.join(work, "g.stl"))
        if not manifold or abs(volume - area) > .001 * area:
            faults.append("%s: OpenSCAD's solid manifold %s, area %.9g against %.9g" % (name, manifold, volume, area))

    freecad = shutil.which("freecadcmd")
    if closed and freecad:
        with open(os.path.join(work, "face.py"), "w") as f:
            f.write(FREECAD_CHECK)
        r = run([freecad, "-c", "import sys; sys.argv = ['', 'g.dxf']; exec(open('face.py').read())"], work)
        words = r.stdout.split()[-4:]
        if len(words) != 4 or words[:3] != ["True"] * 3 or abs(float(words[3]) - area) > .001 * area:
            faults.append("%s: FreeCAD: %s %s" % (name, r.stdout[-300:], r.stderr[-300:]))


os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")  # dxf2pdf needs no display
with tempfile.TemporaryDirectory() as work:
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        cases = [pool.submit(case, g, o, u, work)
                 for g in gears for o in outlines for u in ("in", "mm")
                 if g in ("standard", "12 teeth 14.5 undercut") or o != "every row"]
        for c in cases:
            c.result()

for f in faults:
    print(f)
sys.exit(1 if faults else 0)
