#!/usr/bin/python3
# The Calc extension in a headless LibreOffice, started once for all the cases: the
# extension installed in a temporary profile, each procedure run through the code the
# menu's dialog calls. Arguments: SOURCE_DIR BUILD_DIR.
import json
import math
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE, BUILD = (os.path.abspath(p) for p in sys.argv[1:3])
del sys.argv[1:3]
sys.path.insert(0, os.path.join(SOURCE, "packaging", "calc"))
import office_session  # noqa: E402

EXAMPLES = os.path.join(SOURCE, "examples")
ZTK = os.path.join(BUILD, "host", "ztk")
OXT = os.path.join(BUILD, "packaging", "calc", "ztk.oxt")
office = None
folder = None


def setUpModule():
    global office, folder
    folder = tempfile.TemporaryDirectory(prefix="ztk-calc-test-")
    office = office_session.Session(OXT)


def tearDownModule():
    office.close()
    folder.cleanup()


def workbook(csv_name):
    """The example as an .ods workbook (its CSV opened by Calc and saved), reopened."""
    path = os.path.join(folder.name, csv_name.replace(".csv", ".ods"))
    if not os.path.exists(path):
        doc = office.desktop.loadComponentFromURL(
            "file://" + os.path.join(EXAMPLES, csv_name), "_blank", 0,
            (office_session.prop("Hidden", True), office_session.prop("FilterName", "Text - txt - csv (StarCalc)"),
             office_session.prop("FilterOptions", "44,34,76,1")))
        office.save(doc, path)
        doc.close(True)
    return office.open(path)


def run(doc, command, options):
    from ztkcalc import procedure
    name = procedure.run_procedure(office.ctx, doc, command, options, procedure.used_range(doc.Sheets.getByIndex(0)))
    return doc.Sheets.getByName(name)


def cells(sheet):
    """Every used cell of a sheet as (row, column, is_number, value or text)."""
    cursor = sheet.createCursor()
    cursor.gotoEndOfUsedArea(False)
    end = cursor.RangeAddress
    out = []
    for r, row in enumerate(sheet.getCellRangeByPosition(0, 0, end.EndColumn, end.EndRow).getDataArray()):
        for c, v in enumerate(row):
            if v != "":
                out.append((r, c, isinstance(v, float), v))
    return out


def json_numbers(node, out):
    if isinstance(node, bool):
        return out
    if isinstance(node, (int, float)):
        out.append(float(node))
    elif isinstance(node, dict):
        for v in node.values():
            json_numbers(v, out)
    elif isinstance(node, list):
        for v in node:
            json_numbers(v, out)
    return out


def same(a, b):
    return a == b or math.isclose(a, b, rel_tol=1e-12, abs_tol=1e-300)


class ResultSheet(unittest.TestCase):
    def test_ttest_of_sleep_holds_r_numbers_as_numbers_under_the_ttest_headings(self):
        # R: t.test(sleep$extra[11:20], sleep$extra[1:10], var.equal = TRUE)
        #    t = 1.8608, df = 18, p-value = 0.07919 (0.0791867142159 in full)
        from ztkcalc import texts
        doc = workbook("sleep.csv")
        try:
            before = doc.Sheets.Count
            sheet = run(doc, "ttest", ["--columns", "drug1,drug2"])
            self.assertEqual(doc.Sheets.Count, before + 1)
            grid = {(r, c): (n, v) for r, c, n, v in cells(sheet)}
            heading = "Résultats de la comparaison de 2 moyennes :"
            self.assertIn(heading, texts.text_set("TestT"))
            head_row = next(r for (r, c), (n, v) in grid.items() if v == heading)
            found = {}
            for r in range(head_row + 1, head_row + 6):
                label = grid.get((r, 0), (False, ""))[1]
                if label in ("t =", "p ="):
                    is_number, value = grid[(r, 1)]
                    self.assertTrue(is_number, label)
                    found[label] = value
            self.assertAlmostEqual(found["t ="], 1.860813467486853, places=12)
            self.assertAlmostEqual(found["p ="], 0.07918671421593819, places=12)
            self.assertEqual(sheet.getCellByPosition(0, 0).CharWeight, 150.0)
            # The chart, as an image on its sheet.
            self.assertEqual(sheet.DrawPage.Count, 1)
            self.assertIsNotNone(sheet.DrawPage.getByIndex(0).Graphic)
            # The digits of ztk's sheet, in the workbook's language.
            t_row = next(r for (r, c), (n, v) in grid.items() if v == "t =")
            self.assertEqual(sheet.getCellByPosition(1, t_row).String, "1.86081346749")
            # A second run adds a second sheet; a French workbook shows decimal commas.
            import uno
            french = uno.createUnoStruct("com.sun.star.lang.Locale")
            french.Language, french.Country = "fr", "FR"
            doc.CharLocale = french
            second = run(doc, "ttest", ["--columns", "drug1,drug2"])
            self.assertEqual(doc.Sheets.Count, before + 2)
            self.assertNotEqual(second.Name, sheet.Name)
            self.assertEqual(second.getCellByPosition(1, t_row).String, "1,86081346749")
        finally:
            doc.close(True)

    def test_a_failure_adds_no_sheet_and_says_ztks_french_message(self):
        from ztkcalc import engine
        doc = workbook("sleep.csv")
        try:
            before = [doc.Sheets.getByIndex(k).Name for k in range(doc.Sheets.Count)]
            for options in (["--columns", "drug1,absente"], ["--columns", "drug1"]):
                csv = os.path.join(EXAMPLES, "sleep.csv")
                want = subprocess.run([ZTK, "ttest", csv] + options, capture_output=True, text=True).stderr.strip()
                with self.assertRaises(engine.EngineError) as raised:
                    run(doc, "ttest", options)
                self.assertEqual(str(raised.exception), want.replace(csv, str(raised.exception).split(" ")[-1])
                                 if csv in want else want)
            self.assertEqual([doc.Sheets.getByIndex(k).Name for k in range(doc.Sheets.Count)], before)
        finally:
            doc.close(True)


# One procedure of each family of each library: the numbers of the sheet are the numbers
# of `ztk --format json` on the same data.
FAMILIES = [
    ("iris.csv", "describe", ["--column", "Sepal.Width"]),
    ("sleep.csv", "ttest", ["--columns", "drug1,drug2"]),
    ("titanic.csv", "chi2", ["--columns", "Classe,Survie"]),
    ("cars.csv", "regression", ["--columns", "dist,speed"]),
    ("plantgrowth.csv", "kruskal", ["--columns", "ctrl,trt1,trt2"]),
    ("mtcars.csv", "logistic", ["--response", "am", "--columns", "wt,hp"]),
    ("asah.csv", "roc", ["--score", "s100b", "--status", "outcome", "--diseased", "Poor"]),
    ("aml.csv", "survival", ["--time", "time", "--status", "status", "--group", "x"]),
    ("iris.csv", "pca", ["--columns", "Sepal.Length,Sepal.Width,Petal.Length,Petal.Width"]),
]


class SameNumbersAsJson(unittest.TestCase):
    def test_each_family(self):
        for csv, command, options in FAMILIES:
            with self.subTest(command=command):
                done = subprocess.run([ZTK, command, os.path.join(EXAMPLES, csv)] + options + ["--format", "json"],
                                      capture_output=True, text=True, check=True)
                expected = json_numbers(json.loads(done.stdout), [])
                doc = workbook(csv)
                try:
                    sheet = run(doc, command, options)
                    shown = [v for r, c, n, v in cells(sheet) if n]
                finally:
                    doc.close(True)
                self.assertGreater(len(shown), 3)
                missing = [v for v in shown if not any(same(v, e) for e in expected)]
                self.assertEqual(missing, [], command)


class Menu(unittest.TestCase):
    def test_the_menu_labels_are_the_entries_of_init_text_menu(self):
        from ztkcalc import engine, menu, texts
        entries = texts.text_set("InitTextMenu")
        tree = menu.build(set(engine.commands()))
        shown = [e for k, e in enumerate(entries, start=1) if k not in menu.DESCRIPTIONS]
        self.assertEqual(menu.labels(tree), shown)
        self.assertEqual(len(entries), 62)
        # Every command the table names and ztk runs is enabled; the others are greyed.
        for node in tree:
            for item in getattr(node, "items", [node]):
                self.assertEqual(item.enabled, item.command in engine.commands() or item.entry == menu.WIZARD,
                                 item.label)
        self.assertTrue(menu.item_for_command(tree, "ttest").enabled)

    def test_each_wizard_page_offers_one_option_per_page_or_procedure_it_leads_to(self):
        from ztkcalc import wizard
        pages = set(wizard.TREE) | set(wizard.VERDICTS)
        for name in sorted(pages | {c for children in wizard.TREE.values() for c in children}):
            with self.subTest(page=name):
                page = wizard.page(name)
                self.assertEqual(page.title, "Aide au choix du test statistique")
                if name in wizard.TREE:
                    self.assertEqual(len(page.options), len(wizard.TREE[name]))
                    self.assertIn("Suivant >>", page.buttons)
                elif name != "AideC1":
                    self.assertEqual(len(page.options), len(wizard.VERDICTS[name]))
                    self.assertIn("Lancer le test", page.buttons)
                self.assertEqual("<< Précédent" in page.buttons, name != "Aide1")
        # AideA21's second option is its two entries joined.
        self.assertEqual(wizard.page("AideA21").options[1],
                         "Le même échantillon a été étudié 2 fois par 2 estimateurs différents, "
                         "les autres conditions étant identiques (ex: 2 observateurs)")

    def test_the_menu_is_on_the_menu_bar_of_a_calc_window(self):
        doc = workbook("sleep.csv")
        try:
            frame = doc.CurrentController.Frame
            bar = frame.LayoutManager.getElement("private:resource/menubar/menubar")
            if bar is None:
                self.skipTest("no menu bar in a headless window")
            settings = bar.getSettings(True)
            labels = []
            for k in range(settings.Count):
                props = {p.Name: p.Value for p in settings.getByIndex(k)}
                labels.append(props.get("Label"))
            self.assertIn("~ZTK", labels)
        finally:
            doc.close(True)


class CalcRun(unittest.TestCase):
    def test_calc_run_saves_the_result_and_fails_with_the_french_message(self):
        script = os.path.join(SOURCE, "scripts", "calc-run")
        book = os.path.join(folder.name, "sleep-run.ods")
        source = workbook("sleep.csv")
        office.save(source, book)
        source.close(True)
        out = os.path.join(folder.name, "out.ods")
        env = dict(os.environ, ZTK_OXT=OXT)
        done = subprocess.run([script, book, "ttest", "--columns", "drug1,drug2", "--output", out],
                              capture_output=True, text=True, env=env)
        self.assertEqual(done.returncode, 0, done.stderr)
        saved = office.open(out)
        try:
            self.assertEqual(saved.Sheets.Count, 2)
        finally:
            saved.close(True)
        done = subprocess.run([script, book, "ttest", "--columns", "drug1,nulle", "--output", out],
                              capture_output=True, text=True, env=env)
        self.assertEqual(done.returncode, 1)
        self.assertIn("pas de colonne nulle", done.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
