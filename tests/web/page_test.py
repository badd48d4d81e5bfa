#!/usr/bin/env python3
"""The web page in headless Chromium against the native veltramond-batch.

Serves the built page (build/web/) with python3 -m http.server on 127.0.0.1
and drives it with Selenium. Every result cell of the page (an element with
a data-column attribute) must hold the text of the native command's output
for the same line, in each unit, for single strips and pairs, analyses and
syntheses, by the closed forms and by the field solver; the CSV download
must equal the native output. The behaviour
tests check a bad entry, a shared link, the unit switch, labels and the
narrow and zoomed layouts; the pictures' tests check the headline's
rounding, the loss unit's conversion, the plots' axes and words, the drawn
solder mask and the drawing's labels; screenshots of each view are saved,
and the page load and a closed-form update are timed.

    page_test.py --page build/web --batch build/batch/veltramond-batch \
        --screenshots build/web-screenshots
"""

import argparse
import base64
import csv
import io
import json
import math
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

ARGS = None
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]

# Lines as shared links give them: the units, then batch input columns.
LINES = [
    # single strips, analysed
    ("inch", {"er": "4.4", "h1": "0.0625", "t": "0.0014", "w": "0.1", "f": "2.4", "tand": "0.02"}),
    ("mil", {"er": "3.66", "h1": "6.6", "t": "0.7", "w": "13.7", "f": "10", "tand": "0.0037"}),
    ("mm", {"er": "9.8", "h1": "0.635", "h2": "6.35", "t": "0.00762", "w": "0.6", "f": "20",
            "tand": "0.0001", "sigma": "43e6", "roughness": "1"}),
    ("mil", {"er": "2.2", "h1": "10", "t": "0", "w": "30", "f": "5", "tand": "0.0009"}),
    ("mm", {"er": "1", "h1": "1", "w": "4.8", "f": "0"}),
    # single strips, width for an impedance
    ("inch", {"er": "4.4", "h1": "0.0625", "z": "50", "f": "2.4", "tand": "0.02"}),
    ("mil", {"er": "3.66", "h1": "6.6", "t": "0.7", "z": "75", "f": "10"}),
    ("mm", {"er": "9.8", "h1": "0.635", "h2": "6.35", "z": "50", "f": "20", "sigma": "43e6",
            "roughness": "1"}),
    ("mil", {"er": "4.4", "h1": "62.5", "z": "120", "f": "1"}),
    ("mm", {"er": "2.2", "h1": "0.254", "z": "30", "f": "5", "tand": "0.0009"}),
    # pairs, analysed
    ("inch", {"er": "4.4", "h1": "0.0062", "t": "0.0014", "w": "0.0077", "s": "0.0068", "f": "5",
              "tand": "0.02"}),
    ("mil", {"er": "4.2", "h1": "4", "w": "5", "s": "6", "f": "1"}),
    ("mm", {"er": "3.5", "h1": "0.2", "t": "0.035", "w": "0.15", "s": "0.2", "f": "10",
            "tand": "0.004"}),
    # pairs, the gap for a differential impedance
    ("inch", {"er": "4.4", "h1": "0.0062", "t": "0.0014", "f": "5", "tand": "0.02", "w": "0.008",
              "zdiff": "100"}),
    ("mil", {"er": "4.4", "h1": "6.2", "t": "1.4", "f": "5", "w": "8", "zdiff": "100"}),
    ("mm", {"er": "3.5", "h1": "0.2", "t": "0.035", "f": "10", "w": "0.15", "zdiff": "90"}),
    # pairs, the width for a differential impedance
    ("inch", {"er": "4.4", "h1": "0.0062", "t": "0.0014", "f": "5", "tand": "0.02", "s": "0.006",
              "zdiff": "100"}),
    ("mil", {"er": "3.0", "h1": "5", "t": "0.7", "f": "2", "s": "5", "zdiff": "85"}),
    ("mm", {"er": "4.0", "h1": "0.1", "t": "0.018", "f": "3", "s": "0.1", "zdiff": "100"}),
    # pairs, width and gap for even- and odd-mode impedances
    ("inch", {"er": "4.4", "h1": "0.0625", "f": "1", "zeven": "60", "zodd": "40"}),
    ("mil", {"er": "9.8", "h1": "25", "t": "0.3", "f": "5", "zeven": "70", "zodd": "35"}),
    ("mm", {"er": "2.2", "h1": "0.5", "f": "2", "zeven": "65", "zodd": "45"}),
    # lines whose TM cutoff and coupling musl's atanf and log10f would give
    # with other last digits (web/glibc_float_math.h)
    ("inch", {"er": "3.03", "h1": "0.056", "t": "0.0014", "w": "0.26706", "f": "2.62",
              "tand": "0.002"}),
    ("inch", {"er": "11.28", "h1": "0.0968", "t": "0.0014", "w": "0.30915", "s": "0.47371",
              "f": "26.86", "tand": "0.02"}),
    ("inch", {"er": "1.83", "h1": "0.0853", "t": "0.0014", "w": "0.12892", "s": "0.39294",
              "f": "28.22", "tand": "0"}),
    # rows the batch refuses or cannot meet
    ("mil", {"er": "4.4", "h1": "6.2", "t": "1.4", "f": "5", "w": "8", "zdiff": "200"}),
    ("mm", {"er": "4.4", "h1": "0.01", "w": "1", "f": "1"}),
]

# Lines as built, by the field solver (a link's solver=field), which the
# page runs in its worker: a coated single strip, a coated pair, and the
# gap of a coated pair for a differential impedance.
FIELD_LINES = [
    ("mil", {"er": "4.2", "h1": "4", "t": "1.4", "w": "7", "f": "1", "tand": "0.02",
             "mask_t": "0.5", "mask_t_strip": "1"}),
    ("mm", {"er": "4.2", "h1": "0.1", "t": "0.035", "w": "0.125", "w_top": "0.1", "s": "0.1",
            "f": "5", "mask_t": "0.0125", "mask_t_strip": "0.025", "mask_er": "3.3"}),
    ("mil", {"er": "4.2", "h1": "4", "t": "1.4", "w": "5", "zdiff": "90", "f": "1",
             "mask_t": "0.5", "mask_t_strip": "1"}),
]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def native_output(unit, csv_text, solver=None):
    """veltramond-batch's output for `csv_text` in `unit`, by `solver` (none:
    the closed forms)."""
    options = ["--solver", solver] if solver else []
    run = subprocess.run([ARGS.batch, "--units", unit, *options], input=csv_text.encode(),
                         capture_output=True, check=False)
    return run.stdout.decode()


def line_csv(columns):
    return ",".join(columns) + "\n" + ",".join(columns.values()) + "\n"


def output_cells(text):
    rows = list(csv.reader(io.StringIO(text, newline="")))
    return dict(zip(rows[0], rows[1]))


class Page:
    """The HTTP server and the browser, shared by all tests."""

    def __init__(self):
        self.port = free_port()
        self.server = subprocess.Popen(
            [sys.executable, "-m", "http.server", str(self.port), "--bind", "127.0.0.1",
             "--directory", ARGS.page],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.profile = tempfile.mkdtemp(prefix="veltramond-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = ARGS.chromium
        for flag in CHROMIUM_FLAGS + [f"--user-data-dir={self.profile}", "--window-size=1280,1600"]:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(ARGS.chromedriver), options=options)
        self.driver.set_script_timeout(30)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:  # the server listens
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                break
            except OSError:
                time.sleep(0.05)

    def close(self):
        self.driver.quit()
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def url(self, query=""):
        return f"http://127.0.0.1:{self.port}/index.html{query}"

    def computed(self):
        return int(self.driver.execute_script("return document.body.dataset.computed || 0"))

    def open(self, unit, columns, solver=None, seconds=20):
        """The line's link, and its first results within `seconds`."""
        query = "?" + urllib.parse.urlencode(
            {"units": unit, **columns, **({"solver": solver} if solver else {})})
        self.driver.get(self.url(query))
        self.wait_computed(0, seconds)

    def wait_computed(self, before, seconds=20):
        WebDriverWait(self.driver, seconds, poll_frequency=0.02).until(
            lambda d: self.computed() > before)

    def wait_plotted(self):
        WebDriverWait(self.driver, 30, poll_frequency=0.02).until(
            lambda d: d.execute_script("return document.body.dataset.plotted")
            == d.execute_script("return document.body.dataset.computed"))

    def cells(self):
        return self.driver.execute_script(
            "const cells = {};"
            "for (const e of document.querySelectorAll('[data-column]'))"
            "  (cells[e.dataset.column] ??= []).push(e.textContent);"
            "return cells;")

    def fetched(self, link_id):
        return self.driver.execute_async_script(
            "const done = arguments[0];"
            f"fetch(document.getElementById('{link_id}').href).then(r => r.text()).then(done);")

    def field(self, name):
        return self.driver.find_element(By.ID, f"in-{name}")

    def type_into(self, name, text):
        """Replaces a field's text as a user would, and waits for the row."""
        before = self.computed()
        field = self.field(name)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text)
        WebDriverWait(self.driver, 20).until(
            lambda d: self.computed() > before and not d.execute_script(
                "return document.body.dataset.busy === 'yes'"))

    def screenshot(self, name):
        """The whole page, below the window too."""
        path = Path(ARGS.screenshots) / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        shot = self.driver.execute_cdp_cmd(
            "Page.captureScreenshot", {"format": "png", "captureBeyondViewport": True})
        path.write_bytes(base64.b64decode(shot["data"]))


PAGE = None


def setUpModule():
    global PAGE
    PAGE = Page()


def tearDownModule():
    PAGE.close()


class EqualsTheBatch(unittest.TestCase):
    """Each line, opened by its link, shows the native command's cells."""

    def test_every_cell_of_every_line(self):
        for unit, columns in LINES:
            with self.subTest(unit=unit, line=columns):
                self.check_line(unit, columns)

    def test_every_cell_of_every_line_by_the_field_solver(self):
        for unit, columns in FIELD_LINES:
            with self.subTest(unit=unit, line=columns):
                # a synthesis solves a few dozen cross-sections, slower in
                # WebAssembly than natively
                self.check_line(unit, columns, "field", seconds=120)
                self.assertEqual(PAGE.cells()["solver"], ["field"])

    def check_line(self, unit, columns, solver=None, seconds=20):
        PAGE.open(unit, columns, solver, seconds)
        native = native_output(unit, line_csv(columns), solver)
        expected = output_cells(native)
        shown = PAGE.cells()
        self.assertEqual(sorted(shown), sorted(expected), "the page's columns")
        for column, text in expected.items():
            self.assertEqual(shown[column], [text], column)
        # the download: the native output of the page's own row
        page_row = PAGE.fetched("download-input")
        self.assertEqual(PAGE.fetched("download"), native_output(unit, page_row, solver))
        self.assertEqual(PAGE.fetched("download"), native)


class Behaviour(unittest.TestCase):

    def test_a_bad_entry_is_marked_and_nothing_else_is_lost(self):
        columns = {"er": "4.4", "h1": "10", "w": "18", "f": "1", "tand": "0.02"}
        PAGE.open("mil", columns)
        PAGE.type_into("er", "4.x")
        error = PAGE.driver.find_element(By.ID, "error-er").text
        native = output_cells(native_output("mil", line_csv({**columns, "er": "4.x"})))
        self.assertIn('er "4.x" is not a number', error)
        self.assertIn(error, native["status"])
        self.assertEqual(PAGE.field("er").get_attribute("aria-invalid"), "true")
        for name in ("h1", "w", "f", "tand"):
            self.assertEqual(PAGE.field(name).get_attribute("value"), columns[name])
        self.assertEqual(PAGE.cells()["status"], [native["status"]])
        PAGE.screenshot("bad-entry")
        PAGE.type_into("er", "4.4")
        self.assertEqual(PAGE.cells()["status"], ["ok"])
        self.assertEqual(PAGE.driver.find_element(By.ID, "error-er").text, "")

    def test_a_link_restores_the_line(self):
        query = "?units=mil&er=4.2&h1=4&w=5&s=6&f=1"
        PAGE.driver.get(PAGE.url(query))
        PAGE.wait_computed(0)
        driver = PAGE.driver
        self.assertTrue(driver.find_element(By.CSS_SELECTOR, "input[name=line][value=pair]").is_selected())
        self.assertTrue(driver.find_element(By.CSS_SELECTOR, "input[name=units][value=mil]").is_selected())
        for name, text in {"er": "4.2", "h1": "4", "w": "5", "s": "6", "f": "1"}.items():
            self.assertEqual(PAGE.field(name).get_attribute("value"), text)
        self.assertEqual(PAGE.cells()["status"], ["ok"])
        # the page's own link carries the same line
        shared = urllib.parse.urlparse(driver.find_element(By.ID, "share").get_attribute("href"))
        self.assertEqual(dict(urllib.parse.parse_qsl(shared.query)),
                         {"units": "mil", "er": "4.2", "h1": "4", "w": "5", "s": "6", "f": "1"})
        PAGE.wait_plotted()
        PAGE.screenshot("pair")

    def test_units_switch_without_losing_values(self):
        columns = {"er": "4.4", "h1": "10", "t": "1.4", "w": "18", "f": "1"}
        PAGE.open("mil", columns)
        for unit in ("mm", "inch", "mil"):
            before = PAGE.computed()
            PAGE.driver.find_element(By.CSS_SELECTOR, f"input[name=units][value={unit}]").click()
            PAGE.wait_computed(before)
            page_row = PAGE.fetched("download-input")
            expected = output_cells(native_output(unit, page_row))
            self.assertEqual({k: v[0] for k, v in PAGE.cells().items()}, expected)
            if unit == "mm":
                self.assertEqual(PAGE.field("h1").get_attribute("value"), "0.254")
        # back in mil, the fields hold what was typed
        for name, text in columns.items():
            self.assertEqual(PAGE.field(name).get_attribute("value"), text)

    def test_every_input_has_a_label_and_takes_the_keyboard(self):
        PAGE.open("mil", {"er": "4.4", "h1": "10", "w": "18", "f": "1"})
        unlabelled = PAGE.driver.execute_script(
            "return [...document.querySelectorAll('input, select, button')]"
            ".filter(e => e.labels ? e.labels.length === 0 && e.tagName !== 'BUTTON' : false)"
            ".map(e => e.id || e.name);")
        self.assertEqual(unlabelled, [])
        # from the page's start, Tab reaches the width field; typing there computes
        body = PAGE.driver.find_element(By.TAG_NAME, "body")
        body.click()
        for _ in range(40):
            PAGE.driver.switch_to.active_element.send_keys(Keys.TAB)
            if PAGE.driver.switch_to.active_element.get_attribute("id") == "in-w":
                break
        self.assertEqual(PAGE.driver.switch_to.active_element.get_attribute("id"), "in-w")
        before = PAGE.computed()
        PAGE.driver.switch_to.active_element.send_keys(Keys.END, Keys.BACKSPACE, "9")
        PAGE.wait_computed(before)
        self.assertEqual(PAGE.field("w").get_attribute("value"), "19")

    def test_phone_width_and_200_percent_zoom_do_not_scroll_sideways(self):
        driver = PAGE.driver
        for name, width, scale in (("phone", 360, 3), ("zoom-200", 640, 2)):
            with self.subTest(view=name):
                # a 1280-pixel window at 200 % zoom lays out 640 CSS pixels
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": 900, "deviceScaleFactor": scale, "mobile": True})
                try:
                    PAGE.open("mil", {"er": "4.2", "h1": "4", "w": "5", "s": "6", "f": "1"})
                    PAGE.wait_plotted()
                    overflow = driver.execute_script(
                        "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
                    self.assertLessEqual(overflow, 0)
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": 900, "deviceScaleFactor": 1, "mobile": True})
                    PAGE.screenshot(name)
                finally:
                    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# A field synthesis of both a pair's width and gap: a few seconds of work.
SLOW_LINE = ("mil", {"er": "4.2", "h1": "4", "t": "1.4", "zeven": "60", "zodd": "40", "f": "1"})
# A strip 250,000 substrate heights wide, which the field solver once never
# came back from (its panels did not grow away from the edges).
HANGING_LINE = ("mil", {"er": "4.4", "h1": "4", "t": "1.4", "w": "1000000", "f": "1"})
# A field row of a second or less.
SANE_LINE = ("mil", {"er": "4.4", "h1": "4", "t": "1.4", "w": "8", "f": "1"})
# Impedances no pair has: the coupler's search refuses them at once.
IMPOSSIBLE_ODD_OHM = "70"


# The results' state, their status words, whether the tables are marked as
# the last line's, and the plots' worker.
STATE_SCRIPT = (
    "return {state: document.getElementById('results').dataset.state,"
    " words: document.getElementById('status-words').textContent,"
    " staleTables: document.getElementById('all-results').classList.contains('stale'),"
    " plotWorker: window.veltramondTimings.plotWorker};")


def results_state():
    return PAGE.driver.execute_script(STATE_SCRIPT)


def type_now(name, text):
    """A field's new text as one input event, and the state right after it,
    before any answer can arrive."""
    return PAGE.driver.execute_script(
        "const field = document.getElementById('in-' + arguments[0]);"
        "field.value = arguments[1];"
        "field.dispatchEvent(new Event('input', {bubbles: true}));" + STATE_SCRIPT,
        name, text)


def wait_state(state, seconds):
    WebDriverWait(PAGE.driver, seconds, poll_frequency=0.05).until(
        lambda d: results_state()["state"] == state)


def row_worker():
    return PAGE.driver.execute_script("return window.veltramondTimings.rowWorker")


def open_link(unit, columns, **options):
    PAGE.driver.get(PAGE.url("?" + urllib.parse.urlencode({"units": unit, **columns, **options})))


def screenshots(name):
    """The page at a phone's width and a laptop's."""
    for width in (400, 1366):
        PAGE.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 600})
        try:
            PAGE.screenshot(f"{name}-{width}")
        finally:
            PAGE.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


class LiveComputation(unittest.TestCase):
    """What the results say while a row is computed, a newer input ending an
    older row's work, and a row that does not come back in time."""

    CURRENT_WORDS = "every result below belongs to this line"

    def assert_computing(self, seen):
        self.assertEqual(seen["state"], "computing")
        self.assertIn("Computing", seen["words"])
        self.assertNotIn(self.CURRENT_WORDS, seen["words"])

    def assert_shows(self, unit, columns, solver=None):
        """The page's cells are the native command's for this line."""
        self.assertEqual(results_state()["state"], "current")
        expected = output_cells(native_output(unit, line_csv(columns), solver))
        self.assertEqual({k: v[0] for k, v in PAGE.cells().items()}, expected)

    def test_a_slow_row_shows_the_computing_state_and_a_newer_input_replaces_it(self):
        unit, columns = SLOW_LINE
        # a limit far off: this row's time depends on the machine's load
        open_link(unit, columns, solver="field", time_limit_s=300)
        WebDriverWait(PAGE.driver, 20, poll_frequency=0.02).until(
            lambda d: results_state()["state"] != "loading")
        self.assert_computing(results_state())
        screenshots("computing")
        wait_state("current", 300)
        self.assert_shows(unit, columns, "field")

        before = PAGE.computed()
        restarts = row_worker()["restarts"]
        seen = type_now("zodd", "42")
        self.assert_computing(seen)
        self.assertTrue(seen["staleTables"])
        # the synthesis takes seconds: the row of 42 is still under way
        time.sleep(0.3)
        self.assert_computing(results_state())
        self.assert_computing(type_now("zodd", "41"))
        self.assertEqual(row_worker()["restarts"], restarts + 1)
        wait_state("current", 300)
        # the row of 42 never reached the page
        self.assertEqual(PAGE.computed(), before + 1)
        self.assertFalse(results_state()["staleTables"])
        self.assert_shows(unit, {**columns, "zodd": "41"}, "field")

    def test_the_once_hanging_link_comes_back_with_the_native_row(self):
        unit, columns = HANGING_LINE
        open_link(unit, columns, solver="field")
        wait_state("current", 60)
        self.assert_shows(unit, columns, "field")

    def test_a_row_past_the_time_limit_is_stopped_and_offers_the_closed_forms(self):
        # the coupler's synthesis takes seconds: far past a limit of one
        unit, columns = SLOW_LINE
        limit_s = 1
        opened = time.monotonic()
        open_link(unit, columns, solver="field", time_limit_s=limit_s)
        WebDriverWait(PAGE.driver, 20, poll_frequency=0.02).until(
            lambda d: results_state()["state"] != "loading")
        wait_state("timed-out", limit_s + 20)
        self.assertGreaterEqual(time.monotonic() - opened, limit_s)
        seen = results_state()
        self.assertIn(f"longer than {limit_s} s", seen["words"])
        self.assertNotIn(self.CURRENT_WORDS, seen["words"])
        self.assertEqual(PAGE.cells(), {}, "no cells of another line")
        self.assertFalse(PAGE.driver.find_element(By.ID, "download").is_displayed())
        shared = dict(urllib.parse.parse_qsl(urllib.parse.urlparse(
            PAGE.driver.find_element(By.ID, "share").get_attribute("href")).query))
        self.assertEqual(shared, {"units": unit, **columns, "solver": "field",
                                  "time_limit_s": str(limit_s)})
        screenshots("timed-out")

        before = PAGE.computed()
        PAGE.driver.find_element(By.ID, "use-closed-forms").click()
        wait_state("current", 20)
        self.assertEqual(PAGE.computed(), before + 1)
        self.assertEqual(Select(PAGE.driver.find_element(By.ID, "solver")).first_selected_option
                         .get_attribute("value"), "closed-form")
        self.assert_shows(unit, columns)

    def test_a_quick_row_after_a_slow_one_ends_the_slow_ones_work(self):
        unit, columns = SLOW_LINE
        open_link(unit, columns, solver="field", time_limit_s=300)
        wait_state("current", 300)
        impossible = {**columns, "zodd": IMPOSSIBLE_ODD_OHM}
        expected = output_cells(native_output(unit, line_csv(impossible), "field"))["status"]
        for slow_for_s in (0.3, 1):
            with self.subTest(slow_for_s=slow_for_s):
                before = PAGE.computed()
                restarts = row_worker()["restarts"]
                self.assert_computing(type_now("zodd", "42"))
                if slow_for_s == 0.3:
                    screenshots("computing-after-a-line")
                time.sleep(slow_for_s)
                self.assert_computing(results_state())
                typed = time.monotonic()
                self.assert_computing(type_now("zodd", IMPOSSIBLE_ODD_OHM))
                # the slow row's worker is ended, not waited for
                self.assertEqual(row_worker()["restarts"], restarts + 1)
                wait_state("refused", 60)
                recovered_s = time.monotonic() - typed
                self.assertEqual(PAGE.computed(), before + 1)
                self.assertEqual(PAGE.cells()["status"][0], expected)
                print(f"\nrecovered after {slow_for_s} s of a slow row: "
                      f"{recovered_s * 1000:.0f} ms to the refused row; module loads of the "
                      f"row worker: {[round(x) for x in row_worker()['loads']]} ms")
                type_now("zodd", columns["zodd"])
                wait_state("current", 300)

    def test_a_newer_input_cancels_the_plots_sweeps(self):
        unit, columns = SANE_LINE
        open_link(unit, columns, solver="field")
        wait_state("current", 60)
        # the plots' sweeps are field rows too: 121 of them take seconds
        WebDriverWait(PAGE.driver, 20, poll_frequency=0.02).until(lambda d: d.execute_script(
            "const w = window.veltramondTimings.plotWorker; return w !== null && w.running"))
        restarts = PAGE.driver.execute_script("return window.veltramondTimings.plotWorker.restarts")
        before = PAGE.computed()
        seen = type_now("w", "9")
        self.assert_computing(seen)
        self.assertEqual(seen["plotWorker"]["restarts"], restarts + 1)
        self.assertFalse(seen["plotWorker"]["running"])
        wait_state("current", 60)
        self.assertEqual(PAGE.computed(), before + 1)
        self.assert_shows(unit, {**columns, "w": "9"}, "field")
        # and the new line's plots follow
        WebDriverWait(PAGE.driver, 120, poll_frequency=0.05).until(
            lambda d: d.execute_script("return document.body.dataset.plotted")
            == d.execute_script("return document.body.dataset.computed"))


def at_width(width):
    """The page laid out `width` CSS pixels wide, as on a phone below 600."""
    PAGE.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 600})


def significant(value, digits):
    """`value` to `digits` significant digits, trailing zeros kept."""
    exponent = math.floor(math.log10(abs(value)))
    text = f"{value:.{max(0, digits - 1 - exponent)}f}"
    if abs(float(text)) >= 10 ** (exponent + 1):  # rounded up to the next power of ten
        text = f"{value:.{max(0, digits - 2 - exponent)}f}"
    return text


# Lengths in metres, by the names the batch and the page give them.
METRES = {"in": 0.0254, "mil": 2.54e-5, "mm": 1e-3, "cm": 1e-2, "m": 1.0}
LOSS_WORDS = {"in": "dB/inch", "cm": "dB/cm", "m": "dB/m"}
COATED_TRAPEZOID = ("mil", {"er": "4.2", "h1": "4", "t": "1.4", "w": "7", "w_top": "5", "f": "1",
                            "tand": "0.02", "mask_t": "0.5", "mask_t_strip": "1"})


class Pictures(unittest.TestCase):
    """The headline, the drawing and the plots: what they show follows from
    the batch's cells by stated rules."""

    def tearDown(self):
        PAGE.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def headline(self):
        return PAGE.driver.execute_script(
            "return Object.fromEntries([...document.querySelectorAll('[data-headline]')]"
            ".map(e => [e.dataset.headline, e.textContent]));")

    def test_the_headline_rounds_each_cell_to_the_digits_its_model_supports(self):
        # impedances, effective dielectric constants and computed lengths to
        # 4 significant digits, the field solver's impedances fewer when its
        # estimate is coarser than the 4th digit, losses to 3; a typed
        # length as typed
        lines = [
            ("mil", {"er": "4.4", "h1": "10", "w": "18.123456", "f": "1", "tand": "0.02"}, None),
            ("mm", {"er": "9.8", "h1": "0.635", "z": "50", "f": "20", "tand": "0.0001"}, None),
            ("mil", {"er": "4.2", "h1": "4", "w": "5", "s": "6", "f": "1"}, None),
            ("inch", {"er": "4.4", "h1": "0.0625", "f": "1", "zeven": "60", "zodd": "40"}, None),
            (*COATED_TRAPEZOID, "field"),
        ]
        estimates = {"zo_ohm": "zo_uncert_pct", "zof_ohm": "zo_uncert_pct",
                     "zf_diff_ohm": "zo_odd_uncert_pct", "zof_odd_ohm": "zo_odd_uncert_pct",
                     "zf_common_ohm": "zo_even_uncert_pct", "zof_even_ohm": "zo_even_uncert_pct"}
        for unit, columns, solver in lines:
            with self.subTest(unit=unit, line=columns, solver=solver):
                PAGE.open(unit, columns, solver, seconds=120)
                cells = {k: v[0] for k, v in PAGE.cells().items()}
                shown = self.headline()
                self.assertIn("eff" if "s" not in columns and "zeven" not in columns else "zf_diff_ohm", shown)
                for column, text in shown.items():
                    number, _, unit_words = text.partition(" ")
                    if column.startswith("loss_"):
                        continue  # in the loss unit: the next test
                    typed = column.rsplit("_", 1)[0] in columns
                    if typed:
                        self.assertEqual(number, cells[column], column)
                        continue
                    digits = 4
                    estimate = cells.get(estimates.get(column, ""), "")
                    if estimate:
                        digits = min(4, max(2, 1 + math.floor(-math.log10(float(estimate) / 100))))
                    self.assertEqual(number, significant(float(cells[column]), digits), column)

    def test_the_loss_unit_converts_the_headline_and_the_plot(self):
        # (run's length unit, loss unit): the factor from dB per run unit
        # to dB per loss unit, the loss over one loss unit of line
        cases = [("mil", "in", 1000), ("mil", "cm", 1000 / 2.54), ("mil", "m", 1e6 / 25.4),
                 ("mm", "cm", 10), ("mm", "in", 25.4), ("inch", "m", 1 / 0.0254),
                 ("inch", "in", 1)]
        columns = {"er": "4.4", "h1": "10", "w": "18", "f": "2", "tand": "0.02"}
        lengths = {"mil": columns, "mm": {**columns, "h1": "0.254", "w": "0.4572"},
                   "inch": {**columns, "h1": "0.01", "w": "0.018"}}
        for unit, loss_unit, factor in cases:
            with self.subTest(unit=unit, loss_unit=loss_unit):
                PAGE.open(unit, lengths[unit])
                PAGE.wait_plotted()
                suffix = {"inch": "in"}.get(unit, unit)
                cell = PAGE.cells()[f"loss_total_db_per_{suffix}"][0]
                before = {k: v for k, v in PAGE.cells().items()}
                plotted = self.loss_values()
                PAGE.driver.find_element(By.CSS_SELECTOR, f"input[name=loss_unit][value={loss_unit}]").click()
                WebDriverWait(PAGE.driver, 10).until(
                    lambda d: LOSS_WORDS[loss_unit] in self.headline()[f"loss_total_db_per_{suffix}"])
                number = self.headline()[f"loss_total_db_per_{suffix}"].split(" ")[0]
                self.assertEqual(number, significant(float(cell) * factor, 3))
                self.assertIn(LOSS_WORDS[loss_unit], PAGE.driver.find_element(
                    By.CSS_SELECTOR, "#plot-frequency [data-family=loss]").find_element(
                    By.XPATH, "..").text)
                # the plot's points, converted from the run unit's dB/in
                # (the page's default) by the same factor over dB/in's
                ratio = factor / (METRES["in"] / METRES[suffix])
                for old, new in zip(plotted, self.loss_values()):
                    if old is not None:
                        self.assertAlmostEqual(new, old * ratio, delta=1e-12 * max(1, abs(new)))
                # the batch's cells and the length unit stay as they were
                self.assertEqual(PAGE.cells(), before)
                self.assertTrue(PAGE.driver.find_element(
                    By.CSS_SELECTOR, f"input[name=units][value={unit}]").is_selected())
                PAGE.driver.find_element(By.CSS_SELECTOR, "input[name=loss_unit][value=in]").click()

    def loss_values(self):
        return PAGE.driver.execute_script(
            "return document.querySelector('#plot-frequency [data-family=loss]').plot.data[1];")

    def plots(self):
        """Each plot's x data and range, its axes and its ticks in pixels."""
        return PAGE.driver.execute_script("""
            return [...document.querySelectorAll('[data-family]')].map(e => {
              const u = e.plot;
              const ticks = JSON.parse(e.dataset.xTicks);
              return {box: e.parentElement.parentElement.id, family: e.dataset.family,
                      title: e.parentElement.textContent, x: u.data[0], ys: u.data.slice(1),
                      min: u.scales.x.min, max: u.scales.x.max, axes: u.axes.length,
                      widthPx: u.bbox.width / devicePixelRatio,
                      legend: u.series.slice(1).map(s => s.label), ticks,
                      tickPx: ticks.map(t => u.valToPos(t, 'x'))};
            });""")

    def test_plots_span_their_data_with_readable_ticks_at_phone_width(self):
        at_width(400)
        for unit, columns, solver in [("mil", {"er": "4.4", "h1": "10", "w": "18", "f": "1"}, None),
                                      ("mil", {"er": "4.2", "h1": "4", "w": "5", "s": "6", "f": "1"}, None),
                                      (*COATED_TRAPEZOID, "field")]:
            with self.subTest(line=columns, solver=solver):
                PAGE.open(unit, columns, solver, seconds=120)
                PAGE.wait_plotted()
                cells = {k: v[0] for k, v in PAGE.cells().items()}
                plots = self.plots()
                self.assertEqual(sorted((p["box"], p["family"]) for p in plots),
                                 [("plot-frequency", "eff"), ("plot-frequency", "impedance"),
                                  ("plot-frequency", "loss"), ("plot-width", "eff"),
                                  ("plot-width", "impedance")])
                for plot in plots:
                    drawn = [x for i, x in enumerate(plot["x"])
                             if any(ys[i] is not None for ys in plot["ys"])]
                    self.assertEqual((plot["min"], plot["max"]), (min(drawn), max(drawn)), plot["family"])
                    self.assertEqual(plot["axes"], 2, "one x-axis and one y-axis")
                    self.assertGreater(plot["widthPx"], 0.6 * 400, plot["family"])
                    self.assertGreaterEqual(len(plot["ticks"]), 3, plot["ticks"])
                    self.assertTrue(all(plot["min"] <= t <= plot["max"] for t in plot["ticks"]))
                    gaps = [b - a for a, b in zip(plot["tickPx"], plot["tickPx"][1:])]
                    self.assertGreaterEqual(min(gaps), 40, plot["ticks"])
                # the frequencies run up to the first higher-order mode's cutoff
                cutoff = min(float(cells[c]) for c in ("te_cutoff_ghz", "tm_cutoff_ghz") if cells.get(c))
                top = [p for p in plots if p["box"] == "plot-frequency"][0]["max"]
                if "s" not in columns:  # a pair's cutoff is that of one strip as wide as the pair
                    self.assertAlmostEqual(top, cutoff, delta=1e-5 * cutoff)
                PAGE.screenshot(f"plots-400-{'field' if solver else 'pair' if 's' in columns else 'single'}")

    def test_the_field_solvers_flat_lines_are_called_quasi_static(self):
        for unit, columns, solver in [(*COATED_TRAPEZOID, "field"), (*COATED_TRAPEZOID, None)]:
            columns = dict(columns)
            if solver is None:  # the closed forms draw no trapezoid or mask
                for name in ("w_top", "mask_t", "mask_t_strip"):
                    del columns[name]
            with self.subTest(solver=solver):
                PAGE.open(unit, columns, solver, seconds=120)
                PAGE.wait_plotted()
                caption = PAGE.driver.find_element(By.ID, "plot-frequency-caption").text
                by_family = {p["family"]: p for p in self.plots() if p["box"] == "plot-frequency"}
                for family in ("impedance", "eff"):
                    values = [v for v in by_family[family]["ys"][0] if v is not None]
                    flat = max(values) == min(values)
                    self.assertEqual(flat, solver == "field", family)
                    self.assertEqual("quasi-static" in by_family[family]["title"], flat, family)
                    self.assertEqual(all("quasi-static" in s for s in by_family[family]["legend"]), flat)
                self.assertEqual("quasi-static" in caption, solver == "field")
                self.assertNotIn("quasi-static", by_family["loss"]["title"])

    def shapes(self):
        """The drawing's strips, mask coats and mask layer as lists of points."""
        return PAGE.driver.execute_script("""
            const points = e => [...e.points].map(p => [p.x, p.y]);
            const svg = document.querySelector('#drawing svg');
            const layer = svg.querySelector('.mask-layer');
            return {
              strips: [...svg.querySelectorAll('.strip')].map(points),
              coats: [...svg.querySelectorAll('.mask-coat')].map(points),
              layerTop: layer ? +layer.getAttribute('y') : null,
            };""")

    def test_the_drawn_mask_is_the_strips_outline_grown_along_its_normals(self):
        # the coat's faces lie `coat` from the strip's, measured square to
        # them: parallel sides at that distance, the top that much higher,
        # the feet on the substrate; the layer over the substrate at its
        # own thickness
        lines = [
            (*COATED_TRAPEZOID, 1.0, 0.5),
            ("mm", {"er": "4.2", "h1": "0.1", "t": "0.035", "w": "0.125", "w_top": "0.1", "s": "0.1",
                    "f": "5", "mask_t": "0.0125", "mask_t_strip": "0.025", "mask_er": "3.3"}, 0.025, 0.0125),
            ("mil", {"er": "4.2", "h1": "4", "t": "1.4", "w": "7", "f": "1", "mask_t_strip": "1"}, 1.0, 0),
        ]
        for unit, columns, coat, layer in lines:
            with self.subTest(unit=unit, line=columns):
                PAGE.open(unit, columns, "field", seconds=120)
                shapes = self.shapes()
                self.assertEqual(len(shapes["coats"]), len(shapes["strips"]))
                for strip, grown in zip(shapes["strips"], shapes["coats"]):
                    (bl, br, tr, tl), (gbl, gbr, gtr, gtl) = strip, grown
                    px_per_unit = (bl[1] - tl[1]) / float(columns["t"])
                    offset = coat * px_per_unit
                    self.assertAlmostEqual(gbl[1], bl[1], delta=1e-3)
                    self.assertAlmostEqual(gbr[1], br[1], delta=1e-3)
                    self.assertAlmostEqual(gtl[1], tl[1] - offset, delta=1e-3)
                    self.assertAlmostEqual(gtr[1], tr[1] - offset, delta=1e-3)
                    for (a, b), (c, d) in (((bl, tl), (gbl, gtl)), ((br, tr), (gbr, gtr))):
                        side = (b[0] - a[0], b[1] - a[1])
                        length = math.hypot(*side)
                        grown_side = (d[0] - c[0], d[1] - c[1])
                        cross = side[0] * grown_side[1] - side[1] * grown_side[0]
                        self.assertAlmostEqual(cross / (length * math.hypot(*grown_side)), 0, delta=1e-6)
                        # the distance of the coat's foot from the strip's side's line
                        distance = abs(side[0] * (c[1] - a[1]) - side[1] * (c[0] - a[0])) / length
                        self.assertAlmostEqual(distance, offset, delta=1e-3)
                    if "w_top" in columns:  # the sloped side is drawn sloped
                        self.assertGreater(abs(tl[0] - bl[0]), 1)
                if layer:
                    self.assertAlmostEqual(shapes["layerTop"], shapes["strips"][0][0][1] - layer * px_per_unit,
                                           delta=1e-3)
                else:
                    self.assertIsNone(shapes["layerTop"])

    def test_the_drawings_labels_are_readable_and_off_the_mask_at_phone_width(self):
        at_width(400)
        for unit, columns in (COATED_TRAPEZOID,
                              ("mil", {"er": "4.2", "h1": "4", "t": "1.4", "w": "5", "s": "6", "f": "1",
                                       "mask_t": "0.5", "mask_t_strip": "1"})):
            with self.subTest(line=columns):
                PAGE.open(unit, columns, "field", seconds=120)
                found = PAGE.driver.execute_script("""
                    const svg = document.querySelector('#drawing svg');
                    const perUnit = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
                    const box = e => { const r = e.getBoundingClientRect();
                                       return [r.left, r.top, r.right, r.bottom]; };
                    return {
                      labels: [...svg.querySelectorAll('[data-label]')].map(e => ({
                        name: e.dataset.label, box: box(e),
                        px: parseFloat(getComputedStyle(e).fontSize) * perUnit})),
                      covered: [...svg.querySelectorAll('.mask > *, .strip')].map(box),
                    };""")
                for label in found["labels"]:
                    self.assertGreaterEqual(label["px"], 11, label["name"])
                for label in (l for l in found["labels"] if l["name"] in ("w", "t", "s")):
                    left, top, right, bottom = label["box"]
                    for l2, t2, r2, b2 in found["covered"]:
                        overlap = min(right, r2) - max(left, l2) > 0 and min(bottom, b2) - max(top, t2) > 0
                        self.assertFalse(overlap, label["name"])
                PAGE.screenshot(f"drawing-400-{'pair' if 's' in columns else 'single'}")


class Speed(unittest.TestCase):
    """Page load (from the request to the first results) and a closed-form
    update (from the keystroke to the new results), in the browser."""

    def test_load_and_update_times(self):
        loads = []
        for _ in range(5):
            PAGE.open("mil", {"er": "4.4", "h1": "10", "w": "18", "f": "1", "tand": "0.02"})
            loads.append(PAGE.driver.execute_script("return window.veltramondTimings.loadMs"))
        PAGE.wait_plotted()
        PAGE.screenshot("single-strip")
        # closed-form rows run on the page's thread once its module has loaded
        WebDriverWait(PAGE.driver, 20, poll_frequency=0.02).until(
            lambda d: d.execute_script("return window.veltramondTimings.pageModuleMs !== null"))
        updates = []
        for width in ("17", "16", "15", "14", "13", "12", "11", "10", "9", "8") * 2:
            # one keystroke's input event on a page at rest (its plots
            # drawn): a closed-form update
            PAGE.wait_plotted()
            before = PAGE.computed()
            PAGE.driver.execute_script(
                "const w = document.getElementById('in-w'); w.value = arguments[0];"
                "w.dispatchEvent(new Event('input', {bubbles: true}));", width)
            PAGE.wait_computed(before)
            timing = PAGE.driver.execute_script("return window.veltramondTimings.updates.at(-1)")
            self.assertTrue(timing["onPage"])
            updates.append(timing)
        load = statistics.median(loads)
        update = statistics.median(u["ms"] for u in updates)
        print(f"\npage load to first results: median {load:.0f} ms of {[round(x) for x in loads]}")
        print(f"closed-form update, keystroke to results: median {update:.2f} ms of "
              f"{[round(u['ms'], 1) for u in updates]}")
        for part in ("computeMs", "roundTripMs", "renderMs", "withDrawingMs"):
            print(f"  {part}: median {statistics.median(u[part] for u in updates):.2f}")
        self.assertLess(load, ARGS.load_limit_ms)
        self.assertLess(update, ARGS.update_limit_ms)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, help="the built page (build/web)")
    parser.add_argument("--batch", required=True, help="the native veltramond-batch")
    parser.add_argument("--screenshots", required=True, help="folder for the screenshots")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--chromedriver", default="/usr/bin/chromedriver")
    parser.add_argument("--load-limit-ms", type=float, default=1000)
    parser.add_argument("--update-limit-ms", type=float, default=5)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
