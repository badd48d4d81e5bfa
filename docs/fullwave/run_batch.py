#!/usr/bin/python3
"""Runs the reference lines one after the other (skipping those already done)
and keeps each line's result in docs/fullwave/runs/NAME.csv as soon as it is
finished, so that an interrupted batch keeps what it has.

    nice -n 10 /usr/bin/python3 docs/fullwave/run_batch.py [strips|pairs [WORKDIR [THREADS]]]

`strips` (the default) runs the single strips, `pairs` the edge-coupled
pairs. WORKDIR (default /tmp/fullwave-sim) keeps the probe and field files of
every run, from which microstrip_fdtd.py --extract-only redoes the
extraction, and each run's output, NAME.log.
"""
import pathlib
import signal
import subprocess
import sys
import time

from fullwave_lines import (MESHES, MODES, PAIR_END_CRITERION, PAIR_MESHES, PAIR_S_OVER_H,
                            PAIR_W_OVER_H, RUNS, SUBSTRATES, TAND_1GHZ, WIDE_S_OVER_H, WIDTHS,
                            pair_run, strip_run)

HERE = pathlib.Path(__file__).resolve().parent


def strip_jobs():
    """In order of need: the square strips on the coarse mesh, without and
    with the loss; their finer mesh; the other widths on the coarse mesh,
    without and with the loss; the check of the absorbing boundaries; the
    finer mesh of every other line and of every lossy line."""
    coarse, *finer = MESHES
    for er, h, fmax in SUBSTRATES:
        common = [str(er), str(h), "1", str(fmax), str(coarse)]
        yield strip_run(er, 1.0, coarse), common + ["0"]
        yield strip_run(er, 1.0, coarse, "_lossy"), common + [str(TAND_1GHZ)]
    for er, h, fmax in (SUBSTRATES[0], SUBSTRATES[2], SUBSTRATES[1]):
        yield strip_run(er, 1.0, finer[0]), [str(er), str(h), "1", str(fmax), str(finer[0]), "0"]
    others = [(er, h, fmax, w) for er, h, fmax in SUBSTRATES for w in WIDTHS if w != 1.0]
    for er, h, fmax, w in others:
        yield strip_run(er, w, coarse), [str(er), str(h), str(w), str(fmax), str(coarse), "0"]
    for er, h, fmax, w in others:
        yield strip_run(er, w, coarse, "_lossy"), [str(er), str(h), str(w), str(fmax),
                                                   str(coarse), str(TAND_1GHZ)]
    # absorbing boundaries at 20 H instead of 12 H, for the line with the most
    # field in the air: the widest strip on the lowest Er
    er, h, fmax = SUBSTRATES[0]
    yield strip_run(er, 3.0, coarse, "_far"), [str(er), str(h), "3", str(fmax), str(coarse),
                                               "0", "--top", "20", "--side", "20"]
    # the cells far from the strip, which the meshes below share, halved
    for er, h, fmax in SUBSTRATES:
        yield strip_run(er, 1.0, finer[0], "_finefar"), [str(er), str(h), "1", str(fmax),
                                                         str(finer[0]), "0", "--far-scale", "0.5"]
    for n in finer:
        for er, h, fmax in SUBSTRATES:
            for w in WIDTHS:
                line = [str(er), str(h), f"{w:g}", str(fmax), str(n)]
                yield strip_run(er, w, n), line + ["0"]
                yield strip_run(er, w, n, "_lossy"), line + [str(TAND_1GHZ)]


def pair_jobs():
    """In order of need: the wide gap on the coarse mesh, the check of the
    set-up against the single strip; on the coarse mesh of the lowest Er,
    each mode of the pair with its wall and as the whole pair without it,
    the check of the walls; then the pairs mesh by mesh, coarse first."""
    w, s = PAIR_W_OVER_H, PAIR_S_OVER_H
    coarse = PAIR_MESHES[0]

    def job(er, h, fmax, gap, mode, n, extra=""):
        return pair_run(er, w, gap, mode, n, extra), [
            str(er), str(h), f"{w:g}", str(fmax), str(n), "0", "--gap", f"{gap:g}",
            "--mode", mode, "--end-criterion", f"{PAIR_END_CRITERION:g}"] + (
                ["--whole"] if extra == "_whole" else [])

    for mode in MODES:
        yield job(*SUBSTRATES[0], WIDE_S_OVER_H, mode, coarse)
    for mode in reversed(MODES):
        yield job(*SUBSTRATES[0], s, mode, coarse)
        yield job(*SUBSTRATES[0], s, mode, coarse, "_whole")
    for n in PAIR_MESHES:
        for er, h, fmax in SUBSTRATES:
            for mode in MODES:
                yield job(er, h, fmax, s, mode, n)


def main(argv):
    """Several workers may run side by side: a run is claimed by creating
    its .claim file, which is removed when the run ends, whether it
    succeeded or not; a failed run is reported with its log, and the next
    batch tries it again."""
    which = argv[1] if len(argv) > 1 else "strips"
    workdir = pathlib.Path(argv[2] if len(argv) > 2 else "/tmp/fullwave-sim")
    threads = argv[3] if len(argv) > 3 else "2"
    jobs = {"strips": strip_jobs, "pairs": pair_jobs}[which]
    # stopped with a signal, the batch still releases the claim of its run
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    RUNS.mkdir(exist_ok=True)
    workdir.mkdir(parents=True, exist_ok=True)
    failed = []
    for run, args in jobs():
        out = RUNS / f"{run}.csv"
        claim = workdir / f"{run}.claim"
        if out.exists():
            continue
        try:
            claim.touch(exist_ok=False)
        except FileExistsError:
            continue
        log = workdir / f"{run}.log"
        try:
            started = time.time()
            print(f"{time.strftime('%H:%M:%S')} {run} ...", flush=True)
            with open(log, "w") as output:
                done = subprocess.run(
                    ["/usr/bin/python3", str(HERE / "microstrip_fdtd.py"), *args, str(out),
                     "--workdir", str(workdir), "--threads", threads],
                    stdout=output, stderr=subprocess.STDOUT)
            ok = done.returncode == 0 and out.exists()
            print(f"{time.strftime('%H:%M:%S')} {run} "
                  f"{'done' if ok else f'FAILED (exit {done.returncode}), see {log}'}, "
                  f"{time.time() - started:.0f} s", flush=True)
            if not ok:
                failed.append(run)
        finally:
            claim.unlink()
    if failed:
        print(f"failed: {' '.join(failed)}", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
