#!/usr/bin/env python3
"""The score server's pages in a real browser.

Starts qarvel-score-server on 127.0.0.1 with a fresh database, sends it
honest scores with qarvel_seed_scores (players with markup and with letters
beyond ASCII in their names), then loads every page in headless Chromium:
the start page, and every game's score page and daily challenge page. Each
page must load without a console error, declare UTF-8, fit a phone's width,
show every name as the text the player typed, and hold the scores sent in
rank order. Screenshots at 390 x 844 and 1280 x 800 go to the folder given
(or $QARVEL_SCREENSHOT_DIR).

The browser reaches nothing but loopback: every host name resolves to
nothing except 127.0.0.1, everything else would go through a proxy where
nothing listens, and Chromium's own background services are off.

Exits 77 (skipped) when Chromium, its driver or Selenium is missing.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError:
    webdriver = None

SKIP = 77
PHONE = (390, 844)
DESKTOP = (1280, 800)


def find_browser():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Server:
    """qarvel-score-server on 127.0.0.1 at a free port, with its own database."""

    def __init__(self, binary, folder):
        self.log = os.path.join(folder, "requests.log")
        self.process = subprocess.Popen(
            [binary, "--db", os.path.join(folder, "scores.db"), "--port", "0",
             "--rate", "0", "--log", self.log],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        found = re.match(r"qarvel-score-server: listening on (http://127\.0\.0\.1:(\d+))/", line)
        if not found:
            self.stop()
            raise RuntimeError("the server did not start: " + line)
        self.base = found.group(1)
        self.port = int(found.group(2))

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def start_browser(browser, folder):
    options = webdriver.ChromeOptions()
    options.binary_location = browser
    for argument in (
            "--headless=new",
            "--no-sandbox",  # the tests may run as root, in a container
            "--disable-gpu",
            "--disable-dev-shm-usage",
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-extensions",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-default-apps",
            "--disable-client-side-phishing-detection",
            "--metrics-recording-only",
            "--dns-prefetch-disable",
            "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
            # Anything but loopback (which a proxy never sees) would go to a
            # port where nothing listens, addresses written as numbers too.
            "--proxy-server=http://127.0.0.1:9",
            "--user-data-dir=" + os.path.join(folder, "profile"),
            "--window-size=%d,%d" % DESKTOP,
            "--lang=en-US"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    service = Service(executable_path=driver_path, log_output=os.path.join(folder, "driver.log"))
    return webdriver.Chrome(service=service, options=options)


class ScorePagesInBrowser(unittest.TestCase):
    server_binary = None
    seeder = None
    screenshots = None

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="qarvel-browser-")
        cls.server = Server(cls.server_binary, cls.folder)
        seeded = subprocess.run([cls.seeder, str(cls.server.port)], check=True,
                                capture_output=True, text=True)
        cls.sent = [json.loads(line) for line in seeded.stdout.splitlines()]
        cls.driver = start_browser(find_browser(), cls.folder)
        os.makedirs(cls.screenshots, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def viewport(self, size, mobile):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": size[0], "height": size[1], "deviceScaleFactor": 2 if mobile else 1,
            "mobile": mobile})

    def load(self, path):
        """Loads the page; fails on any console message of level error."""
        self.driver.get_log("browser")  # what earlier pages left
        self.driver.get(self.server.base + path)
        self.assertEqual(self.driver.execute_script("return document.readyState"), "complete")
        self.assertEqual(self.driver.execute_script("return document.characterSet"), "UTF-8",
                         path)
        errors = [entry for entry in self.driver.get_log("browser")
                  if entry["level"] in ("SEVERE", "ERROR")]
        self.assertEqual(errors, [], path)
        # Nothing the players typed became markup or script.
        self.assertEqual(self.driver.find_elements(By.TAG_NAME, "script"), [], path)
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "td b, td i"), [], path)

    # The contrast of every kind of text with what lies behind it, as WCAG
    # reckons it (at least 4.5 for body text).
    CONTRAST = """
        const rgb = (text) => text.match(/[\\d.]+/g).map(Number);
        const luminance = ([r, g, b]) => {
            const linear = (c) => { c /= 255;
                return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
        };
        const behind = (element) => {
            for (let at = element; at; at = at.parentElement) {
                const colour = rgb(getComputedStyle(at).backgroundColor);
                if (colour.length < 4 || colour[3] > 0) return colour;
            }
            return [255, 255, 255];
        };
        const worst = [];
        for (const element of document.querySelectorAll(arguments[0])) {
            if (!element.textContent.trim() || !element.getClientRects().length) continue;
            const a = luminance(rgb(getComputedStyle(element).color));
            const b = luminance(behind(element));
            const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
            if (ratio < 4.5) worst.push(element.tagName + "." + element.className + " " +
                                        ratio.toFixed(2) + ": " + element.textContent.trim());
        }
        return worst.slice(0, 5);
    """

    def readable(self, path):
        """Every kind of text stands out from what lies behind it."""
        low = self.driver.execute_script(
            self.CONTRAST, "h1, h2, p, li, a, th, td, .rank, footer, nav a")
        self.assertEqual(low, [], path)

    def fits_width(self, path):
        """The page needs no sideways scrolling at the current width."""
        overflow = self.driver.execute_script(
            "return document.documentElement.scrollWidth - window.innerWidth")
        self.assertLessEqual(overflow, 0, path)

    def table_rows(self, heading):
        """The rows (name, location, score) of the table under the heading."""
        sections = [section for section in self.driver.find_elements(By.TAG_NAME, "section")
                    if section.find_element(By.TAG_NAME, "h2").text == heading]
        self.assertEqual(len(sections), 1, heading)
        rows = []
        for row in sections[0].find_elements(By.CSS_SELECTOR, "tbody tr"):
            cells = row.find_elements(By.TAG_NAME, "td")
            # textContent: what the cell holds, also where a narrow screen
            # hides its column.
            texts = [cell.get_attribute("textContent") for cell in cells]
            self.assertEqual(texts[0], str(len(rows) + 1))
            rows.append((texts[1], texts[2], int(texts[3])))
        return rows

    @staticmethod
    def ranked(scores):
        """Best first; equal scores in the order they came."""
        return [(s["name"], s["location"], s["score"])
                for s in sorted(scores, key=lambda s: -s["score"])]

    def shoot(self, path, name):
        for size, mobile, label in ((PHONE, True, "phone"), (DESKTOP, False, "desktop")):
            self.viewport(size, mobile)
            self.load(path)
            self.fits_width(path)
            self.readable(path)
            self.driver.save_screenshot(
                os.path.join(self.screenshots, "%s-%s-%dx%d.png" % (name, label, *size)))
        self.viewport(DESKTOP, False)

    def test_pages_in_dark_mode(self):
        """The scores and the daily table with the system's dark colours."""
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        try:
            for path, name in (("/", "start-dark"),
                               ("/topscores/scores/qarvel/golf.html", "golf-scores-dark")):
                with self.subTest(page=name):
                    self.shoot(path, name)
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def games(self):
        """Every game on the start page: its name, key and count of scores."""
        self.load("/")
        found = []
        for row in self.driver.find_elements(By.CSS_SELECTOR, "table.games tbody tr"):
            link = row.find_element(By.TAG_NAME, "a")
            key = re.search(r"/topscores/scores/qarvel/([a-z0-9]+)\.html$",
                            link.get_attribute("href")).group(1)
            count = row.find_elements(By.TAG_NAME, "td")[1].get_attribute("textContent")
            found.append((link.get_attribute("textContent"), key, int(count)))
        return found

    def test_start_page_counts_every_games_scores(self):
        games = self.games()
        self.assertEqual(len(games), 75)
        counts = {name: count for name, _, count in games}
        for game in {s["game"] for s in self.sent}:
            self.assertEqual(counts[game], sum(1 for s in self.sent if s["game"] == game), game)
        self.assertEqual(sum(counts.values()), len(self.sent))

    def test_score_pages_rank_every_score_and_show_names_as_text(self):
        for name, key, count in self.games():
            with self.subTest(game=name):
                self.load("/topscores/scores/qarvel/%s.html" % key)
                self.assertEqual(self.driver.find_element(By.TAG_NAME, "h1").text,
                                 name + " High Scores")
                sent = [s for s in self.sent if s["game"] == name]
                if not sent:
                    self.assertEqual(count, 0)
                    self.assertEqual(len(self.driver.find_elements(By.CLASS_NAME, "empty")), 2)
                    continue
                self.assertEqual(self.table_rows("Best scores"), self.ranked(sent))
                self.assertEqual(self.table_rows("Recent scores"), self.ranked(sent))

    def test_daily_pages_rank_the_days_scores(self):
        for name, key, _ in self.games():
            with self.subTest(game=name):
                sent = [s for s in self.sent if s["game"] == name and s["daily"]]
                self.load("/topscores/daily/%s.html" % key)
                self.assertTrue(self.driver.find_element(By.TAG_NAME, "h1").text.startswith(
                    name + " Daily Challenge"))
                if not sent:
                    self.assertEqual(len(self.driver.find_elements(By.CLASS_NAME, "empty")), 1)
                    continue
                # The day the scores were played on, should the test cross
                # midnight (UTC).
                self.load("/topscores/daily/%s/%s.html" % (key, sent[0]["daily"]))
                self.assertEqual(self.table_rows("Scores of the day"), self.ranked(sent))

    def test_names_keep_their_letters(self):
        self.load("/topscores/scores/qarvel/golf.html")
        text = self.driver.find_element(By.TAG_NAME, "body").text
        for name in ("<b>Bold</b> & <script>alert(1)</script>", "Zoë Ångström", "李小龍",
                     "Ольга \"Оля\" O'Neil", "<i>Nowhere</i>", "Malmö", "香港"):
            self.assertIn(name, text)

    def test_pages_read_well_on_a_phone_and_a_desktop(self):
        golf_day = next(s["daily"] for s in self.sent if s["daily"])
        for path, name in (("/", "start"),
                           ("/topscores/scores/qarvel/golf.html", "golf-scores"),
                           ("/topscores/scores/qarvel/spider.html", "spider-scores-empty"),
                           ("/topscores/daily/golf/%s.html" % golf_day, "golf-daily"),
                           ("/app/index.html", "site-index"),
                           ("/no-such-page.html", "not-found")):
            with self.subTest(page=name):
                if name == "not-found":
                    # The 404 is the one console error a browser reports of it.
                    self.driver.get(self.server.base + path)
                    self.driver.get_log("browser")
                    self.viewport(PHONE, True)
                    self.driver.get(self.server.base + path)
                    self.fits_width(path)
                    self.driver.save_screenshot(os.path.join(
                        self.screenshots, "%s-phone-%dx%d.png" % (name, *PHONE)))
                    self.viewport(DESKTOP, False)
                    continue
                self.shoot(path, name)

    def test_the_log_has_a_line_per_request(self):
        with open(self.server.log, encoding="utf-8") as log:
            lines = log.read().splitlines()
        submits = [line for line in lines if " POST /topscores/qarvel/submit.php 200 " in line]
        self.assertEqual(len(submits), len(self.sent))
        for line in lines:
            self.assertRegex(line, r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z 127\.0\.0\.1 "
                                   r"(GET|POST|HEAD) \S+ \d{3} \d+\.\d{3}ms$")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--seeder", required=True)
    parser.add_argument("--screenshots", required=True)
    arguments, rest = parser.parse_known_args()
    missing = []
    if webdriver is None:
        missing.append("python3-selenium")
    if find_browser() is None:
        missing.append("chromium")
    if shutil.which("chromedriver") is None and not os.path.exists("/usr/bin/chromedriver"):
        missing.append("chromium-driver")
    if missing:
        print("skipped: missing " + ", ".join(missing) + " (scripts/install-deps installs them)")
        return SKIP
    ScorePagesInBrowser.server_binary = arguments.server
    ScorePagesInBrowser.seeder = arguments.seeder
    ScorePagesInBrowser.screenshots = os.environ.get("QARVEL_SCREENSHOT_DIR") or \
        arguments.screenshots
    program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
