# The one engine: the ztk executable of this extension, run on the selection written
# to a temporary CSV file, its sheet read as JSON lines (--format cells) and its charts
# as the SVG file of --svg. A failure is ztk's exit status and its French message.
import csv
import json
import os
import re
import subprocess
import tempfile

from . import texts


class EngineError(Exception):
    """A run that ztk refused: the message is its French line on standard error."""


def executable():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.environ.get("ZTK_CALC_ENGINE") or os.path.normpath(os.path.join(here, "..", "..", "..", "bin", "ztk"))


def _runnable(path):
    """The engine, made executable: a zip archive keeps no file modes, so the copy that
    unopkg unpacked may lack its x bit."""
    if os.path.exists(path) and not os.access(path, os.X_OK):
        os.chmod(path, 0o755)
    return path


def _ztk(args):
    # The help needs no library (and the lists of --help take no --libdir before them).
    libdir = [] if "--help" in args else ["--libdir", texts.library_dir()]
    return subprocess.run([_runnable(executable())] + libdir + list(args),
                          capture_output=True, text=True, encoding="utf-8", errors="replace")


_commands = None


def commands():
    """The commands of `ztk --help`, in its order."""
    global _commands
    if _commands is None:
        out = _ztk(["--help"]).stdout
        _commands = re.findall(r"^  ztk ([a-z0-9]+) ", out, flags=re.M)
    return _commands


_helps = {}


def command_help(command):
    """The French --help of a command: its usage line, summary and options."""
    if command not in _helps:
        _helps[command] = _ztk([command, "--help"]).stdout
    return _helps[command]


def draws(command):
    return "--svg" in command_help(command)


def _cell_text(value):
    if isinstance(value, float):
        return str(int(value)) if value.is_integer() and abs(value) < 1e15 else repr(value)
    return value


def write_csv(path, rows):
    """rows: the cells of the data (first row the headers), numbers as floats."""
    with open(path, "w", encoding="utf-8", newline="") as f:
        writer = csv.writer(f, lineterminator="\n")
        for row in rows:
            writer.writerow([_cell_text(v) for v in row])


class Result:
    def __init__(self, rows, svg):
        self.rows = rows  # [kind, cell, ...], a number cell {"value", "shown"}
        self.svg = svg    # the SVG text, or None


def run(command, data_rows, options):
    """Runs ztk COMMAND on the data with its options; raises EngineError with the
    French message when ztk fails."""
    with tempfile.TemporaryDirectory(prefix="ztk-calc-") as folder:
        data = os.path.join(folder, "selection.csv")
        write_csv(data, data_rows)
        args = [command]
        # samplesize takes its question first, repeat its test: the words before the file.
        lead = [o for o in options[:1] if not o.startswith("-")]
        args += lead + [data] + options[len(lead):] + ["--encoding", "utf-8", "--format", "cells"]
        svg = os.path.join(folder, "charts.svg")
        if draws(command):
            args += ["--svg", svg]
        done = _ztk(args)
        if done.returncode != 0:
            lines = [l for l in done.stderr.splitlines() if l.strip()]
            raise EngineError(lines[0] if lines else "ztk %s : échec (code %d)" % (command, done.returncode))
        rows = [json.loads(line) for line in done.stdout.splitlines() if line.strip()]
        chart = None
        if os.path.exists(svg) and os.path.getsize(svg) > 0:
            with open(svg, encoding="utf-8") as f:
                chart = f.read()
        return Result(rows, chart)
