#!/usr/bin/env python3
"""The page (gauss.html) in headless Chromium from a file:// address, driven as
a user drives it: keys into the prompt, clicks, a real clipboard. Every pane is
compared, line for line, with what gauss-console prints for the same answers.
No request may leave the page during the whole session.

    page_test.py --page build/wasm/web/gauss.html --console build/wasm-reference/gauss-console
    page_test.py --page build/wasm/web/gauss.html --console 'node|build/wasm/gauss-console.js'

Runs as root too (Chromium without its sandbox then). Needs Debian's chromium,
chromium-driver and python3-selenium.
"""
import argparse
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGE_URL = None
CONSOLE = None

ORDER_2 = ["2", "1", "2", "3", "4", "5", "6"]
ORDER_3 = ["3", "2", "1", "-1", "-3", "-1", "2", "-2", "1", "2", "8", "-11", "-3"]
# The exact comparison's two examples: a solution with the error of each x,
# and a verdict that rounding changed.
EXACT_SOLUTION = ["2", "2", "1", "1", "3", "0.3", "0.1"]
EXACT_VERDICT = ["3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "6", "15", "24"]
# The course's exercise, under the separator ",": solved in four-digit rounding
# arithmetic it gives x = (12,50; 0,9994) without pivoting and (10,00; 1,000)
# with partial pivoting.
EXERCISE = ["2", "0,004", "15,73", "0,423", "-24,72", "15,77", "-20,49"]
# x = [0, 1]; then a system whose zero diagonal rows read the x[2] it left.
KEEPS_X = ["2", "1", "0", "0", "1", "0", "1"]
READS_X = ["2", "0", "1", "0", "0", "1", "0"]


def Console(answers, sep=".", options=()):
    """gauss-console's transcript lines and error report for the answers."""
    run = subprocess.run(CONSOLE + list(options) + ["--decimal-separator", sep], input="".join(a + "\n" for a in answers),
                         capture_output=True, text=True, encoding="utf-8", check=False)
    lines = run.stdout.split("\n")
    assert lines[-1] == "", "the transcript ends with a line end"
    # Under node the console may take any stream for a terminal, and prompt on
    # standard error: the report is what follows the prompts and their line end.
    report = re.sub(r"(Ordem|a\[\d+,\d+\]|b\[\d+\]): ", "", run.stderr).strip("\n")
    return lines[:-1], report


def ConsoleBytes(answers, sep="."):
    """gauss-console's standard output for the answers, as bytes."""
    return subprocess.run(CONSOLE + ["--decimal-separator", sep], input="".join(a + "\n" for a in answers).encode(),
                          capture_output=True, check=False).stdout


def Labels(n):
    return ["Ordem"] + [f"a[{i},{j}]" for i in range(1, n + 1) for j in range(1, n + 1)] + \
           [f"b[{i}]" for i in range(1, n + 1)]


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        options = Options()
        options.binary_location = "/usr/bin/chromium"
        for argument in ["--headless=new", "--disable-gpu", "--window-size=1000,700", "--no-first-run"]:
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        # Files the tests open, and the downloads the page gives.
        cls.files = tempfile.mkdtemp(prefix="gauss-page-files-")
        cls.downloads = tempfile.mkdtemp(prefix="gauss-page-downloads-")
        options.add_experimental_option("prefs", {"download.default_directory": cls.downloads,
                                                  "download.prompt_for_download": False})
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": cls.downloads})
        cls.wait = WebDriverWait(cls.driver, 10)

    @classmethod
    def tearDownClass(cls):
        # Every request of the whole session: the page itself and nothing else.
        messages = [json.loads(entry["message"])["message"] for entry in cls.driver.get_log("performance")]
        cls.driver.quit()
        shutil.rmtree(cls.files, ignore_errors=True)
        shutil.rmtree(cls.downloads, ignore_errors=True)
        sent = {m["params"]["request"]["url"] for m in messages if m["method"] == "Network.requestWillBeSent"}
        if PAGE_URL not in sent:
            raise AssertionError("the performance log shows not even the page's own request")
        if sent != {PAGE_URL}:
            raise AssertionError(f"requests left the page: {sorted(sent - {PAGE_URL})}")

    def setUp(self):
        self.Open("en-US")

    def tearDown(self):
        # The content security policy blocked nothing, and the page logged no error.
        errors = [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])

    # --- driving the page -------------------------------------------------

    def Open(self, locale):
        # A pane with text asks before the page goes, and Chromium reports a
        # question held back for a page that no user has touched (a file
        # chosen by the test only).
        if self.driver.current_url == PAGE_URL:
            self.Script("document.getElementById('Memo1').value = ''")
        # The browser's language: its interface's and the one the user prefers.
        self.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": locale})
        self.driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                                    {"userAgent": self.driver.execute_script("return navigator.userAgent"),
                                     "acceptLanguage": locale})
        self.driver.get(PAGE_URL)
        self.wait.until(lambda d: d.execute_script("return 'ready' in document.documentElement.dataset"))

    def Script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def Pane(self):
        return self.Script("return document.getElementById('Memo1').value").split("\n")

    def PromptLabel(self):
        """The open prompt's label, or None."""
        return self.Script("const q = document.getElementById('InputQuery');"
                           "return q.open ? document.getElementById('Prompt').textContent : null")

    def WaitForPrompt(self, label):
        self.wait.until(lambda d: self.PromptLabel() == label)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "Edit")

    def Message(self):
        """(title, text) of the open message dialog, or None."""
        return self.Script("const m = document.getElementById('Message');"
                           "return m.open ? [document.getElementById('MessageTitle').textContent,"
                           " document.getElementById('MessageText').textContent] : null")

    def WaitForMessage(self):
        self.wait.until(lambda d: self.Message() is not None)
        return self.Message()

    def CloseMessage(self):
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "MessageOk")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait.until(lambda d: self.Message() is None)

    def Execute(self):
        self.driver.find_element(By.ID, "Button2").click()

    def Type(self, answers, labels):
        for answer, label in zip(answers, labels):
            self.WaitForPrompt(label)
            self.driver.switch_to.active_element.send_keys(answer + Keys.ENTER)

    def Run(self, answers):
        """A whole typed run; waits for its end."""
        self.Execute()
        self.Type(answers, Labels(int(answers[0])))
        self.wait.until(lambda d: self.PromptLabel() is None)

    def Copy(self, text):
        """Puts text on the clipboard as a user does: selected, then Ctrl+C."""
        self.Script("const t = document.createElement('textarea'); t.id = 'Clipboard'; t.value = arguments[0];"
                    "document.body.append(t); t.focus(); t.select();", text)
        self.driver.switch_to.active_element.send_keys(Keys.CONTROL, "c")
        self.Script("document.getElementById('Clipboard').remove()")

    def Paste(self):
        self.driver.switch_to.active_element.send_keys(Keys.CONTROL, "v")

    def assertLines(self, actual, expected):
        for number, (a, e) in enumerate(zip(actual, expected), 1):
            self.assertEqual(a, e, f"line {number}: page {a!r}, console {e!r}")
        self.assertEqual(len(actual), len(expected), f"page {actual!r}\nconsole {expected!r}")

    # --- the tests --------------------------------------------------------

    def test_typed_runs_print_what_the_console_prints(self):
        for answers in (ORDER_2, ORDER_3):
            with self.subTest(order=answers[0]):
                self.Open("en-US")
                self.Run(answers)
                self.assertLines(self.Pane(), Console(answers)[0])
                self.assertIsNone(self.Message())

    def test_esc_at_a_prompt_reports_and_keeps_the_lines(self):
        self.Execute()
        self.Type(ORDER_2[:3], Labels(2))
        self.WaitForPrompt("a[2,1]")
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        lines, report = Console(ORDER_2[:3])
        self.assertEqual(self.WaitForMessage(), ["gauss", report])
        self.assertEqual(report, "'' is not a valid floating point value.")
        self.assertIsNone(self.PromptLabel())
        self.assertLines(self.Pane(), lines)  # already there behind the report
        self.CloseMessage()

    def test_cancel_at_the_first_prompt_appends_nothing(self):
        self.Execute()
        self.WaitForPrompt("Ordem")
        self.driver.find_element(By.ID, "InputQueryCancel").click()
        lines, report = Console([""])
        self.assertEqual(self.WaitForMessage(), ["gauss", report])
        self.assertEqual(report, "'''' is not a valid integer value.")
        self.CloseMessage()
        self.assertEqual(lines, [])
        self.assertEqual(self.Pane(), [""])

    def test_a_rejected_value_reports_and_keeps_the_lines(self):
        answers = ["2", "1", "abc"]
        self.Execute()
        self.Type(answers, Labels(2))
        lines, report = Console(answers)
        self.assertEqual(self.WaitForMessage(), ["gauss", report])
        self.assertEqual(report, "'abc' is not a valid floating point value.")
        self.assertLines(self.Pane(), lines)  # already there behind the report
        self.CloseMessage()
        # The page takes the next run as before.
        self.Run(ORDER_2)
        self.assertLines(self.Pane(), lines + Console(ORDER_2)[0])

    def test_a_second_run_reads_the_x_the_first_left(self):
        self.Run(KEEPS_X)
        self.Run(READS_X)
        both = Console(KEEPS_X + READS_X)[0]
        self.assertLines(self.Pane(), both)
        self.assertEqual(both[-1], "Sistema compativel e indeterminado. ")
        self.assertEqual(Console(READS_X)[0][-1], "Sistema incompativel.")  # without the first run

    def test_limpar_empties_the_pane_and_keeps_the_state(self):
        self.Run(KEEPS_X)
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(self.Pane(), [""])
        self.Run(READS_X)
        first = Console(KEEPS_X)[0]
        self.assertLines(self.Pane(), Console(KEEPS_X + READS_X)[0][len(first):])

    def test_text_typed_into_the_pane_stays_above_the_run(self):
        self.driver.find_element(By.ID, "Memo1").send_keys("nota")
        self.Run(ORDER_2)
        self.assertLines(self.Pane(), ["nota"] + Console(ORDER_2)[0])

    def test_a_pasted_system_answers_the_prompts_after_it(self):
        self.Copy("2\n1\t2\n3\t4\n5\n6\n")
        self.Execute()
        self.WaitForPrompt("Ordem")
        self.Paste()
        self.wait.until(lambda d: self.Pane() != [""])
        self.assertIsNone(self.PromptLabel())
        self.assertIsNone(self.Message())
        self.assertLines(self.Pane(), Console(ORDER_2)[0])

    def test_a_pasted_augmented_block_at_the_first_entry(self):
        self.Copy("1 2 5\r\n3 4 6\r\n")
        self.Execute()
        self.Type(["2"], ["Ordem"])
        self.WaitForPrompt("a[1,1]")
        self.Paste()
        self.wait.until(lambda d: self.PromptLabel() is None)
        self.assertLines(self.Pane(), Console(ORDER_2)[0])

    def test_a_value_left_over_is_noticed(self):
        self.Copy("2\n1\t2\n3\t4\n5\n6\n7")
        self.Execute()
        self.WaitForPrompt("Ordem")
        self.Paste()
        self.assertEqual(self.WaitForMessage(), ["gauss", "1 valor colado n\u00e3o foi usado."])
        self.assertEqual(self.Script("return document.getElementById('Message').className"), "information")
        self.assertLines(self.Pane(), Console(ORDER_2)[0])  # already there behind the notice
        self.CloseMessage()

    def test_a_pasted_value_rejected_reports_after_the_lines_before_it(self):
        # No prompt is shown between the pasted answers, so their lines are
        # still held back when the error leaves the run.
        self.Copy("2\n1\t2\n3\tabc\n5\n6\n")
        self.Execute()
        self.WaitForPrompt("Ordem")
        self.Paste()
        lines, report = Console(["2", "1", "2", "3", "abc"])
        self.assertEqual(self.WaitForMessage(), ["gauss", report])
        self.assertEqual(report, "'abc' is not a valid floating point value.")
        self.assertLines(self.Pane(), lines)
        self.CloseMessage()

    def test_a_paste_of_one_value_goes_into_the_box(self):
        self.Copy("12")
        self.Execute()
        self.WaitForPrompt("Ordem")
        self.driver.switch_to.active_element.send_keys("3")
        self.Paste()
        self.assertEqual(self.Script("return document.getElementById('Edit').value"), "312")
        self.assertEqual(self.PromptLabel(), "Ordem")

    def test_the_separator_of_the_browser_locale(self):
        for locale, sep, accepted, rejected in (("pt-BR", ",", "1,5", "1.5"), ("en-US", ".", "1.5", "1,5")):
            with self.subTest(locale=locale):
                self.Open(locale)
                answers = ["1", accepted, "-0" + sep + "25"]
                self.Run(answers)
                self.assertLines(self.Pane(), Console(answers, sep)[0])
                self.assertEqual(self.Pane()[1], "a[1,1]= 1" + sep + "5")
                self.Execute()
                self.Type(["1", rejected], Labels(1))
                self.assertEqual(self.WaitForMessage()[1], f"'{rejected}' is not a valid floating point value.")
                self.CloseMessage()

    def test_the_keypads_decimal_key_types_the_separator(self):
        for locale, sep in (("pt-BR", ","), ("en-US", ".")):
            with self.subTest(locale=locale):
                self.Open(locale)
                self.Execute()
                self.Type(["1"], ["Ordem"])
                self.WaitForPrompt("a[1,1]")
                self.driver.switch_to.active_element.send_keys("1" + Keys.DECIMAL + "5")
                self.assertEqual(self.Script("return document.getElementById('Edit').value"), "1" + sep + "5")

    def test_keyboard_tab_enter_and_space(self):
        self.driver.find_element(By.ID, "Memo1").click()
        focused = lambda: self.driver.switch_to.active_element.get_attribute("id")
        self.assertEqual(focused(), "Memo1")
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(focused(), "Button1")
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(focused(), "Button2")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.Type(ORDER_2, Labels(2))
        self.wait.until(lambda d: self.PromptLabel() is None)
        self.assertLines(self.Pane(), Console(ORDER_2)[0])
        self.assertEqual(focused(), "Button2")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(focused(), "Button1")
        self.driver.switch_to.active_element.send_keys(Keys.SPACE)
        self.assertEqual(self.Pane(), [""])

    def test_the_page_is_inert_while_a_prompt_waits(self):
        self.Execute()
        self.WaitForPrompt("Ordem")
        self.driver.switch_to.active_element.send_keys("2" + Keys.ENTER)
        self.WaitForPrompt("a[1,1]")
        # A click on "Limpar" does not reach it; a click on "Executar" that does
        # (from a script) starts no second run.
        button = self.driver.find_element(By.ID, "Button1")
        try:
            ActionChains(self.driver).move_to_element(button).click().perform()
        except WebDriverException:
            pass
        self.Script("document.getElementById('Button2').click()")
        self.assertEqual(self.Pane(), ["A ordem da matriz A: \u00e9 2"])
        self.Type(ORDER_2[1:], Labels(2)[1:])
        self.wait.until(lambda d: self.PromptLabel() is None)
        self.assertLines(self.Pane(), Console(ORDER_2)[0])

    def test_names_title_and_form(self):
        self.assertEqual(self.driver.title, "M\u00e9todo de Gauss com Pivoteamneto")
        self.assertEqual(self.driver.find_element(By.ID, "Caption").text, "M\u00e9todo de Gauss com Pivoteamneto")
        self.assertEqual(self.driver.find_element(By.ID, "Memo1").accessible_name, "Transcri\u00e7\u00e3o")
        boxes = {name: self.Script(f"const r = document.getElementById('{name}').getBoundingClientRect();"
                                   "const f = document.getElementById('Form1').getBoundingClientRect();"
                                   "return [r.left - f.left, r.top - f.top, r.width, r.height]")
                 for name in ("Memo1", "Button1", "Button2", "Form1")}
        self.assertEqual(boxes, {"Memo1": [0, 0, 537, 497], "Button1": [600, 16, 185, 57],
                                 "Button2": [600, 104, 185, 57], "Form1": [0, 0, 824, 501]})
        self.Execute()
        self.Type(["1"], ["Ordem"])
        self.WaitForPrompt("a[1,1]")
        edit = self.driver.switch_to.active_element
        self.assertEqual(edit.accessible_name, "a[1,1]")
        self.assertEqual(edit.get_attribute("maxlength"), "255")
        self.assertEqual(self.Script("return document.getElementById('InputQueryCaption').textContent"), "a[i,j]")
        edit.send_keys(Keys.ESCAPE)
        self.WaitForMessage()
        self.CloseMessage()

    def test_a_narrow_window_reflows_the_form(self):
        self.driver.set_window_size(412, 800)
        try:
            self.wait.until(lambda d: self.Script("return document.documentElement.clientWidth") < 824)
            width = self.Script("return document.documentElement.clientWidth")
            self.wait.until(lambda d: abs(self.Script(
                "return document.getElementById('Memo1').getBoundingClientRect().width") - width) < 0.5)
            memo, button1, button2 = (self.Script(
                f"const r = document.getElementById('{name}').getBoundingClientRect();"
                "return [r.left, r.top, r.width, r.height]") for name in ("Memo1", "Button1", "Button2"))
            # Both buttons in one row under the pane, unscaled.
            self.assertEqual(button1[1], button2[1])
            self.assertGreaterEqual(button1[1], memo[1] + memo[3])
            self.assertLess(button1[0] + button1[2], button2[0])
            self.assertGreaterEqual(min(button1[3], button2[3]), 44)
            self.assertLessEqual(self.Script("return document.documentElement.scrollWidth"), width)
            self.Run(ORDER_2)  # still a whole run by clicks and keys
            self.assertLines(self.Pane(), Console(ORDER_2)[0])
        finally:
            self.driver.set_window_size(1000, 700)

    # The pane's own menu: "Copiar", "Selecionar tudo" and the checkable
    # "Mostrar as etapas" and "Comparar com a aritmética exata", off at start,
    # by a right click, Shift+F10, the context-menu key or a long press; on, the
    # next run shows its steps as gauss-console --steps does, or its exact
    # comparison as gauss-console --exact does.
    MENU_OFF = [["menuitem", "Copiar", None], ["menuitem", "Selecionar tudo", None],
                ["menuitem", "Abrir um sistema...", None], ["menuitem", "Salvar a transcri\u00e7\u00e3o...", None],
                ["menuitemcheckbox", "Mostrar as etapas", "false"],
                ["menuitemcheckbox", "Comparar com a aritm\u00e9tica exata", "false"],
                ["menuitem", "Op\u00e7\u00f5es da elimina\u00e7\u00e3o...", None]]

    def MenuItems(self):
        """Each item of the open menu as a screen reader gets it: role, name, checked; or None."""
        if self.Script("return document.getElementById('PaneMenu').hidden"):
            return None
        return [[e.aria_role, e.accessible_name, e.get_attribute("aria-checked")]
                for e in self.driver.find_elements(By.CSS_SELECTOR, "#PaneMenu [role^=menuitem]")]

    def test_the_panes_menu_shows_the_steps(self):
        memo = self.driver.find_element(By.ID, "Memo1")
        off = self.MENU_OFF
        ActionChains(self.driver).context_click(memo).perform()
        self.assertEqual(self.MenuItems(), off)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "PaneMenuCopy")
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertIsNone(self.MenuItems())
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "Memo1")
        self.Script("const touch = new Touch({identifier: 1, target: arguments[0], clientX: 50, clientY: 50});"
                    "arguments[0].dispatchEvent(new TouchEvent('touchstart', {touches: [touch], bubbles: true}))",
                    memo)
        self.wait.until(lambda d: self.MenuItems() == off)
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        shift_f10 = ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT)
        memo.click()
        # WebDriver has no context-menu key: the browser's own input has.
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "key": "ContextMenu",
                                                                   "code": "ContextMenu", "windowsVirtualKeyCode": 93})
        self.assertEqual(self.MenuItems(), off)
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        memo.click()
        shift_f10.perform()
        self.assertEqual(self.MenuItems(), off)
        self.driver.switch_to.active_element.send_keys(Keys.HOME, *[Keys.DOWN] * 4, Keys.ENTER)  # "Mostrar as etapas"
        self.assertIsNone(self.MenuItems())
        answers = ["3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3"]
        self.Run(answers)
        expected = Console(answers, options=["--steps"])[0]
        self.assertIn("Troca das linhas 1 e 3", expected)
        self.assertLines(self.Pane(), expected)
        ActionChains(self.driver).context_click(memo).perform()
        self.assertEqual(self.MenuItems()[4], ["menuitemcheckbox", "Mostrar as etapas", "true"])
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        # Selecionar tudo, then Copiar: the whole pane on the clipboard.
        ActionChains(self.driver).context_click(memo).perform()
        self.driver.find_element(By.ID, "PaneMenuSelectAll").click()
        ActionChains(self.driver).context_click(memo).perform()
        self.driver.find_element(By.ID, "PaneMenuCopy").click()
        self.Script("const t = document.createElement('textarea'); t.id = 'Pasted'; document.body.append(t); t.focus()")
        self.Paste()
        self.assertEqual(self.Script("const t = document.getElementById('Pasted'); t.remove(); return t.value"),
                         "\n".join(expected))
        # Chosen again, it is off, and the next run shows no steps.
        self.Choose("PaneMenuSteps")
        self.assertEqual(self.MenuItemsOnce()[4], off[4])
        self.driver.find_element(By.ID, "Button1").click()
        self.Run(answers)
        self.assertLines(self.Pane(), Console(answers)[0])

    def test_copiar_without_a_selection_is_disabled_and_does_nothing(self):
        self.Run(ORDER_2)
        self.Copy("antes")
        memo = self.driver.find_element(By.ID, "Memo1")
        disabled = lambda: [self.driver.find_element(By.ID, item).get_attribute("aria-disabled")
                            for item in ("PaneMenuCopy", "PaneMenuSelectAll")]
        ActionChains(self.driver).context_click(memo).perform()
        self.assertEqual(disabled(), ["true", None])
        # Clicked, or Enter on it: the menu stays, the clipboard too.
        self.driver.find_element(By.ID, "PaneMenuCopy").click()
        self.assertEqual(self.MenuItems(), self.MENU_OFF)
        self.driver.switch_to.active_element.send_keys(Keys.HOME, Keys.ENTER)
        self.assertEqual(self.MenuItems(), self.MENU_OFF)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "PaneMenuCopy")
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.Script("const t = document.createElement('textarea'); t.id = 'Pasted'; document.body.append(t); t.focus()")
        self.Paste()
        self.assertEqual(self.Script("const t = document.getElementById('Pasted'); t.remove(); return t.value"),
                         "antes")
        # With a selection it is enabled.
        self.Choose("PaneMenuSelectAll")
        ActionChains(self.driver).context_click(memo).perform()
        self.assertEqual(disabled(), ["false", None])
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertIsNone(self.MenuItems())
        self.Script("const t = document.createElement('textarea'); t.id = 'Pasted'; document.body.append(t); t.focus()")
        self.Paste()
        self.assertEqual(self.Script("const t = document.getElementById('Pasted'); t.remove(); return t.value"),
                         "\n".join(Console(ORDER_2)[0]))

    def Choose(self, item):
        """Opens the menu by a right click on the pane and clicks the item."""
        ActionChains(self.driver).context_click(self.driver.find_element(By.ID, "Memo1")).perform()
        self.driver.find_element(By.ID, item).click()
        self.assertIsNone(self.MenuItems())

    def MenuItemsOnce(self):
        """The items of the menu opened by a right click and closed again by Esc."""
        ActionChains(self.driver).context_click(self.driver.find_element(By.ID, "Memo1")).perform()
        items = self.MenuItems()
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        return items

    def WaitForSection(self, length):
        """Until the pane holds length lines and no more are being worked out."""
        self.wait.until(lambda d: len(self.Pane()) >= length and
                        self.Script("return !document.getElementById('Memo1').hasAttribute('aria-busy')"))

    def Announced(self):
        return self.Script("return [...document.getElementById('Announcement').children].map((p) => p.textContent)")

    def test_the_panes_menu_compares_with_exact_arithmetic(self):
        self.assertEqual(self.MenuItemsOnce(), self.MENU_OFF)
        self.Choose("PaneMenuExact")
        self.assertEqual(self.MenuItemsOnce()[5], ["menuitemcheckbox", "Comparar com a aritm\u00e9tica exata", "true"])
        expected = []
        for answers, section in ((EXACT_SOLUTION, 6), (EXACT_VERDICT, 3)):
            with self.subTest(order=answers[0]):
                expected += Console(answers, options=["--exact"])[0]
                self.Run(answers)
                self.WaitForSection(len(expected))
                self.assertLines(self.Pane(), expected)
                self.assertEqual(self.Pane()[-section], "Em aritm\u00e9tica exata, com os valores digitados:")
                # Read out when it comes, as the closing lines are.
                self.assertEqual(self.Announced(), self.Pane()[-section:])
        self.assertEqual(expected[-3:], ["Em aritm\u00e9tica exata, com os valores digitados:",
                                         "Sistema compativel e indeterminado. ", "O arredondamento mudou o resultado."])
        # Chosen again, it is off, and the next run ends with its last line.
        self.Choose("PaneMenuExact")
        self.assertEqual(self.MenuItemsOnce(), self.MENU_OFF)
        self.Run(EXACT_SOLUTION)
        self.WaitForSection(len(expected))
        self.assertLines(self.Pane(), expected + Console(EXACT_SOLUTION)[0])
        # With the steps as well: both, as the console gives them.
        self.Choose("PaneMenuExact")
        self.Choose("PaneMenuSteps")
        self.driver.find_element(By.ID, "Button1").click()
        self.Run(EXACT_VERDICT)
        both = Console(EXACT_VERDICT, options=["--steps", "--exact"])[0]
        self.WaitForSection(len(both))
        self.assertLines(self.Pane(), both)

    # "Opções da elimina\u00e7\u00e3o..." in the pane's menu: a modal dialog whose
    # choice holds from the next run; Esc and Cancelar leave the choice as it
    # was (the controls show it again), OK takes the controls' state.
    DEFAULT_OPTIONS = {"arithmetic": "x87", "digits": "4", "decimal": False, "rounding": "round", "pivoting": "pares"}
    OPTIONS_NAMES = {
        "EliminationOptions": ["dialog", "Op\u00e7\u00f5es da elimina\u00e7\u00e3o"],
        "ArithmeticX87": ["radio", "Estendida x87, guardada em binary64 (padr\u00e3o)"],
        "ArithmeticBinary64": ["radio", "binary64 em cada opera\u00e7\u00e3o"],
        "ArithmeticDecimal": ["radio", "Decimal, com t algarismos significativos"],
        "DecimalOptions": ["group", "Decimal, com t algarismos significativos"],
        "Digits": ["spinbutton", "Algarismos significativos (t):"],
        "Rounding": ["radio", "Arredondamento"], "Chopping": ["radio", "Truncamento"],
        "PivotingPairs": ["radio", "Por pares (padr\u00e3o)"], "PivotingPartial": ["radio", "Parcial"],
        "PivotingScaled": ["radio", "Parcial com escala"], "PivotingComplete": ["radio", "Total"],
        "PivotingNone": ["radio", "Nenhum"],
        "EliminationOptionsOk": ["button", "OK"], "EliminationOptionsCancel": ["button", "Cancelar"],
    }

    def OptionsShown(self):
        """The dialog's controls as they stand, or None while it is closed."""
        return self.Script("const dialog = document.getElementById('EliminationOptions');"
                           "if (!dialog.open) return null;"
                           "const c = dialog.querySelector('form').elements;"
                           "return {arithmetic: c.arithmetic.value, digits: c.digits.value,"
                           "        decimal: !document.getElementById('DecimalOptions').disabled,"
                           "        rounding: c.rounding.value, pivoting: c.pivoting.value}")

    def Focused(self):
        return self.driver.switch_to.active_element.get_attribute("id")

    def Keys(self, *keys):
        self.driver.switch_to.active_element.send_keys(*keys)

    def OpenOptionsByKeys(self):
        """Shift+F10 on the pane, down to the item, Enter."""
        self.driver.find_element(By.ID, "Memo1").click()
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
        self.Keys(*[Keys.DOWN] * 6)  # from "Copiar"
        self.assertEqual(self.Focused(), "PaneMenuEliminationOptions")
        self.Keys(Keys.ENTER)
        self.assertIsNotNone(self.OptionsShown())

    def test_the_elimination_options_by_the_keyboard(self):
        self.Open("pt-BR")
        self.OpenOptionsByKeys()
        self.assertEqual(self.OptionsShown(), self.DEFAULT_OPTIONS)
        self.assertEqual(self.Focused(), "ArithmeticX87")
        names = {name: [e.aria_role, e.accessible_name]
                 for name in self.OPTIONS_NAMES for e in [self.driver.find_element(By.ID, name)]}
        self.assertEqual(names, self.OPTIONS_NAMES)
        self.assertEqual([e.accessible_name for e in self.driver.find_elements(
            By.CSS_SELECTOR, "#EliminationOptions .body > fieldset")], ["Aritm\u00e9tica", "Pivoteamento"])
        # The decimal arithmetic enables t and the rounding; a t outside 2..15,
        # or none, is not taken: the dialog stays, the focus on t.
        self.Keys(Keys.DOWN, Keys.DOWN, Keys.TAB)
        self.assertEqual(self.Focused(), "Digits")
        for digits in ("16", "1", ""):
            with self.subTest(digits=digits):
                self.Keys(Keys.CONTROL, "a")
                self.Keys(*(digits or Keys.BACKSPACE), Keys.ENTER)
                self.assertEqual(self.OptionsShown(), {**self.DEFAULT_OPTIONS, "arithmetic": "decimal",
                                                       "decimal": True, "digits": digits})
                self.assertEqual(self.Focused(), "Digits")
        # The spin box's arrows stop at the range's ends.
        self.Keys(Keys.CONTROL, "a")
        self.Keys("15", Keys.UP)
        self.assertEqual(self.OptionsShown()["digits"], "15")
        self.Keys(Keys.CONTROL, "a")
        self.Keys("2", Keys.DOWN)
        self.assertEqual(self.OptionsShown()["digits"], "2")
        self.Keys(Keys.UP, Keys.TAB, Keys.DOWN, Keys.TAB, Keys.DOWN)
        changed = {"arithmetic": "decimal", "digits": "3", "decimal": True, "rounding": "chop", "pivoting": "parcial"}
        self.assertEqual(self.OptionsShown(), changed)
        self.assertEqual(self.Focused(), "PivotingPartial")
        # Esc, or Cancelar (Tab to it, Enter), changes nothing; opened again the
        # dialog shows the choice as it was.
        for leave in ([Keys.ESCAPE], [Keys.TAB, Keys.TAB, Keys.ENTER]):
            with self.subTest(leave=leave):
                self.Keys(*leave)
                self.assertIsNone(self.OptionsShown())
                self.assertEqual(self.Focused(), "Memo1")
                self.OpenOptionsByKeys()
                self.assertEqual(self.OptionsShown(), self.DEFAULT_OPTIONS)
                self.Keys(Keys.DOWN, Keys.DOWN, Keys.TAB, Keys.CONTROL, "a")
                self.Keys("3", Keys.TAB, Keys.DOWN, Keys.TAB, Keys.DOWN)
                self.assertEqual(self.OptionsShown(), changed)
        # Enter takes it; opened again, the dialog shows it. t and the
        # rounding are kept under another arithmetic, for the next time.
        self.Keys(Keys.ENTER)
        self.assertIsNone(self.OptionsShown())
        self.OpenOptionsByKeys()
        self.assertEqual(self.OptionsShown(), changed)
        self.assertEqual(self.Focused(), "ArithmeticDecimal")
        self.Keys(Keys.TAB, Keys.CONTROL, "a")
        self.Keys("5")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.Keys(Keys.UP, Keys.UP, Keys.ENTER)
        self.OpenOptionsByKeys()
        self.assertEqual(self.OptionsShown(), {**changed, "arithmetic": "x87", "digits": "5", "decimal": False})
        self.Keys(Keys.DOWN, Keys.DOWN, Keys.TAB, Keys.CONTROL, "a")
        self.Keys("3", Keys.ENTER)
        self.Run(EXERCISE)
        self.assertLines(self.Pane(), Console(EXERCISE, ",", ["--digits", "3", "--chop", "--pivoting", "parcial"])[0])
        # Nothing is stored: a page opened again has the program's own.
        self.Open("pt-BR")
        self.OpenOptionsByKeys()
        self.assertEqual(self.OptionsShown(), self.DEFAULT_OPTIONS)
        self.Keys(Keys.ESCAPE)

    def ChooseOptions(self, arithmetic, digits, chop, pivoting):
        """The options chosen by clicks: the menu's item, the controls, OK."""
        self.Choose("PaneMenuEliminationOptions")
        self.driver.find_element(By.CSS_SELECTOR, f"input[name=arithmetic][value={arithmetic}]").click()
        if digits:
            self.driver.find_element(By.ID, "Digits").clear()
            self.driver.find_element(By.ID, "Digits").send_keys(digits)
            self.driver.find_element(By.ID, "Chopping" if chop else "Rounding").click()
        self.driver.find_element(By.CSS_SELECTOR, f"input[name=pivoting][value={pivoting}]").click()
        self.driver.find_element(By.ID, "EliminationOptionsOk").click()
        self.assertIsNone(self.OptionsShown())

    def test_the_pane_under_each_option_is_what_the_console_prints(self):
        # Each arithmetic, rounding and strategy, one after another in one
        # page, typed or from a file; each run as gauss-console gives it.
        rows = [(("decimal", "4", False, "nenhum"), ["--digits", "4", "--pivoting", "nenhum"],
                 ["x[1]= 12,50", "x[2]= 0,9994"]),
                (("decimal", "4", False, "parcial"), ["--digits", "4", "--pivoting", "parcial"],
                 ["x[1]= 10,00", "x[2]= 1,000"]),
                (("decimal", "3", True, "escala"), ["--digits", "3", "--chop", "--pivoting", "escala"], None),
                (("binary64", None, False, "total"), ["--binary64", "--pivoting", "total"], None),
                (("x87", None, False, "pares"), [], None)]
        self.Open("pt-BR")
        expected = []
        for choice, options, ending in rows:
            with self.subTest(options=options):
                self.ChooseOptions(*choice)
                lines = Console(EXERCISE, ",", options)[0]
                if ending:
                    self.assertEqual(lines[-2:], ending)
                expected += lines
                if choice[0] == "binary64":
                    self.ChooseFile(self.WriteFile("exercicio.txt", "2\n0,004 15,73 15,77\n0,423 -24,72 -20,49\n"))
                    self.WaitForRun(len(expected))
                else:
                    self.Run(EXERCISE)
                self.assertLines(self.Pane(), expected)
                # Read out as in the program's own arithmetic.
                self.assertEqual(self.Announced(), self.Pane()[-2:])

    def test_the_help_shows_the_comparison_as_a_run_gives_it(self):
        help = self.driver.find_element(By.ID, "Help")
        self.assertFalse(help.get_property("open"))  # closed at first
        help.find_element(By.TAG_NAME, "summary").click()
        self.assertTrue(help.get_property("open"))
        terms = [t.text for t in help.find_elements(By.TAG_NAME, "dt")]
        self.assertEqual(terms, [self.MENU_OFF[4][1], self.MENU_OFF[5][1]])
        example = self.Script("return document.getElementById('HelpExample').textContent").split("\n")
        self.assertEqual(example[-1], "")
        self.assertEqual(example[:-1], Console(EXACT_VERDICT, options=["--exact"])[0][-3:])

    def test_the_order_50_comparison_as_the_console_gives_it(self):
        # The bench's system: 15-digit decimals, the hard common case, which
        # takes the comparison many steps and more than one turn of the page.
        answers = ["50"] + ["200" if i == j else "%.15g" % (1 / (i + j)) for i in range(1, 51) for j in range(1, 51)] + \
                  [str(i) for i in range(1, 51)]
        self.Choose("PaneMenuExact")
        self.Copy("\n".join(answers) + "\n")
        self.Execute()
        self.WaitForPrompt("Ordem")
        self.Paste()
        expected = Console(answers, options=["--exact"])[0]
        self.assertEqual(len(expected), 5203 + 103)
        self.WaitForSection(len(expected))
        self.assertLines(self.Pane(), expected)

    # Clicked as the comparison is being worked out (the pane busy), a button
    # drops it: "Limpar" empties the pane for good, "Executar" starts the next
    # run after the lines it has.
    def ClickWhenBusy(self, button):
        self.Script("const memo = document.getElementById('Memo1');"
                    "const observer = new MutationObserver(() => {"
                    "  if (memo.getAttribute('aria-busy') !== 'true') return;"
                    "  observer.disconnect();"
                    "  window.paneWhenClicked = memo.value;"
                    "  document.getElementById(arguments[0]).click();"
                    "});"
                    "observer.observe(memo, {attributes: true, attributeFilter: ['aria-busy']});", button)

    def test_limpar_while_the_comparison_is_worked_out_drops_it(self):
        self.Choose("PaneMenuExact")
        self.ClickWhenBusy("Button1")
        self.Run(EXACT_SOLUTION)
        self.WaitForSection(1)
        self.assertLines(self.Script("return window.paneWhenClicked").split("\n"), Console(EXACT_SOLUTION)[0])
        self.assertEqual(self.Pane(), [""])
        # The next run is whole, its comparison included.
        self.Run(EXACT_VERDICT)
        self.WaitForSection(1)
        self.assertLines(self.Pane(), Console(EXACT_VERDICT, options=["--exact"])[0])

    def test_executar_while_the_comparison_is_worked_out_drops_it_and_runs(self):
        self.Choose("PaneMenuExact")
        self.ClickWhenBusy("Button2")
        self.Execute()
        self.Type(EXACT_SOLUTION, Labels(2))
        self.WaitForPrompt("Ordem")
        self.Type(EXACT_VERDICT, Labels(3))
        self.wait.until(lambda d: self.PromptLabel() is None)
        expected = Console(EXACT_SOLUTION)[0] + Console(EXACT_VERDICT, options=["--exact"])[0]
        self.WaitForSection(len(expected))
        self.assertLines(self.Pane(), expected)

    # A system from a file: chosen through the page's <input type="file"> (from
    # "Abrir um sistema..." under the pane, in its menu, or Ctrl+O) or dropped
    # on the page, it starts the run "Executar" starts, its first prompts
    # answered by the file; a refused file shows why and starts nothing.
    # "Salvar a transcrição..." (under the pane, in its menu, or Ctrl+S)
    # downloads the pane's text as gauss.txt.

    def WriteFile(self, name, data):
        path = os.path.join(self.files, name)
        with open(path, "wb") as out:
            out.write(data.encode() if isinstance(data, str) else data)
        return path

    def WatchChooser(self):
        """Counts the chooser's openings (window.chooserOpened) and keeps its dialog shut."""
        self.Script("window.chooserOpened = 0;"
                    "document.getElementById('SystemFile').addEventListener('click', (event) => {"
                    "  ++window.chooserOpened; event.preventDefault(); })")

    def ChooseFile(self, path):
        """The file chosen in the chooser, as its dialog gives it to the page."""
        self.driver.find_element(By.ID, "SystemFile").send_keys(path)

    def WaitForRun(self, length):
        """Until the pane holds length lines, no prompt is open and nothing more is worked out."""
        self.wait.until(lambda d: len(self.Pane()) >= length and self.PromptLabel() is None and
                        self.Script("return !document.getElementById('Memo1').hasAttribute('aria-busy')"))

    def HelpExample(self, name):
        return self.Script(f"return document.getElementById('{name}').textContent").lstrip("\n")

    def test_a_csv_chosen_prints_what_the_console_prints(self):
        # The help's examples, each in its own locale; a second file after the
        # first, as a second run after it.
        answers = ["2", "1", "0{}5", "3", "4", "5", "6"]
        for locale, sep, example in (("pt-BR", ",", "HelpCsvComma"), ("en-US", ".", "HelpCsvPoint")):
            with self.subTest(locale=locale):
                self.Open(locale)
                typed = [a.format(sep) for a in answers]
                path = self.WriteFile("sistema.csv", self.HelpExample(example))
                self.WatchChooser()
                self.driver.find_element(By.ID, "OpenSystem").click()
                self.assertEqual(self.Script("return window.chooserOpened"), 1)
                self.ChooseFile(path)
                expected = Console(typed, sep)[0]
                self.WaitForRun(len(expected))
                self.assertLines(self.Pane(), expected)
                self.assertIsNone(self.Message())
                self.ChooseFile(self.WriteFile("outro.csv", "1;2;5\r\n3;4;6\r\n".replace(";", "," if sep == "." else ";")))
                expected += Console(ORDER_2, sep)[0]
                self.WaitForRun(len(expected))
                self.assertLines(self.Pane(), expected)

    def test_a_file_opens_from_the_menu_and_ctrl_o_with_the_menus_options(self):
        # A text file as a paste gives it, with the steps and the exact
        # comparison, as gauss-console --steps --exact gives them.
        self.WatchChooser()
        self.Choose("PaneMenuSteps")
        self.Choose("PaneMenuExact")
        self.Choose("PaneMenuOpen")
        self.assertEqual(self.Script("return window.chooserOpened"), 1)
        self.driver.find_element(By.ID, "Memo1").send_keys(Keys.CONTROL, "o")
        self.assertEqual(self.Script("return window.chooserOpened"), 2)
        self.ChooseFile(self.WriteFile("sistema.txt", "3\n1 2 3 6\n4 5 6 15\n7 8 9 24\n"))
        expected = Console(EXACT_VERDICT, options=["--steps", "--exact"])[0]
        self.WaitForRun(len(expected))
        self.assertLines(self.Pane(), expected)

    def test_a_file_with_values_left_over_is_noticed(self):
        self.ChooseFile(self.WriteFile("sistema.txt", "\n".join(ORDER_2 + ["7"]) + "\n"))
        self.assertEqual(self.WaitForMessage(), ["gauss", "1 valor colado n\u00e3o foi usado."])
        self.assertLines(self.Pane(), Console(ORDER_2)[0])
        self.CloseMessage()

    def test_a_file_of_one_value_answers_the_order_and_the_prompts_follow(self):
        self.ChooseFile(self.WriteFile("ordem.txt", "2"))
        self.Type(ORDER_2[1:], Labels(2)[1:])
        self.wait.until(lambda d: self.PromptLabel() is None)
        self.assertLines(self.Pane(), Console(ORDER_2)[0])

    def test_a_refused_file_shows_why_and_starts_nothing(self):
        mib = 1024 * 1024
        system = "2\n1 2 5\n3 4 6\n"
        refused = [("latin1.txt", "2\n1 0,5 5\n".encode("latin-1") + b"\xe9\n", "n\u00e3o \u00e9 texto em UTF-8."),
                   ("vazio.csv", b"", "est\u00e1 vazio."),
                   ("branco.txt", b" \r\n\t\n", "est\u00e1 vazio."),
                   ("grande.txt", system + "\n" * (mib + 1 - len(system)), "tem mais de 1 MiB."),
                   ("aspas.csv", '2,"1,5\n', "tem aspas que n\u00e3o se fecham.")]
        self.Run(KEEPS_X)
        lines = Console(KEEPS_X)[0]
        for name, data, why in refused:
            with self.subTest(name=name):
                self.ChooseFile(self.WriteFile(name, data))
                self.assertEqual(self.WaitForMessage(), ["gauss", f"O arquivo \u201c{name}\u201d {why}"])
                self.assertEqual(self.Script("return document.getElementById('Message').className"), "error")
                self.CloseMessage()
                self.assertIsNone(self.PromptLabel())
                self.assertLines(self.Pane(), lines)
        # At exactly 1 MiB, and with a BOM, a file is taken. The state the
        # refusals left is the first run's: x[2] stays for the zero row.
        for name, data in (("limite.txt", system + "\n" * (mib - len(system))),
                           ("bom.txt", "\ufeff" + "\n".join(READS_X) + "\n")):
            with self.subTest(name=name):
                self.ChooseFile(self.WriteFile(name, data))
                lines = Console(KEEPS_X + (ORDER_2 if name == "limite.txt" else ORDER_2 + READS_X))[0]
                self.WaitForRun(len(lines))
                self.assertIsNone(self.Message())
                self.assertLines(self.Pane(), lines)

    def test_a_file_gone_before_it_is_read_is_unreadable(self):
        # The chooser's choice held back until the file has gone from the disk.
        path = self.WriteFile("sumiu.txt", "2\n1 2 5\n3 4 6\n")
        self.Script("window.held = (event) => event.stopImmediatePropagation();"
                    "document.getElementById('SystemFile').addEventListener('change', window.held, true)")
        self.ChooseFile(path)
        os.remove(path)
        self.Script("const chooser = document.getElementById('SystemFile');"
                    "chooser.removeEventListener('change', window.held, true);"
                    "chooser.dispatchEvent(new Event('change'))")
        title, text = self.WaitForMessage()
        self.assertEqual(title, "gauss")
        self.assertTrue(text.startswith("O arquivo \u201csumiu.txt\u201d n\u00e3o p\u00f4de ser lido: "), text)
        self.assertGreater(len(text), len("O arquivo \u201csumiu.txt\u201d n\u00e3o p\u00f4de ser lido: "))
        self.CloseMessage()
        self.assertEqual(self.Pane(), [""])

    def Drop(self, target, files=(), text=None):
        """A drop on the element with that id, as the browser delivers one:
        dragenter, dragover and drop, each carrying the files ((name, text))
        or the text. Whether the page took the dragover and the drop."""
        return self.Script("const transfer = new DataTransfer();"
                           "for (const [name, text] of arguments[1])"
                           "  transfer.items.add(new File([text], name));"
                           "if (arguments[2] !== null) transfer.setData('text/plain', arguments[2]);"
                           "const target = document.getElementById(arguments[0]);"
                           "return ['dragenter', 'dragover', 'drop'].map((type) => {"
                           "  const event = new DragEvent(type, {dataTransfer: transfer, bubbles: true,"
                           "                                     cancelable: true});"
                           "  target.dispatchEvent(event);"
                           "  return event.defaultPrevented;"
                           "}).slice(1).concat([transfer.dropEffect]);", target, [list(f) for f in files], text)

    def test_a_file_dropped_on_the_pane_or_the_page_opens_it(self):
        self.Open("pt-BR")
        expected = []
        for target, (name, text, answers) in (("Memo1", ("sistema.csv", "1;0,5;5\n3;4;6\n", ["2", "1", "0,5", "3", "4", "5", "6"])),
                                              ("Help", ("sistema.txt", "2\n1\t2\n3\t4\n5\n6\n", ORDER_2))):
            with self.subTest(target=target):
                self.assertEqual(self.Drop(target, [(name, text)])[:2], [True, True])
                expected += Console(answers, ",")[0]
                self.WaitForRun(len(expected))
                self.assertLines(self.Pane(), expected)

    def test_a_drop_that_opens_nothing(self):
        # Text stays the browser's own (into the pane); two files at once, or
        # a file while a prompt waits, are refused, and never become the page.
        self.assertEqual(self.Drop("Memo1", text="2\n1 2 5\n3 4 6\n")[:2], [False, False])
        system = "2\n1 2 5\n3 4 6\n"
        self.assertEqual(self.Drop("Memo1", [("a.txt", system), ("b.txt", system)]), [True, True, "none"])
        self.assertIsNone(self.PromptLabel())
        self.assertEqual(self.Pane(), [""])
        self.Execute()
        self.WaitForPrompt("Ordem")
        self.assertEqual(self.Drop("Edit", [("a.txt", system)]), [True, True, "none"])
        self.assertEqual(self.Drop("InputQuery", [("a.txt", system)]), [True, True, "none"])
        self.assertEqual(self.PromptLabel(), "Ordem")
        self.Type(ORDER_3, Labels(3))
        self.wait.until(lambda d: self.PromptLabel() is None)
        self.assertIsNone(self.Message())
        self.assertLines(self.Pane(), Console(ORDER_3)[0])

    def test_a_file_dropped_while_the_comparison_is_worked_out_drops_it_and_runs(self):
        # As "Executar" then: the comparison is dropped, the file's run starts
        # once it has stopped, with its own comparison.
        self.Choose("PaneMenuExact")
        self.Script("const memo = document.getElementById('Memo1');"
                    "const observer = new MutationObserver(() => {"
                    "  if (memo.getAttribute('aria-busy') !== 'true') return;"
                    "  observer.disconnect();"
                    "  const transfer = new DataTransfer();"
                    "  transfer.items.add(new File([arguments[0]], 'sistema.txt'));"
                    "  for (const type of ['dragover', 'drop'])"
                    "    memo.dispatchEvent(new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true}));"
                    "});"
                    "observer.observe(memo, {attributes: true, attributeFilter: ['aria-busy']});",
                    "\n".join(EXACT_VERDICT) + "\n")
        self.Run(EXACT_SOLUTION)
        expected = Console(EXACT_SOLUTION)[0] + Console(EXACT_VERDICT, options=["--exact"])[0]
        self.WaitForRun(len(expected))
        self.assertLines(self.Pane(), expected)

    def Downloaded(self):
        """The bytes of the one download, gauss.txt, once it is whole; then it is removed."""
        path = os.path.join(self.downloads, "gauss.txt")
        self.wait.until(lambda d: os.listdir(self.downloads) == ["gauss.txt"])
        with open(path, "rb") as data:
            content = data.read()
        os.remove(path)
        return content

    def test_the_transcript_saved_is_what_the_console_writes(self):
        # Under the pane, from its menu and by Ctrl+S (the browser's own save
        # of the page never comes): the pane's bytes, accents in UTF-8, every
        # line with its LF, the last one too.
        self.Open("pt-BR")
        answers = ["2", "1", "0,5", "3", "4", "5", "6"]
        self.Run(answers)
        expected = ConsoleBytes(answers, ",")
        self.assertIn("\u00e9".encode(), expected)
        self.assertTrue(expected.endswith(b"\n") and b"\r" not in expected)
        self.driver.find_element(By.ID, "SaveTranscript").click()
        self.assertEqual(self.Downloaded(), expected)
        self.Choose("PaneMenuSave")
        self.assertEqual(self.Downloaded(), expected)
        self.Script("window.addEventListener('keydown', (event) => { window.savePrevented = event.defaultPrevented; })")
        self.driver.find_element(By.ID, "Button2").send_keys(Keys.CONTROL, "s")
        self.assertEqual(self.Downloaded(), expected)
        self.assertIs(self.Script("return window.savePrevented"), True)
        # Text the user typed, without a line end of its own, gets one.
        memo = self.driver.find_element(By.ID, "Memo1")
        memo.send_keys(Keys.CONTROL, Keys.END)
        memo.send_keys(Keys.ENTER, "nota \u00e0 m\u00e3o")
        memo.send_keys(Keys.CONTROL, "s")
        self.assertEqual(self.Downloaded(), expected + "nota \u00e0 m\u00e3o\n".encode())
        # An empty pane, an empty file.
        self.driver.find_element(By.ID, "Button1").click()
        self.driver.find_element(By.ID, "SaveTranscript").click()
        self.assertEqual(self.Downloaded(), b"")

    def test_ctrl_o_and_ctrl_s_do_nothing_while_a_prompt_waits(self):
        self.WatchChooser()
        self.Execute()
        self.WaitForPrompt("Ordem")
        self.Script("window.addEventListener('keydown', (event) => { window.keyPrevented = event.defaultPrevented; })")
        for key in ("o", "s"):
            self.Script("window.keyPrevented = null")
            self.driver.switch_to.active_element.send_keys(Keys.CONTROL, key)
            self.assertIs(self.Script("return window.keyPrevented"), True)
        self.assertEqual(self.Script("return window.chooserOpened"), 0)
        self.assertEqual(os.listdir(self.downloads), [])
        self.assertEqual(self.PromptLabel(), "Ordem")
        self.Type(ORDER_2, Labels(2))
        self.wait.until(lambda d: self.PromptLabel() is None)
        self.assertLines(self.Pane(), Console(ORDER_2)[0])


def main():
    global PAGE_URL, CONSOLE
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", required=True, help="gauss.html")
    parser.add_argument("--console", required=True, help="the gauss-console command, its words separated by |")
    args, rest = parser.parse_known_args()
    PAGE_URL = pathlib.Path(args.page).resolve().as_uri()
    CONSOLE = args.console.split("|")
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
