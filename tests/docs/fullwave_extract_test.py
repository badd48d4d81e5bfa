#!/usr/bin/python3
"""docs/fullwave/fullwave_extract.py on station data of lines whose constants
are known: a uniform line carrying a forward and a reflected wave, sampled
the way the simulation samples it (the current between two voltage planes, the
mean of their voltages, the voltage and the power flux on the first plane).
Whatever the reflection, the extraction must give back the line's own
propagation constant and impedance. And docs/fullwave/combine.py's mesh study
of a mode of a pair (lossless, three meshes): whether the mesh error falls as
1/N or as 1/N^2, the line's own constants must lie within the stated
uncertainty of the extrapolated values.
"""
import cmath
import math
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "docs" / "fullwave"))
import combine  # noqa: E402
import fullwave_extract as fx  # noqa: E402

C0 = 299792458.0
H_MM = 0.635
STATIONS_MM = [(8.0 + x) * H_MM for x in (0.0, 3.0, 8.0, 17.0, 29.0)]
DX_MM = 0.25  # the distance between the two voltage planes of a station
FREQUENCIES_GHZ = (1.0, 4.0, 8.0, 12.0, 15.0)


def write_line(path, eps, z, alpha_per_m, reflection, pi_ratio):
    """Station data of a line with eps_eff `eps`, impedance `z` (ohm) and
    attenuation `alpha_per_m`, carrying a unit forward wave and `reflection`
    times as much backward, referred to the first station. The power flux is
    `pi_ratio` times 1/2 Re(V I*) on the first plane."""
    lines = ["f_ghz,station,x_mm,v_re,v_im,va_re,va_im,i_re,i_im,p_w",
             "# er 9.8 h_inch 0.025 w_over_h 1.0 fmax_ghz 15.0 n 4 tand_1ghz 0.0",
             f"# dx_mm {DX_MM} edge_cell_mm 0.08 cells 1 mesh 1x1x1 probe_samples 1 wall_s 0"]
    for f in FREQUENCIES_GHZ:
        beta = 2.0 * math.pi * f * 1e9 * math.sqrt(eps) / C0
        gamma = complex(alpha_per_m, beta)
        x0 = STATIONS_MM[0] * 1e-3

        def voltage(x):
            return cmath.exp(-gamma * (x - x0)) + reflection * cmath.exp(gamma * (x - x0))

        def current(x):
            return (cmath.exp(-gamma * (x - x0)) - reflection * cmath.exp(gamma * (x - x0))) / z

        for k, x_mm in enumerate(STATIONS_MM):
            x = x_mm * 1e-3
            first, second = x - DX_MM * 0.5e-3, x + DX_MM * 0.5e-3
            v = 0.5 * (voltage(first) + voltage(second))
            va, i = voltage(first), current(x)
            p = pi_ratio * 0.5 * (va * i.conjugate()).real
            lines.append(f"{f:g},{k},{x_mm:.6f},{v.real:.15e},{v.imag:.15e},{va.real:.15e},"
                         f"{va.imag:.15e},{i.real:.15e},{i.imag:.15e},{p:.15e}")
    path.write_text("\n".join(lines) + "\n")


class LineConstantsFromStations(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def line(self, name, **kwargs):
        path = pathlib.Path(self.dir.name) / f"{name}.csv"
        write_line(path, **kwargs)
        return path

    def test_recovers_eps_and_impedances_whatever_the_reflection(self):
        cases = [  # (eps_eff, Z, reflection, Z_PI / Z_VI)
            (6.6, 49.3, 0.0, 1.0),
            (6.6, 49.3, 0.6 * cmath.exp(0.7j), 0.97),
            (1.78, 94.6, -0.95, 1.0),  # nearly a standing wave
            (3.2, 70.8, 0.3j, 0.93),
        ]
        for eps, z, reflection, ratio in cases:
            with self.subTest(eps=eps, z=z, reflection=reflection):
                path = self.line("lossless", eps=eps, z=z, alpha_per_m=0.0,
                                 reflection=reflection, pi_ratio=ratio)
                for row in fx.line_constants(path)[0]:
                    self.assertAlmostEqual(row["eps"] / eps, 1.0, delta=1e-9)
                    self.assertAlmostEqual(row["z_vi"] / z, 1.0, delta=1e-9)
                    self.assertAlmostEqual(row["pi_ratio"] / ratio, 1.0, delta=1e-9)
                    self.assertLess(abs(row["alpha"]), 1e-7)
                    self.assertLess(row["eps_spread"], 1e-9)
                    self.assertLess(row["z_vi_spread"], 1e-9)

    def test_loss_of_the_substrate_is_the_lossy_minus_the_lossless_line(self):
        # what the launch leaves on the stations is modelled as a small
        # attenuation that both runs share
        shared = 0.2
        for alpha, reflection in ((3.0, 0.0), (3.0, 0.5 * cmath.exp(2.0j)), (40.0, -0.3)):
            with self.subTest(alpha=alpha, reflection=reflection):
                lossless = self.line("lossless", eps=6.6, z=49.3, alpha_per_m=shared,
                                     reflection=reflection, pi_ratio=1.0)
                lossy = self.line("lossy", eps=6.6, z=49.3, alpha_per_m=shared + alpha,
                                  reflection=reflection, pi_ratio=1.0)
                rows = fx.loss_difference(lossy, lossless)
                self.assertEqual([f for f, _, _ in rows], list(FREQUENCIES_GHZ))
                for _, value, spread in rows:
                    self.assertAlmostEqual(value / alpha, 1.0, delta=1e-7)
                    self.assertLess(spread, 1e-7 * alpha)

    def test_reads_the_run_notes(self):
        path = self.line("notes", eps=6.6, z=49.3, alpha_per_m=0.0, reflection=0.0,
                         pi_ratio=1.0)
        data, notes = fx.read_stations(path)
        self.assertEqual(sorted(data), list(FREQUENCIES_GHZ))
        self.assertEqual(len(data[1.0]), len(STATIONS_MM))
        self.assertEqual(float(notes["dx_mm"]), DX_MM)
        self.assertEqual(notes["er"], "9.8")


class ModeOfAPairOnThreeMeshes(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def test_the_line_lies_within_the_uncertainty_of_the_extrapolation(self):
        eps, z, ratio = 6.6, 49.3, 0.98
        cases = [  # (mesh error of eps_eff and Z on N = 1, how it falls with N)
            (-0.06, 0.3, 1),
            (-0.06, 0.3, 2),
            (0.04, -0.2, 1),
        ]
        for eps_error, z_error, power in cases:
            with self.subTest(eps_error=eps_error, z_error=z_error, power=power):
                consts = {}
                for n in (3, 4, 5):
                    path = pathlib.Path(self.dir.name) / f"n{n}.csv"
                    write_line(path, eps=eps * (1.0 + eps_error / n ** power),
                               z=z * (1.0 + z_error / n ** power), alpha_per_m=0.0,
                               reflection=0.2j, pi_ratio=ratio)
                    consts[n] = fx.line_constants(path)[0]
                for f, q in combine.line_values(consts):
                    self.assertNotIn("alpha", q)  # no lossy runs, no attenuation
                    for key, truth, error in (("eps", eps, eps_error),
                                              ("z_pi", z * ratio, z_error)):
                        value, uncertainty = q[key]
                        self.assertLessEqual(abs(value - truth), uncertainty * (1 + 1e-9))
                        # and closer to the line than the finest mesh
                        self.assertLess(abs(value - truth), abs(error) / 5 ** power * truth)


if __name__ == "__main__":
    unittest.main()
