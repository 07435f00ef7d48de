# Writes ztk's sheet into a new spreadsheet sheet: lines in column A, a labelled value
# as its label and its number, a table as its title, its heads and its rows; titles and
# heads bold, numbers stored in full and shown with the digits of ztk's sheet, columns
# fitted. The chart goes on the same sheet as the image of its SVG.
import re

import uno
from com.sun.star.awt import Point, Size
from com.sun.star.beans import PropertyValue
from com.sun.star.table import CellRangeAddress

BOLD = 150.0            # com.sun.star.awt.FontWeight.BOLD
PROSE_WIDTH = 9000      # 1/100 mm: column A fits its labels, long prose runs over
PX = 26.4583            # 1/100 mm per CSS pixel


def sheet_name(doc, base):
    """base without the characters a sheet name refuses, cut to 60, made unique."""
    base = re.sub(r"[\[\]*?:/\\']", "", base).strip()[:60] or "ZTK"
    sheets, name, k = doc.Sheets, base, 2
    while sheets.hasByName(name):
        suffix = " (%d)" % k
        name = base[:60 - len(suffix)] + suffix
        k += 1
    return name


def _is_title(kind, cells, first):
    if kind in ("title", "heads"):
        return True
    return kind == "line" and cells and (first or cells[0].rstrip().endswith(":"))


def layout(rows):
    """The grid of the sheet: (cells, bold row numbers, number cells with their shown
    text). Each row of ztk is a row of the grid, but the end of a table, which leaves a
    blank row only when the next row is not already blank."""
    grid, bold, numbers = [], [], []
    for kind, *cells in rows:
        if kind == "end":
            grid.append([])
            continue
        r = len(grid)
        if _is_title(kind, cells, r == 0):
            bold.append(r)
        out = []
        for c, cell in enumerate(cells):
            if isinstance(cell, dict):
                if cell["value"] is None:
                    out.append(cell["shown"])
                else:
                    out.append(float(cell["value"]))
                    numbers.append((r, c, cell["shown"]))
            else:
                out.append(cell)
        grid.append(out)
    # A table's end and the blank line the sheet writes after it make one blank row.
    cleaned, shift, rowmap = [], 0, {}
    for r, row in enumerate(grid):
        if not row and cleaned and not cleaned[-1]:
            shift += 1
            continue
        rowmap[r] = r - shift
        cleaned.append(row)
    bold = [rowmap[r] for r in bold if r in rowmap]
    numbers = [(rowmap[r], c, s) for r, c, s in numbers if r in rowmap]
    return cleaned, bold, numbers


def number_code(shown):
    """The format code (en-US) that shows a number with the digits ztk showed."""
    s = shown.strip().lstrip("+-")
    if "e" in s.lower():
        mantissa = re.split("[eE]", s)[0]
        decimals = len(mantissa.split(".")[1]) if "." in mantissa else 0
        return "0" + ("." + "0" * decimals if decimals else "") + "E+00"
    decimals = len(s.split(".")[1]) if "." in s else 0
    return "0" + ("." + "0" * decimals if decimals else "")


def _format_key(doc, code):
    """The key of an en-US format code converted to the workbook's language, so that a
    French workbook shows decimal commas."""
    us = uno.createUnoStruct("com.sun.star.lang.Locale")
    us.Language, us.Country = "en", "US"
    target = doc.CharLocale if doc.CharLocale.Language else us
    return doc.NumberFormats.addNewConverted(code, us, target)


def write(doc, sheet, rows):
    grid, bold, numbers = layout(rows)
    width = max([len(r) for r in grid] + [1])
    data = tuple(tuple(row + [""] * (width - len(row))) for row in grid)
    if data:
        sheet.getCellRangeByPosition(0, 0, width - 1, len(data) - 1).setDataArray(data)
    for r in bold:
        sheet.getCellRangeByPosition(0, r, width - 1, r).CharWeight = BOLD
    by_code = {}
    for r, c, shown in numbers:
        by_code.setdefault(number_code(shown), []).append((r, c))
    for code, cells in by_code.items():
        key = _format_key(doc, code)
        ranges = doc.createInstance("com.sun.star.sheet.SheetCellRanges")
        addresses = []
        for r, c in cells:
            a = CellRangeAddress()
            a.Sheet = sheet.RangeAddress.Sheet
            a.StartColumn = a.EndColumn = c
            a.StartRow = a.EndRow = r
            addresses.append(a)
        ranges.addRangeAddresses(tuple(addresses), False)
        ranges.NumberFormat = key
    columns = sheet.Columns
    for c in range(width):
        columns.getByIndex(c).OptimalWidth = True
    first = columns.getByIndex(0)
    if first.Width > PROSE_WIDTH:
        first.Width = PROSE_WIDTH
    return len(grid)


def add_chart(ctx, doc, sheet, svg_path, rows):
    """Inserts the SVG as an image (embedded in the workbook) below the results: to
    their right it would hide the long lines of prose that run over the empty cells."""
    provider = ctx.ServiceManager.createInstanceWithContext("com.sun.star.graphic.GraphicProvider", ctx)
    url = PropertyValue()
    url.Name, url.Value = "URL", uno.systemPathToFileUrl(svg_path)
    graphic = provider.queryGraphic((url,))
    shape = doc.createInstance("com.sun.star.drawing.GraphicObjectShape")
    sheet.DrawPage.add(shape)
    shape.Graphic = graphic
    shape.Name = "ZTK chart"
    with open(svg_path, encoding="utf-8") as f:
        head = f.read(600)
    w = re.search(r'width="([0-9.]+)"', head)
    h = re.search(r'height="([0-9.]+)"', head)
    y = sum(sheet.Rows.getByIndex(r).Height for r in range(rows)) + 500
    shape.Position = Point(500, y)
    shape.Size = Size(int(float(w.group(1)) * PX) if w else 16000, int(float(h.group(1)) * PX) if h else 9000)
    return shape
