# One procedure, as the menu's dialog and scripts/calc-run call it: the data of a range
# (its first row the column headers) through the engine, then a new sheet named after
# the procedure holding the result and its chart. On any failure the new sheet is
# removed, so the workbook is as it was.
import os
import tempfile

from . import engine, menu, sheet


def range_rows(cell_range):
    """The cells of a range as rows (numbers as floats, text as text), the trailing
    empty rows and columns dropped."""
    rows = [list(r) for r in cell_range.getDataArray()]
    while rows and all(v == "" for v in rows[-1]):
        rows.pop()
    width = 0
    for r in rows:
        used = [k for k, v in enumerate(r) if v != ""]
        if used:
            width = max(width, used[-1] + 1)
    return [r[:width] for r in rows]


def used_range(source_sheet):
    cursor = source_sheet.createCursor()
    cursor.gotoEndOfUsedArea(False)
    end = cursor.RangeAddress
    return source_sheet.getCellRangeByPosition(0, 0, end.EndColumn, end.EndRow)


def title_of(command):
    try:
        item = menu.item_for_command(menu.build(set(engine.commands())), command)
    except OSError:
        item = None
    return item.label if item else command


def run_procedure(ctx, doc, command, options, source):
    """Runs `command` with its ztk options on the cells of `source` (a cell range) and
    adds its result sheet to doc; returns the new sheet's name. Raises
    engine.EngineError with ztk's French message, leaving doc unchanged."""
    result = engine.run(command, range_rows(source), options)
    sheets = doc.Sheets
    name = sheet.sheet_name(doc, title_of(command))
    doc.lockControllers()
    try:
        sheets.insertNewByName(name, sheets.Count)
        try:
            target = sheets.getByName(name)
            rows = sheet.write(doc, target, result.rows)
            if result.svg:
                with tempfile.TemporaryDirectory(prefix="ztk-calc-") as folder:
                    path = os.path.join(folder, "charts.svg")
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(result.svg)
                    sheet.add_chart(ctx, doc, target, path, rows)
        except Exception:
            sheets.removeByName(name)
            raise
    finally:
        doc.unlockControllers()
    return name
