"""The CAM outputs of pinaxel-batch read back by independent programs.

usage: cam_outputs_test.py PINAXEL-BATCH
  - a table of gears and tolerances: each whole-gear DXF, open with fitted lines and closed
    with fitted arcs, measured by check_cam_outline.py (ezdxf); the pieces fall as the
    tolerance grows, and the reported deviation stays within it;
  - --dxf-units: ezdxf reads inches from the HEADER of an R12 file;
  - --program: LinuxCNC's rs274 runs the file as it stands, in inches, over the outside
    diameter;
  - fitted tool paths: their moves (G02/G03 about each arc's centre) within the tolerance
    and the resolution's rounding of the rows;
  - SVG outlines with arcs, closed and open, measured as check_cam_outline.py reads their
    path data; rsvg-convert renders the closed one.
Prints one line per fault and exits 1 on any, 0 when all hold.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
batch = sys.argv[1]
python = "/usr/bin/python3"  # the one with Debian's ezdxf
faults = []

gears = {
    "standard": ["-n", "20", "-p", "10", "-c"],
    "12 teeth 14.5 undercut": ["-n", "12", "-p", "4", "-a", "14.5", "-c"],
    "truncated pointed tooth": ["-n", "20", "-p", "10", "-c", "--outside-diameter", "2.4", "--sharp-tooth", "yes"],
    "fillet 0": ["-n", "20", "-p", "10", "-c", "--fillet-radius", "0"],
    "100 teeth P 1": ["-n", "100", "-p", "1", "-c"],
}
tolerances = [".001", ".0001", ".00001"]


def run(args, cwd):
    return subprocess.run(args, cwd=cwd, capture_output=True, text=True)


def batch_json(args, cwd):
    r = run([batch] + args, cwd)
    if r.returncode != 0:
        faults.append("pinaxel-batch %s: exit %d %s" % (" ".join(args), r.returncode, r.stderr))
        return None
    return json.loads(r.stdout)


def table_row(name, gear, fit, closed, root):
    """One gear and fit over the tolerances, in a directory of its own."""
    work = tempfile.mkdtemp(dir=root)
    gear_file = os.path.join(work, "gear.json")
    pieces = []
    for t in tolerances:
        args = gear + ["--dxf", "o.dxf", "--dxf-plot", "whole-tooth", "--tolerance", t, "--fit", fit]
        doc = batch_json(args + (["--closed"] if closed else []), work)
        if doc is None:
            continue
        with open(gear_file, "w") as f:
            json.dump(doc, f)
        outline = doc["outline"]["dxf"]
        pieces.append(outline["pieces"])
        if not outline["max_deviation"] <= float(t):
            faults.append("%s %s %s: reported deviation %g" % (name, fit, t, outline["max_deviation"]))
        r = run([python, os.path.join(here, "check_cam_outline.py"), "o.dxf", gear_file, t,
                 "whole-tooth", "1" if closed else "0", fit], work)
        if r.returncode != 0:
            faults.append("%s %s %s: %s" % (name, fit, t, r.stdout + r.stderr))
    if pieces != sorted(pieces) or len(set(pieces)) != len(pieces):
        faults.append("%s %s: pieces %s do not fall as the tolerance grows" % (name, fit, pieces))


with tempfile.TemporaryDirectory() as work:
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        rows = [pool.submit(table_row, name, gear, fit, closed, work)
                for name, gear in gears.items() for fit, closed in (("lines", False), ("arcs", True))]
        for row in rows:
            row.result()

    standard = gears["standard"]
    # A DXF that names its unit.
    batch_json(standard + ["--dxf", "u.dxf", "--dxf-units", "--closed", "--dxf-plot", "whole-tooth"], work)
    r = run([python, "-c", "import ezdxf; d = ezdxf.readfile('u.dxf'); "
             "print(d.dxfversion, d.header['$INSUNITS'], d.header['$MEASUREMENT'], len(d.modelspace()))"], work)
    if r.stdout.split() != ["AC1009", "1", "0", "1"]:
        faults.append("--dxf-units read by ezdxf as: " + r.stdout + r.stderr)

    # Complete programs, as they stand, in rs274.
    for args in (["--path-plot", "whole-od", "--format", "g01"],
                 ["--path-plot", "whole-od", "--format", "g01-model", "--tolerance", ".0001", "--fit", "arcs"],
                 ["--path-plot", "whole-od", "--format", "g01-model", "--arcs", "linear", "--feed", "25"]):
        batch_json(standard + ["--tool-path", "p.ngc", "--program", "--resolution", ".0001"] + args, work)
        r = run(["rs274", "-g", "p.ngc", "p.canon"], work)
        canon = open(os.path.join(work, "p.canon")).read() if os.path.exists(os.path.join(work, "p.canon")) else ""
        if r.returncode != 0 or "USE_LENGTH_UNITS(CANON_UNITS_INCHES)" not in canon or "PROGRAM_END" not in canon:
            faults.append("rs274 on --program %s: exit %d %s" % (" ".join(args), r.returncode, r.stdout + r.stderr))
            continue
        xs = [float(m) for m in re.findall(r"(?:STRAIGHT_FEED|ARC_FEED|STRAIGHT_TRAVERSE)\((-?[0-9.]+),", canon)]
        # rs274 prints four decimals: the extent holds within the resolution and that rounding.
        if not xs or abs(max(xs) - min(xs) - 2.2) > .0001 + .0001:
            faults.append("--program %s: extent %s, not the outside diameter 2.2" % (" ".join(args), xs and max(xs) - min(xs)))
        feed = args[-1] if args[-2] == "--feed" else "10"
        if "SET_FEED_RATE(%s.0000)" % feed not in canon:
            faults.append("--program %s: no feed of %s" % (" ".join(args), feed))

    # Fitted tool paths measured as their moves (tangents aside: the grid bends them), the
    # rounding of the resolution added to the tolerance.
    gear_file = os.path.join(work, "path-gear.json")
    for args, plot in ((["--path-plot", "whole-od", "--fit", "arcs", "--program"], "whole-tooth"),
                       (["--path-plot", "whole-rd", "--fit", "arcs", "--direction", "ccw"], "whole-space"),
                       (["--path-plot", "whole-od", "--fit", "lines"], "whole-tooth")):
        doc = batch_json(gears["12 teeth 14.5 undercut"] + ["--tool-path", "f.ngc", "--format", "g01-model",
                                                            "--resolution", ".00001", "--tolerance", ".0001"] + args,
                         work)
        if doc is None:
            continue
        with open(gear_file, "w") as f:
            json.dump(doc, f)
        r = run([python, os.path.join(here, "check_cam_outline.py"), "f.ngc", gear_file, ".0001+.00001", plot,
                 "0", "lines"], work)
        if r.returncode != 0:
            faults.append("tool path %s: %s" % (" ".join(args), r.stdout + r.stderr))

    # SVG outlines measured as their path data, one of them rendered.
    gear_file = os.path.join(work, "svg-gear.json")
    for plot, closed in (("whole-space", True), ("tooth", True), ("whole-tooth", False)):
        args = ["--svg", "o.svg", "--dxf-plot", plot, "--tolerance", ".0001", "--fit", "arcs"]
        doc = batch_json(gears["12 teeth 14.5 undercut"] + args + (["--closed"] if closed else []), work)
        if doc is None:
            continue
        with open(gear_file, "w") as f:
            json.dump(doc, f)
        r = run([python, os.path.join(here, "check_cam_outline.py"), "o.svg", gear_file, ".0001", plot,
                 "1" if closed else "0", "arcs"], work)
        if r.returncode != 0:
            faults.append("SVG %s: %s" % (plot, r.stdout + r.stderr))
        if plot == "whole-space":
            r = run(["rsvg-convert", "-w", "400", "-b", "white", "-o", "o.png", "o.svg"], work)
            if r.returncode != 0:
                faults.append("rsvg-convert: " + r.stderr)
            with open(os.path.join(work, "o.svg")) as f:
                svg = f.read()
            if svg.count("<path") != 1 or not re.search(r' A[0-9.]+ [0-9.]+ 0 [01] [01] ', svg) or ' Z"' not in svg:
                faults.append("closed SVG is not one path of arcs ending Z")

for f in faults:
    print(f)
sys.exit(1 if faults else 0)
