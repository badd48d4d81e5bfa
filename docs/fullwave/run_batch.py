#!/usr/bin/python3
"""Runs the reference lines one after the other (skipping those already done)
and keeps each line's result in docs/fullwave/runs/NAME.csv as soon as it is
finished, so that an interrupted batch keeps what it has.

    nice -n 5 /usr/bin/python3 docs/fullwave/run_batch.py [WORKDIR]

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
    """Both runs of every line on the coarse mesh first, then the checks of
    the absorbing boundaries, then the finer meshes."""
    for er, h, fmax in SUBSTRATES:
        for w in WIDTHS:
            common = [str(er), str(h), str(w), str(fmax), "3"]
            yield name(er, w, 3), common + ["0"]
            yield name(er, w, 3, "_lossy"), common + [str(TAND_1GHZ)]
    # absorbing boundaries at 20 H instead of 12 H, for the line with the most
    # field in the air: the widest strip on the lowest Er
    er, h, fmax = SUBSTRATES[0]
    yield name(er, 3.0, 3, "_far"), [str(er), str(h), "3", str(fmax), "3", "0",
                                     "--top", "20", "--side", "20"]
    # finer meshes: every line on N = 4 first, so that a batch cut short by
    # the clock still leaves a mesh study of every line
    for er, h, fmax in SUBSTRATES:
        for w in WIDTHS:
            yield name(er, w, 4), [str(er), str(h), str(w), str(fmax), "4", "0"]
    # N = 5: the square strips first, with the loss
    for er, h, fmax in SUBSTRATES:
        common = [str(er), str(h), "1", str(fmax), "5"]
        yield name(er, 1.0, 5), common + ["0"]
        yield name(er, 1.0, 5, "_lossy"), common + [str(TAND_1GHZ)]
    for er, h, fmax in SUBSTRATES:
        for w in (0.5, 3.0):
            yield name(er, w, 5), [str(er), str(h), str(w), str(fmax), "5", "0"]


def main(argv):
    workdir = argv[1] if len(argv) > 1 else "/tmp/fullwave-sim"
    RUNS.mkdir(exist_ok=True)
    pathlib.Path(workdir).mkdir(parents=True, exist_ok=True)
    for run, args in jobs():
        out = RUNS / f"{run}.csv"
        if out.exists():
            continue
        started = time.time()
        print(f"{time.strftime('%H:%M:%S')} {run} ...", flush=True)
        subprocess.run(["/usr/bin/python3", str(HERE / "microstrip_fdtd.py"), *args, str(out),
                        "--workdir", workdir], check=True, stdout=subprocess.DEVNULL)
        print(f"{time.strftime('%H:%M:%S')} {run} done, {time.time() - started:.0f} s", flush=True)


if __name__ == "__main__":
    main(sys.argv)
