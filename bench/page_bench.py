#!/usr/bin/env python3
"""The page's figures in headless Chromium: its size, plain and gzipped; the
time from navigation until it takes the first click; and a whole order-50
system pasted at the first prompt, from the paste to the last of its 5,203
lines, against handing the same lines to the empty pane of the same page,
alternately in one page session (as bench_window does for the window), the
first round apart; in the desktop form, then in the form reflowed for a
window narrower than it (a phone's width). Then the same paste with
"Comparar com a aritmética exata" on: from the run's last line to the
section's, and how much of that the page's turns between the slices took.

    page_bench.py build/bench-wasm/web/gauss.html
"""
import gzip
import os
import pathlib
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROUNDS = 9


def Order50Text():
    """bench_window's system, a value a line."""
    values = ["50"]
    values += ["200" if i == j else "%.15g" % (1 / (i + j)) for i in range(1, 51) for j in range(1, 51)]
    values += [str(i) for i in range(1, 51)]
    return "\n".join(values) + "\n"


# In the page: clear the pane, open the first prompt, paste, and time until the
# pane holds the run's last line (appendLines forces the layout when it scrolls
# the last line into view); then the same lines into the emptied pane.
PASTE_AGAINST_APPEND = """
const [text, done] = arguments;
const memo = document.getElementById('Memo1'), edit = document.getElementById('Edit');
const page = Module.page, append = page.appendLines;
let finished = 0;
page.appendLines = (lines) => { append(lines); finished = performance.now(); };
memo.value = '';
document.getElementById('Button2').click();
const data = new DataTransfer();
data.setData('text/plain', text);
const start = performance.now();
edit.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
const wait = () => {
  if (document.getElementById('InputQuery').open || memo.value.split('\\n').length < 5203) {
    setTimeout(wait, 0);
    return;
  }
  page.appendLines = append;
  const pasted = finished - start, lines = memo.value;
  memo.value = '';
  const before = performance.now();
  append(lines);
  const appended = performance.now() - before;
  done([pasted, appended, lines.split('\\n').length]);
};
wait();
"""


def Pastes(driver):
    text = Order50Text()
    ratios, pastes, appends = [], [], []
    for round in range(2 * ROUNDS + 1):
        pasted, appended, lines = driver.execute_async_script(PASTE_AGAINST_APPEND, text)
        assert lines == 5203, lines
        if round == 0:
            # The browser compiles the module's hot code anew on its first use.
            print(f"first paste after the load: {pasted:.1f} ms, its lines alone {appended:.1f} ms")
            continue
        pastes.append(pasted)
        appends.append(appended)
        ratios.append(pasted / appended)
    print(f"paste order 50 to its 5,203rd line: median {statistics.median(pastes):.1f} ms "
          f"({min(pastes):.1f}-{max(pastes):.1f})")
    print(f"the same lines into the empty pane: median {statistics.median(appends):.1f} ms "
          f"({min(appends):.1f}-{max(appends):.1f})")
    print(f"ratio: median {statistics.median(ratios):.2f} ({min(ratios):.2f}-{max(ratios):.2f})")


# The same paste with the comparison on: when the run's lines and the
# section's reach the pane, and the time spent in the page's turns.
PASTE_WITH_SECTION = """
const [text, done] = arguments;
const memo = document.getElementById('Memo1'), edit = document.getElementById('Edit');
const page = Module.page, append = page.appendLines, turn = page.giveThePageItsTurn;
const appended = [];
let inTurns = 0, turns = 0;
page.appendLines = (lines) => {
  const start = performance.now();
  append(lines);
  appended.push([start, performance.now()]);
};
page.giveThePageItsTurn = () => {
  const start = performance.now();
  ++turns;
  return turn().then((wanted) => { inTurns += performance.now() - start; return wanted; });
};
memo.value = '';
document.getElementById('Button2').click();
const data = new DataTransfer();
data.setData('text/plain', text);
edit.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
const wait = () => {
  if (memo.value.split('\\n').length < 5203 + 103 || memo.hasAttribute('aria-busy')) {
    setTimeout(wait, 0);
    return;
  }
  page.appendLines = append;
  page.giveThePageItsTurn = turn;
  const [run, section] = appended.slice(-2);
  done([section[1] - run[1], section[1] - section[0], inTurns, turns, memo.value.split('\\n').length]);
};
wait();
"""


def Sections(driver):
    driver.execute_script("const memo = document.getElementById('Memo1');"
                          "memo.dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, clientX: 10, clientY: 10}));"
                          "document.getElementById('PaneMenuExact').click()")
    text = Order50Text()
    rounds = []
    for round in range(ROUNDS + 1):
        section, appending, in_turns, turns, lines = driver.execute_async_script(PASTE_WITH_SECTION, text)
        assert lines == 5203 + 103, lines
        if round == 0:
            print(f"first section after the load: {section:.1f} ms")
            continue
        rounds.append((section, appending, in_turns, turns, section - appending - in_turns))
    median = lambda k: statistics.median(r[k] for r in rounds)
    print(f"the exact section, from the run's last line to its own: median {median(0):.1f} ms "
          f"({min(r[0] for r in rounds):.1f}-{max(r[0] for r in rounds):.1f}); of it, appending its lines "
          f"{median(1):.1f} ms, the page's {median(3):.0f} turn(s) {median(2):.1f} ms, working it out "
          f"{median(4):.1f} ms ({min(r[4] for r in rounds):.1f}-{max(r[4] for r in rounds):.1f})")


def main(page_path):
    page = pathlib.Path(page_path).resolve()
    data = page.read_bytes()
    print(f"page: {len(data):,} bytes, {len(gzip.compress(data, 9)):,} gzipped (gzip -9)")

    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--disable-gpu", "--window-size=1000,700"]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(60)
    try:
        ready = []
        for _ in range(ROUNDS + 1):
            driver.get(page.as_uri())
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return 'ready' in document.documentElement.dataset"))
            ready.append(driver.execute_script("return performance.getEntriesByName('gauss-ready')[0].startTime"))
        ready = ready[1:]  # the first warms the browser's caches
        print(f"ready for the first click: median {statistics.median(ready):.1f} ms, "
              f"slowest {max(ready):.1f} ms after navigation ({ROUNDS} loads)")

        for layout, width in (("the desktop form", 1000), ("the form reflowed, 412 px wide", 412)):
            # An empty pane leaves without the question a full one asks.
            driver.execute_script("document.getElementById('Memo1').value = ''")
            driver.set_window_size(width, 700)
            driver.get(page.as_uri())
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return 'ready' in document.documentElement.dataset"))
            print(f"-- {layout}")
            Pastes(driver)
        print("-- the exact comparison, in the desktop form")
        driver.execute_script("document.getElementById('Memo1').value = ''")
        driver.set_window_size(1000, 700)
        driver.get(page.as_uri())
        WebDriverWait(driver, 10).until(
            lambda d: d.execute_script("return 'ready' in document.documentElement.dataset"))
        Sections(driver)
    finally:
        driver.quit()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
