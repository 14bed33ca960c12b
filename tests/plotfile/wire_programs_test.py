"""Offset programs of pinaxel-batch read back by independent programs.

usage: wire_programs_test.py PINAXEL-BATCH
  - a table of gears and programs, each measured by check_wire_program.py against the gear
    rebuilt from the document: every point of every contour at its offset, nothing on the
    part's side, the leads tangent;
  - the fine-pitch gears whose fillets a wire cannot follow report their places and the
    largest offset that clears them, and at that offset report none;
  - the same programs with --compensation controller run in LinuxCNC's rs274 with a tool
    table of the offsets as radii: accepted exactly when no place is reported but sharp
    corners (which the controller joins by the crossing of the offsets), refused for a
    concave corner or an arc tighter than the tool when one is;
  - the sharp tip corners of an opening are reported as corners, with the fillet of radius
    D they keep as their material.
Prints one line per fault and exits 1 on any, 0 when all hold.
"""
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
batch = sys.argv[1]
python = "/usr/bin/python3"  # the one with Debian's numpy
faults = []

standard = ["-n", "20", "-p", "10", "-c", "-i", ".001"]
undercut = ["-n", "12", "-p", "4", "-a", "14.5", "-c", "-i", ".001"]
p64 = ["-n", "40", "-p", "64", "-c", "-i", ".0005"]
p32 = ["-n", "40", "-p", "32", "-c", "-i", ".0002"]
mould = ["-n", "20", "-p", "10", "-c", "-i", ".001", "--mold", "--cavity-expansion", "1.02",
         "--electrode-overburn", ".01"]
arcs = ["--tolerance", ".0001", "--fit", "arcs"]
passes = ["--passes", ".0085,.0065,.006"]

# name, gear, program options, keep, the start land's centre line, tolerance, resolution,
# whether places are left
cases = [
    ("standard, rows", standard, ["--offset", ".0065"], "gear", "tooth", "0", ".0001", False),
    ("undercut, passes, tab", undercut, passes + arcs + ["--alternate", "--tab", ".05", "--overlap", ".01",
                                                        "--format", "g01-model"],
     "gear", "tooth", ".0001", ".00001", False),
    ("P 64, rows", p64, ["--offset", ".0065"], "gear", "tooth", "0", ".00001", True),
    ("P 64, arcs", p64, ["--offset", ".0065"] + arcs, "gear", "tooth", ".0001", ".00001", True),
    ("P 32, arcs", p32, ["--offset", ".012"] + arcs, "gear", "tooth", ".0001", ".00001", True),
    ("cavity", mould + ["--gear", "2", "--keep", "opening"], passes + arcs, "opening", "space", ".0001", ".0001",
     False),
    ("electrode from the root", mould + ["--gear", "3", "--start", "root", "--direction", "ccw"],
     passes + arcs, "gear", "space", ".0001", ".0001", False),
    # A tab and an overlap end the contours inside a piece, at the coarser grid.
    ("cavity, tab", mould + ["--gear", "2", "--keep", "opening", "--direction", "ccw"],
     ["--offset", ".0065", "--tab", ".05", "--overlap", ".01"] + arcs, "opening", "space", ".0001",
     ".0001", False),
    # An opening of fine pitch from the tip: ten offsets of lead-in would reach the next
    # tooth, and the default is shortened until it keeps clear.
    ("P 64 opening from the tip", p64 + ["--keep", "opening", "--start", "tip"], ["--offset", ".0065"] + arcs,
     "opening", "tooth", ".0001", ".00001", False),
    # The rows, at the coarser grid, with a row a few steps long beside the tip corner.
    ("standard from the root, rows", standard + ["--start", "root", "--direction", "ccw"], passes,
     "gear", "space", "0", ".0001", False),
]


def curved_left(doc):
    """Whether a pass leaves a place other than a sharp corner. No offset reaches into a
    sharp corner concave seen from the tool, and a controller joins the two pieces there by
    the crossing of their offsets and takes it: the equivalence with rs274 is about the
    curved places."""
    return any(not place["corner"] for p in doc["passes"] for place in p["left"])


def run(args, cwd):
    return subprocess.run(args, cwd=cwd, capture_output=True, text=True, stdin=subprocess.DEVNULL)


def program(name, args, work):
    r = run([batch] + args + ["--tool-path", "p.ngc"], work)
    if r.returncode != 0:
        faults.append("%s: pinaxel-batch exit %d %s" % (name, r.returncode, r.stderr))
        return None, r.stderr
    return json.loads(r.stdout), r.stderr


def rs274(offsets, work):
    """The controller's verdict on p.ngc, D1, D2, ... the offsets as tool radii."""
    table = "".join("T%d P%d D%.10g\n" % (k + 1, k + 1, 2 * d) for k, d in enumerate(offsets))
    with open(os.path.join(work, "tools.tbl"), "w") as f:
        f.write(table)
    # rs274 maps its tool table from $HOME/.tool.mmap: each run its own HOME.
    r = subprocess.run(["rs274", "-t", "tools.tbl", "-g", "p.ngc", "p.canon"], cwd=work, capture_output=True,
                       text=True, stdin=subprocess.DEVNULL, env=dict(os.environ, HOME=work))
    return r.returncode == 0, r.stdout + r.stderr


def check(name, gear, options, keep, centred, tolerance, resolution, left, root):
    work = tempfile.mkdtemp(dir=root)
    args = gear + options + ["--format", "g01", "--resolution", resolution]
    if "--format" in options:
        args = gear + options + ["--resolution", resolution]
    doc, stderr = program(name, args, work)
    if doc is None:
        return
    with open(os.path.join(work, "doc.json"), "w") as f:
        json.dump(doc, f)
    r = run([python, os.path.join(here, "check_wire_program.py"), "p.ngc", "doc.json", keep, centred,
             tolerance, resolution], work)
    if r.returncode != 0:
        faults.append("%s: %s" % (name, r.stdout + r.stderr))
    # The sharp tip corners of an opening, two a tooth, each a corner place keeping the
    # fillet of radius D: D (1 / cos(turn / 2) - 1) from the corner to the cut.
    corners = [[l for l in p["left"] if l["corner"]] for p in doc["passes"]]
    want = 2 * int(round(doc["gear"]["tooth_count"])) if keep == "opening" else 0
    for p, c in zip(doc["passes"], corners):
        if len(c) != want or any(l["curvature_radius"] != 0 or not 0 < l["material"] < p["offset"] for l in c):
            faults.append("%s: pass at %g reports %d corners, expected %d: %s" % (name, p["offset"], len(c), want, c[:2]))
    if want and "sharp corners" not in stderr:
        faults.append("%s: standard error does not name the sharp corners: %s" % (name, stderr))
    found = curved_left(doc)
    if found != left:
        faults.append("%s: places left %s, expected %s" % (name, found, left))
    said = "largest offset that reaches everything" in stderr
    if said != found:
        faults.append("%s: the message on standard error %s the places" % (name, "without" if said else "for"))
    for p in doc["passes"]:
        if not p["max_deviation"] <= float(tolerance) + .71 * float(resolution) + 1e-7:
            faults.append("%s: pass at %g deviates %g" % (name, p["offset"], p["max_deviation"]))
    if found:
        # At the largest offset that reaches everything, nothing is left.
        clear = doc["largest_clear_offset"]
        again = [a for a in args if a not in ("--passes", "--offset")]
        k = args.index("--offset") if "--offset" in args else args.index("--passes")
        again = args[:k] + ["--offset", repr(clear)] + args[k + 2:]
        doc2, _ = program(name, again, work)
        if doc2 and curved_left(doc2):
            faults.append("%s: places left at the largest clear offset %g" % (name, clear))
    # The controller judges the outline itself with the offsets in its tool table.
    controlled = args + ["--compensation", "controller"]
    doc3, _ = program(name, controlled, work)
    if doc3 is None:
        return
    accepted, said = rs274([p["offset"] for p in doc3["passes"]], work)
    leaves = curved_left(doc3)
    if accepted == leaves:
        faults.append("%s: rs274 %s a program that leaves %s: %s" %
                      (name, "accepts" if accepted else "refuses", "places" if leaves else "none", said[-300:]))
    if not accepted and "concave corner" not in said.lower() and "tool radius not less than arc radius" not in said.lower():
        faults.append("%s: rs274 refuses for another reason: %s" % (name, said[-300:]))


with tempfile.TemporaryDirectory() as root:
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for f in [pool.submit(check, *case, root) for case in cases]:
            f.result()

for f in faults:
    print(f)
sys.exit(1 if faults else 0)
