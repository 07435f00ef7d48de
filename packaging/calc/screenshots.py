#!/usr/bin/python3
# Screenshots of the extension as a user sees it, under Xvfb: Calc with the extension
# installed opens examples/sleep.csv, the ZTK menu is opened, "Test t pour séries
# indépendantes" opens its dialog, and its result sheet is shown. Writes menu.png,
# dialog.png and result.png into the folder given.
# Usage: packaging/calc/screenshots.py BUILD_DIR OUT_DIR (needs xvfb, xdotool, x11-apps, netpbm)
import os
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
SOURCE = os.path.normpath(os.path.join(HERE, "..", ".."))
DISPLAY = ":77"
# Where the ZTK menu stands on the menu bar of a 1280 x 800 window, and its group
# "Tests Paramétriques".
MENU = (437, 9)
GROUP = (500, 164)
# The OK button of the t test's dialog, which opens at the top left (no window manager).
OK = (397, 140)


def shot(path):
    xwd = subprocess.run(["xwd", "-root", "-silent", "-display", DISPLAY], capture_output=True, check=True).stdout
    pnm = subprocess.run(["xwdtopnm"], input=xwd, capture_output=True, check=True).stdout
    with open(path, "wb") as f:
        f.write(subprocess.run(["pnmtopng"], input=pnm, capture_output=True, check=True).stdout)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=dict(os.environ, DISPLAY=DISPLAY),
                   check=True)
    time.sleep(1)


def key(*keys):
    subprocess.run(["xdotool"] + [a for k in keys for a in ("key", "--delay", "150", k)],
                   env=dict(os.environ, DISPLAY=DISPLAY), check=True)
    time.sleep(0.8)


def main(build, out):
    os.makedirs(out, exist_ok=True)
    xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1280x800x24", "-nolisten", "tcp"])
    time.sleep(1)
    os.environ["DISPLAY"] = DISPLAY
    import office_session
    office = office_session.Session(os.path.join(build, "packaging", "calc", "ztk.oxt"), headless=False)
    try:
        folder = tempfile.mkdtemp(prefix="ztk-shots-")
        book = os.path.join(folder, "sleep.ods")
        csv = office.desktop.loadComponentFromURL(
            "file://" + os.path.join(SOURCE, "examples", "sleep.csv"), "_blank", 0,
            (office_session.prop("Hidden", True), office_session.prop("FilterOptions", "44,34,76,1"),
             office_session.prop("FilterName", "Text - txt - csv (StarCalc)")))
        office.save(csv, book)
        csv.close(True)
        doc = office.open(book, hidden=False)
        frame = doc.CurrentController.Frame
        frame.ContainerWindow.setPosSize(0, 0, 1280, 800, 15)
        doc.CurrentController.select(doc.Sheets.getByIndex(0).getCellRangeByName("A1:B11"))
        time.sleep(3)
        click(*MENU)
        click(*GROUP)
        shot(os.path.join(out, "menu.png"))
        key("Escape", "Escape", "Escape")
        helper = office.ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", office.ctx)
        worker = threading.Thread(target=lambda: helper.executeDispatch(frame, "vnd.ztk.calc:23", "", 0, ()))
        worker.start()
        time.sleep(3)
        shot(os.path.join(out, "dialog.png"))
        click(*OK)
        worker.join(60)
        time.sleep(2)
        doc.CurrentController.ZoomValue = 55
        time.sleep(1)
        shot(os.path.join(out, "result.png"))
    finally:
        office.close()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
