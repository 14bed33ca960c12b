"""Plot files of pinaxel-batch in millimetres, against the same files in inches.

usage: mm_units_test.py PINAXEL-BATCH
  - DXF (R12 and R2000) and SVG: every number of the millimetre file is 25.4 times that of
    the inch file (angles and bulges the same), and the file names its unit: $INSUNITS 4
    and $MEASUREMENT 1 as ezdxf reads them, an SVG width and height in "mm";
  - tool paths: at the resolution that is the inch one in millimetres, the same moves at
    25.4 times their coordinates within that resolution; a --program says G21 and runs in
    LinuxCNC's rs274 in millimetres over the outside diameter;
  - --module 2.54 is the gear of -p 10, record and rows, and one of them alone is taken.
Prints one line per fault and exits 1 on any, 0 when all hold.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

batch = sys.argv[1]
python = "/usr/bin/python3"  # the one with Debian's ezdxf
faults = []
standard = ["-n", "20", "-p", "10", "-c"]
undercut = ["-n", "12", "-p", "4", "-a", "14.5", "-c"]
number = re.compile(r"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def run(args, cwd):
    return subprocess.run(args, cwd=cwd, capture_output=True, text=True, timeout=300)


def batch_json(args, cwd):
    r = run([batch] + args, cwd)
    if r.returncode != 0:
        faults.append("pinaxel-batch %s: exit %d %s" % (" ".join(args), r.returncode, r.stderr))
        return None
    return json.loads(r.stdout)


def dxf_groups(path):
    lines = open(path).read().split("\n")
    return [(c.strip(), v.strip()) for c, v in zip(lines[0::2], lines[1::2])]


def entity_values(path):
    """The coordinates and radii (10, 20, 40) and the angles and bulges (50, 51, 42) of the
    ENTITIES section."""
    groups = dxf_groups(path)
    start = groups.index(("2", "ENTITIES"))
    body = groups[start:groups.index(("0", "ENDSEC"), start)]
    lengths = [float(v) for c, v in body if c in ("10", "20", "40")]
    angles = [float(v) for c, v in body if c in ("50", "51", "42")]
    return lengths, angles


def scaled(name, inch, mm, slack):
    """Whether every millimetre number is 25.4 times its inch number within `slack` (mm)."""
    if len(inch) != len(mm):
        faults.append("%s: %d numbers in inches, %d in millimetres" % (name, len(inch), len(mm)))
        return
    worst = max((abs(m - 25.4 * i) for i, m in zip(inch, mm)), default=0)
    if worst > slack:
        faults.append("%s: a millimetre number %g off 25.4 times the inch one" % (name, worst))


with tempfile.TemporaryDirectory() as work:
    # Outlines: the numbers are written to 15 digits, so the two agree to about that.
    for gear in (standard, undercut):
        for extra in (["--dxf-plot", "whole-space"], ["--dxf-plot", "whole-tooth", "--dxf-version", "r2000"],
                      ["--dxf-plot", "whole-space", "--dxf-version", "r2000", "--closed"],
                      ["--dxf-plot", "tooth", "--closed"]):
            name = "%s %s" % (" ".join(gear), " ".join(extra))
            args = gear + extra
            batch_json(args + ["--dxf", "in.dxf", "--svg", "in.svg"], work)
            batch_json(args + ["--dxf", "mm.dxf", "--svg", "mm.svg", "--units", "mm"], work)
            (li, ai), (lm, am) = (entity_values(os.path.join(work, f)) for f in ("in.dxf", "mm.dxf"))
            scaled("DXF " + name, li, lm, 1e-12 * 30)
            if ai != am:
                faults.append("DXF %s: angles or bulges differ in millimetres" % name)
            svg_in, svg_mm = (open(os.path.join(work, f)).read() for f in ("in.svg", "mm.svg"))
            paths = [[float(v) for d in re.findall(r' d="([^"]*)"', s) for v in number.findall(d)]
                     for s in (svg_in, svg_mm)]
            # An arc command's flags (0, 1) are no lengths: compare where the inch file has no flag.
            pairs = [(i, m) for i, m in zip(*paths) if not (i in (0, 1) and m == i)]
            scaled("SVG " + name, [i for i, _ in pairs], [m for _, m in pairs], 1e-12 * 30)
            if not re.search(r'width="[0-9.]+mm" height="[0-9.]+mm"', svg_mm):
                faults.append("SVG %s: no size in mm" % name)
            r = run([python, "-c", "import ezdxf; d = ezdxf.readfile('mm.dxf'); "
                     "print(d.header['$INSUNITS'], d.header['$MEASUREMENT'])"], work)
            if r.stdout.split() != ["4", "1"]:
                faults.append("DXF %s: ezdxf reads the units as %s%s" % (name, r.stdout, r.stderr))

    # Tool paths at .0001 in and .00254 mm: one grid, so the same moves.
    for gear in (standard, undercut):
        for extra in (["--format", "xy"], ["--format", "g01", "--arcs", "linear"],
                      ["--format", "g01-model", "--direction", "ccw"]):
            name = "tool path %s %s" % (" ".join(gear), " ".join(extra))
            args = gear + ["--path-plot", "whole-od"] + extra
            batch_json(args + ["--tool-path", "in.nc", "--resolution", ".0001"], work)
            batch_json(args + ["--tool-path", "mm.nc", "--resolution", ".00254", "--units", "mm"], work)
            points = [[float(v) for v in number.findall(re.sub(r"[GIJ]\d*-?[\d.]*", " ", line))]
                      for f in ("in.nc", "mm.nc") for line in [open(os.path.join(work, f)).read()]]
            scaled(name, points[0], points[1], .00254)

    # Programs in millimetres, as they stand, in rs274.
    for extra in ([], ["--tolerance", ".0025", "--fit", "arcs"], ["--arcs", "linear"]):
        name = "--program --units mm " + " ".join(extra)
        batch_json(standard + ["--tool-path", "p.ngc", "--path-plot", "whole-od", "--format", "g01-model",
                               "--program", "--units", "mm", "--resolution", ".001", "--feed", "250"] + extra,
                   work)
        text = open(os.path.join(work, "p.ngc")).read()
        r = subprocess.run(["rs274", "-g", "p.ngc", "p.canon"], cwd=work, capture_output=True, text=True,
                           env=dict(os.environ, HOME=work), timeout=300)
        canon = open(os.path.join(work, "p.canon")).read() if os.path.exists(os.path.join(work, "p.canon")) else ""
        if "G21" not in text.split("\n")[1] or r.returncode != 0 or "USE_LENGTH_UNITS(CANON_UNITS_MM)" not in canon:
            faults.append("%s: exit %d %s" % (name, r.returncode, (r.stdout + r.stderr)[-300:]))
            continue
        xs = [float(m) for m in re.findall(r"(?:STRAIGHT_FEED|ARC_FEED|STRAIGHT_TRAVERSE)\((-?[0-9.]+),", canon)]
        if not xs or abs(max(xs) - min(xs) - 55.88) > .001 + .0001:
            faults.append("%s: extent %s, not the outside diameter 55.88" % (name, xs and max(xs) - min(xs)))
        if "SET_FEED_RATE(250.0000)" not in canon:
            faults.append("%s: no feed of 250 mm/min" % name)

    # A gear by module.
    by_pitch = batch_json(standard, work)
    by_module = batch_json(["-n", "20", "--module", "2.54", "-c"], work)
    if by_pitch != by_module:
        faults.append("--module 2.54 is not the gear of -p 10")
    r = run([batch, "-n", "20", "-p", "10", "--module", "2.54", "-c"], work)
    if r.returncode <= 100:
        faults.append("-p with --module: exit %d" % r.returncode)

for f in faults:
    print(f)
sys.exit(1 if faults else 0)
