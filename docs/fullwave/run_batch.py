#!/usr/bin/python3
"""Runs the reference lines one after the other (skipping those already done)
and keeps each line's result in docs/fullwave/runs/NAME.csv as soon as it is
finished, so that an interrupted batch keeps what it has.

    nice -n 5 /usr/bin/python3 docs/fullwave/run_batch.py [WORKDIR [THREADS]]

WORKDIR (default /tmp/fullwave-sim) keeps the probe and field files of every
run, from which microstrip_fdtd.py --extract-only redoes the extraction.
"""
import pathlib
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
RUNS = HERE / "runs"

# (er, H in inch, f max in GHz): f max is where H is a tenth of the wavelength
# in the substrate, or 40 GHz
SUBSTRATES = ((2.2, 0.010, 40.0), (4.4, 0.0625, 9.0), (9.8, 0.025, 15.0))
WIDTHS = (0.5, 1.0, 3.0)
TAND_1GHZ = 0.05


def name(er, w, n, extra=""):
    return f"er{er:g}_w{w:g}_n{n}{extra}"


def jobs():
    """In order of need: the square strips on the coarse mesh, without and
    with the loss; their finer mesh; the other widths on the coarse mesh,
    without and with the loss; the check of the absorbing boundaries; the
    finer mesh of every other line and of every lossy line."""
    for er, h, fmax in SUBSTRATES:
        common = [str(er), str(h), "1", str(fmax), "3"]
        yield name(er, 1.0, 3), common + ["0"]
        yield name(er, 1.0, 3, "_lossy"), common + [str(TAND_1GHZ)]
    for er, h, fmax in (SUBSTRATES[0], SUBSTRATES[2], SUBSTRATES[1]):
        yield name(er, 1.0, 4), [str(er), str(h), "1", str(fmax), "4", "0"]
    others = [(er, h, fmax, w) for er, h, fmax in SUBSTRATES for w in (0.5, 3.0)]
    for er, h, fmax, w in others:
        yield name(er, w, 3), [str(er), str(h), str(w), str(fmax), "3", "0"]
    for er, h, fmax, w in others:
        yield name(er, w, 3, "_lossy"), [str(er), str(h), str(w), str(fmax), "3", str(TAND_1GHZ)]
    # absorbing boundaries at 20 H instead of 12 H, for the line with the most
    # field in the air: the widest strip on the lowest Er
    er, h, fmax = SUBSTRATES[0]
    yield name(er, 3.0, 3, "_far"), [str(er), str(h), "3", str(fmax), "3", "0",
                                     "--top", "20", "--side", "20"]
    # the cells far from the strip, which the meshes below share, halved
    for er, h, fmax in SUBSTRATES:
        yield name(er, 1.0, 4, "_finefar"), [str(er), str(h), "1", str(fmax), "4", "0",
                                            "--far-scale", "0.5"]
    for n in (4, 5, 6):
        for er, h, fmax in SUBSTRATES:
            for w in WIDTHS:
                line = [str(er), str(h), f"{w:g}", str(fmax), str(n)]
                yield name(er, w, n), line + ["0"]
                yield name(er, w, n, "_lossy"), line + [str(TAND_1GHZ)]


def main(argv):
    """Several workers may run side by side: a run is claimed by creating
    its .claim file."""
    workdir = argv[1] if len(argv) > 1 else "/tmp/fullwave-sim"
    threads = argv[2] if len(argv) > 2 else "2"
    RUNS.mkdir(exist_ok=True)
    pathlib.Path(workdir).mkdir(parents=True, exist_ok=True)
    for run, args in jobs():
        out = RUNS / f"{run}.csv"
        claim = pathlib.Path(workdir) / f"{run}.claim"
        if out.exists():
            continue
        try:
            claim.touch(exist_ok=False)
        except FileExistsError:
            continue
        started = time.time()
        print(f"{time.strftime('%H:%M:%S')} {run} ...", flush=True)
        done = subprocess.run(["/usr/bin/python3", str(HERE / "microstrip_fdtd.py"), *args,
                               str(out), "--workdir", workdir, "--threads", threads],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        print(f"{time.strftime('%H:%M:%S')} {run} {'done' if done.returncode == 0 else 'FAILED'}, "
              f"{time.time() - started:.0f} s", flush=True)


if __name__ == "__main__":
    main(sys.argv)
