// The three renderers of a sheet: the csv cell (decimal commas, quoting, neutralised
// formulas), the json string and number (escaping, invalid UTF-8, whole numbers as
// integers), the json layout written as the items come (lists, prose, tables, notes,
// duplicate keys), and whom each item is for.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "sheet/document.h"
#include "sheet/renderer.h"

namespace {

using host::Cell;
using host::Format;
using host::Report;
using host::Row;

// The sheet of f in a format, as the sink received it.
template <typename F>
std::string sheetOf(Format format, F f) {
    Report sheet;
    std::string out;
    sheet.start("essai", format, [&out](std::string_view text) { out.append(text); });
    f(sheet);
    sheet.finish();
    return out;
}

TEST(CsvCell, WritesDecimalCommasQuotesAndNeutralisesFormulas) {
    const struct {
        Cell cell;
        const char* written;
    } cases[] = {
        {Cell("2.5", 2.5), "2,5"},
        {Cell("-1.5", -1.5), "-1,5"},
        {Cell("plain"), "plain"},
        {Cell("a;b"), "\"a;b\""},
        {Cell("dit \"oui\""), "\"dit \"\"oui\"\"\""},
        {Cell("deux\nlignes"), "\"deux\nlignes\""},
        {Cell("=cmd|calc!A0"), "'=cmd|calc!A0"},
        {Cell("=a;b"), "\"'=a;b\""},
        {Cell("@SUM(A1)"), "'@SUM(A1)"},
        {Cell("+cmd"), "'+cmd"},
        {Cell("-x"), "'-x"},
        {Cell("\tcmd"), "'\tcmd"},
        {Cell("\rcmd"), "\"'\rcmd\""},
        {Cell("-3,5"), "-3,5"},  // a number typed as text is no formula
        {Cell("+12"), "+12"},
        {Cell("-"), "'-"},
        {Cell("a=b"), "a=b"},
        {Cell(""), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(host::csvCell(c.cell), c.written) << c.cell.text;
}

TEST(JsonString, EscapesQuotesControlsAndInvalidBytes) {
    const struct {
        std::string text, written;
    } cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"tab\tline\n", "\"tab\\u0009line\\u000a\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"caf\xC3\xA9 \xE2\x82\xAC", "\"caf\xC3\xA9 \xE2\x82\xAC\""},
        {"caf\xE9", "\"caf\xEF\xBF\xBD\""},     // a Windows-1252 byte
        {"\xC3", "\"\xEF\xBF\xBD\""},            // a sequence cut short
        // Bytes that look like a lead and its followers but are no UTF-8: a lead that
        // no sequence has, an overlong form, a surrogate, a code point above U+10FFFF.
        {"\xF8\x88\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xE0\x80\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},  // U+1F600 stays
    };
    for (const auto& c : cases) {
        std::string out;
        host::appendJsonString(out, c.text);
        EXPECT_EQ(out, c.written);
    }
}

TEST(JsonNumber, WritesWholeNumbersAsIntegers) {
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {100000, "100000"},
        {1048576, "1048576"},
        {-42, "-42"},
        {0, "0"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {1e-300, "1e-300"},
        {999999999999999, "999999999999999"},
        {1e15, "1e+15"},  // beyond, the shortest form
        {std::nan(""), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : cases) {
        std::string out;
        host::appendJsonNumber(out, c.value);
        EXPECT_EQ(out, c.written) << c.value;
    }
}

// One sheet of every kind of item, as each renderer writes it.
void sample(Report& sheet) {
    sheet.line("Titre");
    sheet.value("n", "Nb", host::whole(100000), 6);
    sheet.note("1 cellule vide ignorée dans la colonne B");
    sheet.datum("seul_json", Cell("oui"));
    sheet.shownValue("Seul texte", Cell("oui"), 12);
    for (const char* name : {"A", "B"}) {
        sheet.beginItem("groups");
        sheet.datum("name", name);
        sheet.end();
        sheet.line("  entre deux groupes");
    }
    sheet.begin("test");
    sheet.flag("rejected", true);
    sheet.value("p", "p = ", host::num(0.25), 4);
    sheet.end();
    sheet.table("t", "Tableau", {"x", "y"}, {{"x", "y"}, {"=1", host::num(1.5)}});
    sheet.shownTable("Vu", {{"a", "b"}, {"c", host::num(2)}});
}

TEST(Renderers, TextShowsTheSheetItemsAndLaysOutTheTables) {
    EXPECT_EQ(sheetOf(Format::text, sample),
              "Titre\n"
              "  Nb    100000\n"
              "1 cellule vide ignorée dans la colonne B\n"
              "  Seul texte  oui\n"
              "  entre deux groupes\n"
              "  entre deux groupes\n"
              "  p =  0.25\n"
              "Tableau\n"
              "  x      y\n"
              "  =1   1.5\n"
              "\n"
              "Vu\n"
              "  a   b\n"
              "  c   2\n"
              "\n");
}

TEST(Renderers, CsvWritesRowsAfterTheByteOrderMark) {
    EXPECT_EQ(sheetOf(Format::csv, sample),
              "\xEF\xBB\xBF"
              "Titre\r\n"
              "Nb;100000\r\n"
              "1 cellule vide ignorée dans la colonne B\r\n"
              "Seul texte;oui\r\n"
              "entre deux groupes\r\n"
              "entre deux groupes\r\n"
              "p = ;0,25\r\n"
              "Tableau\r\n"
              "x;y\r\n"
              "'=1;1,5\r\n"
              "\r\n"
              "Vu\r\n"
              "a;b\r\n"
              "c;2\r\n"
              "\r\n");
}

// The rows of the csv sheet for the spreadsheet extension: in order, the number in full
// beside the text shown (null when it is not finite), a formula left as text.
TEST(Renderers, CellsWritesTheSheetRowsWithTheirNumbersInFull) {
    EXPECT_EQ(sheetOf(Format::cells, sample),
              "[\"line\", \"Titre\"]\n"
              "[\"value\", \"Nb\", {\"value\": 100000, \"shown\": \"100000\"}]\n"
              "[\"note\", \"1 cellule vide ignorée dans la colonne B\"]\n"
              "[\"value\", \"Seul texte\", \"oui\"]\n"
              "[\"line\", \"entre deux groupes\"]\n"
              "[\"line\", \"entre deux groupes\"]\n"
              "[\"value\", \"p = \", {\"value\": 0.25, \"shown\": \"0.25\"}]\n"
              "[\"title\", \"Tableau\"]\n"
              "[\"heads\", \"x\", \"y\"]\n"
              "[\"row\", \"=1\", {\"value\": 1.5, \"shown\": \"1.5\"}]\n"
              "[\"end\"]\n"
              "[\"title\", \"Vu\"]\n"
              "[\"heads\", \"a\", \"b\"]\n"
              "[\"row\", \"c\", {\"value\": 2, \"shown\": \"2\"}]\n"
              "[\"end\"]\n");
    const auto full = [](Report& sheet) {
        sheet.value("r", "r", host::num(0.1 + 0.2), 2);
        sheet.value("f", "F", host::num(std::nan("")), 2);
    };
    EXPECT_EQ(sheetOf(Format::cells, full),
              "[\"value\", \"r\", {\"value\": 0.30000000000000004, \"shown\": \"0.3\"}]\n"
              "[\"value\", \"F\", {\"value\": null, \"shown\": \"" + host::num(std::nan("")).text + "\"}]\n");
}

TEST(Renderers, JsonWritesTheDataAsItComesAndTheNotesLast) {
    EXPECT_EQ(sheetOf(Format::json, sample),
              "{\n"
              "  \"analysis\": \"essai\",\n"
              "  \"results\": {\n"
              "    \"n\": 100000,\n"
              "    \"seul_json\": \"oui\",\n"
              "    \"groups\": [\n"
              "      {\n"
              "        \"name\": \"A\"\n"
              "      },\n"
              "      {\n"
              "        \"name\": \"B\"\n"
              "      }\n"
              "    ],\n"
              "    \"test\": {\n"
              "      \"rejected\": true,\n"
              "      \"p\": 0.25\n"
              "    },\n"
              "    \"t\": {\n"
              "      \"title\": \"Tableau\",\n"
              "      \"columns\": [\"x\", \"y\"],\n"
              "      \"heads\": [\"x\", \"y\"],\n"
              "      \"rows\": [\n"
              "        [\"=1\", 1.5]\n"
              "      ]\n"
              "    },\n"
              "    \"text\": [\"Titre\", \"entre deux groupes\", \"entre deux groupes\"]\n"
              "  },\n"
              "  \"notes\": [\"1 cellule vide ignorée dans la colonne B\"]\n"
              "}\n");
}

TEST(Renderers, JsonKeepsEmptyListsSectionsAndTables) {
    EXPECT_EQ(sheetOf(Format::json,
                      [](Report& sheet) {
                          sheet.list("outliers", {});
                          sheet.list("values", {host::num(1), Cell("a")});
                          sheet.begin("empty");
                          sheet.end();
                          sheet.table("none", "", {}, std::vector<Row>{});
                      }),
              "{\n"
              "  \"analysis\": \"essai\",\n"
              "  \"results\": {\n"
              "    \"outliers\": [],\n"
              "    \"values\": [1, \"a\"],\n"
              "    \"empty\": {},\n"
              "    \"none\": {\n"
              "      \"title\": \"\",\n"
              "      \"columns\": [],\n"
              "      \"heads\": [],\n"
              "      \"rows\": []\n"
              "    }\n"
              "  },\n"
              "  \"notes\": []\n"
              "}\n");
}

TEST(Renderers, AKeyWrittenTwiceInASectionIsAFault) {
    const std::vector<void (*)(Report&)> twice = {
        [](Report& s) {
            s.datum("a", Cell("1"));
            s.value("a", "A", Cell("2"));
        },
        [](Report& s) {
            s.begin("a");
            s.end();
            s.flag("a", true);
        },
        // A list closes when another key follows; its key cannot open again.
        [](Report& s) {
            s.beginItem("g");
            s.end();
            s.datum("x", Cell("1"));
            s.beginItem("g");
        },
        [](Report& s) {
            s.line("prose");
            s.datum("text", Cell("1"));
        },
    };
    for (const auto& write : twice) EXPECT_THROW(sheetOf(Format::json, write), std::logic_error);
    // The same key in two sections is two keys.
    EXPECT_NO_THROW(sheetOf(Format::json, [](Report& s) {
        s.begin("a");
        s.datum("k", Cell("1"));
        s.end();
        s.begin("b");
        s.datum("k", Cell("1"));
        s.end();
    }));
}

TEST(Renderers, ANoteGivenTwiceIsWrittenOnce) {
    for (Format format : {Format::text, Format::csv}) {
        const std::string out = sheetOf(format, [](Report& s) {
            s.note("n");
            s.note("n");
        });
        EXPECT_EQ(out.find("n"), out.rfind("n"));
    }
}

// A produced table is asked for each row once, in every format, and never kept as
// cells: the text layout keeps the texts alone until it knows the widths.
TEST(Renderers, AProducedTableIsReadRowByRow) {
    for (Format format : {Format::text, Format::csv, Format::json}) {
        std::size_t asked = 0;
        const std::string out = sheetOf(format, [&asked](Report& s) {
            s.table("rows", "", {"i", "v"}, 1001, [&asked](std::size_t r) -> Row {
                ++asked;
                if (r == 0) return {"i", "v"};
                return {host::whole(static_cast<int64_t>(r)), host::num(0.5 * static_cast<double>(r))};
            });
        });
        EXPECT_EQ(asked, 1001u);
        EXPECT_NE(out.find("1000"), std::string::npos);
        EXPECT_NE(out.find("500"), std::string::npos);
    }
}

// Produced or stored, a table reads the same: empty cells, rows of different lengths,
// accented texts, and more text than a block of the kept texts holds (2 MB).
TEST(Renderers, AProducedTableReadsAsTheStoredOne) {
    std::vector<Row> rows = {{"N°", "texte", "valeur"}, {"1", "", host::num(1.5)}, {"2", "é à ç"},
                             {"3", std::string(999, 'x'), host::num(-2)}, {"", "", ""}};
    for (int r = 0; r < 6000; ++r) rows.push_back({host::whole(r), std::string(static_cast<std::size_t>(r % 700), 'y')});
    for (Format format : {Format::text, Format::csv, Format::json}) {
        const std::string stored = sheetOf(format, [&](Report& s) { s.table("t", "titre", {"n", "t", "v"}, rows); });
        const std::string produced = sheetOf(format, [&](Report& s) {
            s.table("t", "titre", {"n", "t", "v"}, rows.size(), [&](std::size_t r) { return rows[r]; });
        });
        EXPECT_EQ(produced, stored);
    }
}

}  // namespace
