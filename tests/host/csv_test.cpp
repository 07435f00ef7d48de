// The reading of CSV files as French spreadsheets write them: separators, quoted fields,
// encodings (detected and forced), decimal commas and grouped digits; the notes on the
// cells an analysis skips; the progress line of long work.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../case_name.h"
#include "io/csv.h"
#include "io/files.h"
#include "errors.h"
#include "progress.h"
#include "sheet/document.h"

namespace {

// Checks the CSV reader and the number parsing built on it, from raw bytes to the notes printed on
// a sheet. Most cases are written to a temporary file, which readCsv turns into a Table of named
// columns and a separator; numbersOf or numericColumns then turn cells into doubles under that
// separator. Notes are checked by capturing standard output around a call. The fixture holds a
// single path, so a second write within a test replaces the first file. The progress line is
// tested apart, on a stream of its own.
const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "host";

// A file of these bytes, removed with the fixture.
class CsvFile : public ::testing::Test {
protected:
    void TearDown() override {
        // An empty path_ means the test wrote no file, so there is nothing to remove.
        if (!path_.empty()) std::filesystem::remove(path_);
    }
    std::string write(const std::string& bytes) {
        // The process id keeps test processes running side by side from sharing a file. Within one
        // process the name stays the same, so the returned path holds these bytes only until the
        // next write or TearDown.
        path_ = std::filesystem::temp_directory_path() / ("ztk-csv-" + std::to_string(getpid()) + ".csv");
        // Binary mode keeps CR, LF and high bytes as given. The unnamed stream is destroyed at the
        // end of the statement, which flushes and closes the file before its path is handed to a
        // reader.
        std::ofstream(path_, std::ios::binary) << bytes;
        return path_.string();
    }
    std::filesystem::path path_;
};

std::vector<std::string> namesOf(const host::Table& t) {
    std::vector<std::string> names;
    for (const auto& c : t.columns) names.push_back(c.name);
    return names;
}

// Looks at the first character, so name must not be null. Case tables write "" for detection;
// other text goes through encodingNamed, the lookup that throws on an unknown name.
host::Encoding encodingOf(const char* name) { return *name ? host::encodingNamed(name) : host::Encoding::detect; }

// The outer index is the column, not the row: "A;B", "1,5;2", "3;4,25" gives {"1,5", "3"} and
// {"2", "4,25"}.
std::vector<std::vector<std::string>> cellsOf(const host::Table& t) {
    std::vector<std::vector<std::string>> cells;
    for (const auto& c : t.columns) cells.push_back(c.cells);
    return cells;
}

// The lines of text the notes made on a text sheet while f ran.
template <typename F>
std::vector<std::string> notesOf(F f) {
    host::Report sheet;
    // Started before the capture, so whatever starting a sheet may print stays out of the returned
    // lines.
    sheet.start("csv", host::Format::text);
    ::testing::internal::CaptureStdout();
    f(sheet);
    // Taken while sheet is still alive, so nothing its destruction might print is counted.
    std::istringstream out(::testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    // An empty capture yields no line at all, which is what a case expecting {} compares with.
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
}

struct ReadCase {
    const char* name;
    // Passed to write as a C string, so a case cannot contain a zero byte: the file would stop
    // there.
    const char* bytes;
    const char* encoding;  // forced, or "" to detect
    char separator;
    std::vector<std::string> names;
    // One inner list per column, each read down the rows.
    std::vector<std::vector<std::string>> cells;
};

// The separator comes from the header, outside quotes. Under a comma, a quoted "3,5" is stored as
// "3.5" and "1 234,5" as "1234.5", because numberIn refuses a decimal comma there; "x,y" is left
// alone, and semicolon files keep "1,5" as written. Blanks are trimmed outside quotes but kept
// inside. Rows of blanks vanish, a short row is filled with "", and cells past the header are
// dropped. The literal after the byte-order mark is split because the C of "Caf" would otherwise
// extend the hex escape.
const ReadCase kReads[] = {
    {"semicolon decimal commas CRLF", "A;B\r\n1,5;2\r\n3;4,25\r\n", "", ';', {"A", "B"}, {{"1,5", "3"}, {"2", "4,25"}}},
    {"comma with quoted decimal commas and grouped digits", "A,B\n\"3,5\",\"1 234,5\"\n\"x,y\",2\n", "", ',',
     {"A", "B"}, {{"3.5", "x,y"}, {"1234.5", "2"}}},
    {"quoted separators doubled quotes and line breaks",
     "Libell\xC3\xA9,Valeur\n\"Lot \"\"A\"\", premier\",1\n\"Lot B\r\nsur deux lignes\",2\n\"  espac\xC3\xA9  \",3\n", "",
     ',', {"Libell\xC3\xA9", "Valeur"},
     {{"Lot \"A\", premier", "Lot B\nsur deux lignes", "  espac\xC3\xA9  "}, {"1", "2", "3"}}},
    {"tab without semicolon or comma in the header", "A\tB\n1,5\t2\n", "", '\t', {"A", "B"}, {{"1,5"}, {"2"}}},
    {"semicolon inside a quoted head does not choose", "\"a;b\",c\n1,2\n", "", ',', {"a;b", "c"}, {{"1"}, {"2"}}},
    {"CR line ends, blank lines, short and long rows", "A;B\r\r1;2;extra\r  \r3\r", "", ';', {"A", "B"},
     {{"1", "3"}, {"2", ""}}},
    {"blanks around fields and text after a closing quote", " A , B \n 1 ,\"q\"x \n", "", ',', {"A", "B"},
     {{"1"}, {"qx"}}},
    {"Windows-1252 detected with the whole high table", "Caf\xE9;\x80;\x9C\n\x96;\x85;\x8A\n", "", ';',
     {"Caf\xC3\xA9", "\xE2\x82\xAC", "\xC5\x93"}, {{"\xE2\x80\x93"}, {"\xE2\x80\xA6"}, {"\xC5\xA0"}}},
    {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFTaille \xC3\xA9;B\n1;2\n", "", ';', {"Taille \xC3\xA9", "B"},
     {{"1"}, {"2"}}},
    {"Windows-1252 forced on UTF-8 bytes", "Taille \xC3\xA9;B\n1;2\n", "windows-1252", ';',
     {"Taille \xC3\x83\xC2\xA9", "B"}, {{"1"}, {"2"}}},
    {"byte-order mark before Windows-1252 bytes", "\xEF\xBB\xBF" "Caf\xE9;B\n1;2\n", "", ';', {"Caf\xC3\xA9", "B"},
     {{"1"}, {"2"}}},
    {"UTF-8 forced on valid UTF-8", "\xC3\xA9;B\n1;2\n", "utf-8", ';', {"\xC3\xA9", "B"}, {{"1"}, {"2"}}},
    // One column saved by a French spreadsheet: no separator in the header, one comma
    // between digits in the rows, read as decimal commas.
    {"one French column with decimal commas", "poids\r\n1,5\r\n2,5\r\n3,75\r\n4\r\n", "", ';', {"poids"},
     {{"1,5", "2,5", "3,75", "4"}}},
    {"one column of whole numbers stays comma-separated", "poids\n1\n2\n", "", ',', {"poids"}, {{"1", "2"}}},
    {"one header over two comma columns is no French column", "poids\n1,5,6\n2,5\n", "", ',', {"poids"},
     {{"1", "2"}}},
    {"one header over a comma between words is no French column", "nom\nDupont,Jean\n", "", ',', {"nom"},
     {{"Dupont"}}},
};

// The test base class comes in through CsvFile, so only WithParamInterface is added; TestWithParam
// would bring in a second one.
class Reading : public CsvFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(Reading, GivesTheColumnsInUtf8) {
    const ReadCase& c = GetParam();
    const host::Table table = host::readCsv(write(c.bytes), encodingOf(c.encoding));
    // Checked along with the cells because numbersOf needs it: the same text "3,25" is a number
    // under ';' and none under ','.
    EXPECT_EQ(table.separator, c.separator);
    EXPECT_EQ(namesOf(table), c.names);
    EXPECT_EQ(cellsOf(table), c.cells);
}

INSTANTIATE_TEST_SUITE_P(Files, Reading, ::testing::ValuesIn(kReads), CaseName());

struct RefusalCase {
    const char* name;
    const char* bytes;
    const char* encoding;
    // Compared as path + message with the whole text of the exception, hence the leading space.
    const char* message;  // after the file's path
};

const RefusalCase kRefusals[] = {
    {"unterminated quote names the line it opened on", "A,B\n1,2\n\"open,3\n4,5\n", "",
     " : ligne 3 : un champ entre guillemets n'est pas fermé"},
    {"invalid UTF-8 when forced names its line", "A;B\r\n1;2\r\nCaf\xE9;3\r\n", "utf-8",
     " : ligne 3 : pas de l'UTF-8 valide (--encoding utf-8 est donné)"},
    {"overlong UTF-8 form is not UTF-8", "A;B\n\xC0\xAF;1\n", "utf-8", " : ligne 2 : pas de l'UTF-8 valide (--encoding utf-8 est donné)"},
    {"nothing but blank lines", "\n  \r\n", "", " est vide"},
};

// The notes of the reading itself: filled cells beyond the header's columns, counted
// with their line; empty ones (a trailing separator) are no data.
TEST_F(CsvFile, NotesTheCellsBeyondTheHeadersColumns) {
    const struct {
        const char* bytes;
        std::vector<std::string> notes;
    } cases[] = {
        {"a;b\n1;2\n3;4;5;6\n7;8\n", {"2 cellules au-delà des colonnes de l'en-tête ignorées, ligne 3"}},
        {"a;b\n1;2;x\n", {"1 cellule au-delà des colonnes de l'en-tête ignorée, ligne 2"}},
        {"a;b\n\n1;2;x\n3;4\n5;6;;y;z\n",
         {"3 cellules au-delà des colonnes de l'en-tête ignorées, sur 2 lignes à partir de la ligne 3"}},
        {"a;b\n1;2;\n3;4;;\n", {}},
        {"a;b\n\"x\ny\";2;\"\"\n", {"1 cellule au-delà des colonnes de l'en-tête ignorée, ligne 2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notesOf([&](host::Report& sheet) { host::readCsv(write(c.bytes), host::Encoding::detect, &sheet); }),
                  c.notes)
            << c.bytes;
}

// "poids" / "1,5" / "2,5" ... as the analyses read it: the decimals kept, the mean right.
TEST_F(CsvFile, AOneColumnFrenchSheetKeepsItsDecimals) {
    const host::Table table = host::readCsv(write("poids\n1,5\n2,5\n3,75\n4\n"));
    host::Report sheet;
    // The file contains no semicolon, yet table.separator is ';', and passing it on is what lets
    // "1,5" be read as 1.5 here.
    const std::vector<double> x = host::numbersOf(table.columns.at(0), table.separator, sheet);
    EXPECT_EQ(x, (std::vector<double>{1.5, 2.5, 3.75, 4}));
    double sum = 0;
    for (double v : x) sum += v;
    // 11.75 / 4. These values and their sum have exact binary forms, so plain equality is enough.
    EXPECT_EQ(sum / 4, 2.9375);
}

// A folder, a file past the size limit and an endless device are refused by name,
// before they take the memory.
TEST_F(CsvFile, ReadsWithinAStatedSize) {
    const std::string path = write("a;b\n1;2\n");
    // Each of the two lines takes 4 bytes, so the file is exactly 8 long: the limit itself is
    // accepted, and the first case below shows that 7 is refused.
    EXPECT_EQ(host::fileBytes(path, 8), "a;b\n1;2\n");
    const struct {
        std::string path;
        std::size_t limit;
        std::string message;
    } cases[] = {
        {path, 7, path + " dépasse 7 octets, la taille la plus grande que ztk lit"},
        {"/dev/zero", std::size_t{1} << 20, "/dev/zero dépasse 1 Mio, la taille la plus grande que ztk lit"},
        {std::filesystem::temp_directory_path().string(), 100,
         std::filesystem::temp_directory_path().string() + " est un dossier, pas un fichier CSV"},
        {"/nonexistent/ztk.csv", 100, "impossible de lire /nonexistent/ztk.csv : fichier ou dossier introuvable"},
    };
    for (const auto& c : cases) {
        try {
            host::fileBytes(c.path, c.limit);
            // ADD_FAILURE rather than FAIL, so that one file read by mistake does not stop the
            // remaining cases.
            ADD_FAILURE() << c.path;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The folder must be refused through readCsv too, not only by a direct call to fileBytes.
    EXPECT_THROW(host::readCsv(std::filesystem::temp_directory_path().string()), std::runtime_error);
}

class Refusal : public CsvFile, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, IsADataErrorNamingTheFile) {
    const RefusalCase& c = GetParam();
    // Kept in a variable because the expected message begins with this very path.
    const std::string path = write(c.bytes);
    try {
        host::readCsv(path, encodingOf(c.encoding));
        // Reached only if the read succeeds; FAIL records the failure and leaves the test.
        FAIL() << "read";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), path + c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Refusal, ::testing::ValuesIn(kRefusals), CaseName());

TEST(Csv, AnUnknownEncodingIsAUsageError) {
    EXPECT_THROW(host::encodingNamed("latin-9"), host::UsageError);
}

// The same sheet saved by a French spreadsheet as Windows-1252 and as UTF-8 with a mark.
TEST(Csv, BothEncodingsOfTheFixtureReadAlike) {
    const host::Table windows = host::readCsv((kData / "mesures-windows-1252.csv").string());
    const host::Table utf8 = host::readCsv((kData / "mesures-utf-8.csv").string());
    EXPECT_EQ(namesOf(windows), (std::vector<std::string>{"Élève", "Taille (cm)", "Poids (kg)", "Cœur (bpm)"}));
    // The Windows-1252 table was just compared with literal names, so equality here fixes the
    // UTF-8 names as well.
    EXPECT_EQ(namesOf(utf8), namesOf(windows));
    EXPECT_EQ(cellsOf(utf8), cellsOf(windows));
    // The cell contains a semicolon and double quotes, so it tests quoting together with the
    // accents.
    EXPECT_EQ(windows.columns[0].cells[1], "Bérénice; dite \"Béré\"");
    // The dash and the euro sign sit in the 0x80 to 0x9F range, where Windows-1252 differs from
    // Latin-1; decoding as Latin-1 would fail here.
    EXPECT_EQ(windows.columns[0].cells[3], "Noël – 2 €");
    // notesOf returns only the printed lines, so the numbers leave the lambda through this
    // captured variable.
    std::vector<double> heights;
    EXPECT_EQ(notesOf([&](host::Report& sheet) { heights = host::numbersOf(windows.columns[1], windows.separator, sheet); }),
              (std::vector<std::string>{"1 cellule vide ignorée dans la colonne Taille (cm)"}));
    // The result is packed: the empty cell leaves no gap, so an index here is not a row number.
    EXPECT_EQ(heights, (std::vector<double>{162.5, 170.0, 158.4, 175.2, 165.0}));
}

TEST(Csv, NumbersFollowTheSeparatorsConventions) {
    // A space groups digits only in threes, so "12 34" and "1 2345" are refused, and not at all
    // under a comma separator. The decimal comma works with ';', tab and '.', but a cell may hold
    // only one decimal mark: "1,2,3" and "1,2.5" fail. Digits may be missing on one side of the
    // mark ("1.", ",5") but not after an exponent's e. "1e-999", too small for a double, is
    // refused rather than read as 0.
    const struct {
        const char* cell;
        char separator;
        bool number;
        double value;
    } cases[] = {
        {"1 234,5", ';', true, 1234.5},
        {"1\xC2\xA0" "234\xC2\xA0" "567", ';', true, 1234567},       // no-break spaces
        {"-1\xE2\x80\xAF" "000,25", '\t', true, -1000.25},           // narrow no-break space
        {"12 34", ';', false, 0},     {"1 2345", ';', false, 0},    {" 234", ';', true, 234},
        {"1 234", ',', false, 0},     {"+3,5", ';', true, 3.5},     {"+-3", ';', false, 0},
        {"3,5", '\t', true, 3.5},     {"3,5", '.', true, 3.5},        {" 2.5 ", ',', true, 2.5},
        {"1,2,3", ';', false, 0},     {"1,2.5", ';', false, 0},     {"1.", ';', true, 1},
        {",5", ';', true, 0.5},       {"1e", ',', false, 0},        {"1,5e3", ';', true, 1500},
        {"2E-2", ',', true, 0.02},    {"0x10", ',', false, 0},      {"inf", ',', false, 0},
        {"-", ',', false, 0},         {"1e-999", ',', false, 0},    {"-,5", ';', true, -0.5},
        {"1.5e+02", ',', true, 150},  {"0012", ',', true, 12},      {"1 234,5 ", ';', true, 1234.5},
    };
    for (const auto& c : cases) {
        const auto v = host::numberIn(c.cell, c.separator);
        EXPECT_EQ(v.has_value(), c.number) << c.cell << " with " << c.separator;
        // Reads the value only when one exists and was expected; a disagreement has already been
        // reported by the line above.
        if (v && c.number) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.cell;
        }
    }
}

TEST(Csv, NotesCountSkippedCellsButNotAShorterColumn) {
    // The run of blank cells at the end of a column is taken as the column being shorter. In the
    // first case the last three cells, " " included, go unmentioned and only the third cell counts
    // as empty. In the second, "n/a" closes the column, so both empty cells before it count.
    const struct {
        std::vector<std::string> cells;
        std::vector<std::string> notes;
    } cases[] = {
        {{"1", "x", "", "2", "", " ", ""},
         {"1 cellule vide ignorée dans la colonne B", "1 cellule non numérique ignorée dans la colonne B"}},
        {{"a", "b", "c", "", "", "5", "n/a"},
         {"2 cellules vides ignorées dans la colonne B", "4 cellules non numériques ignorées dans la colonne B"}},
        {{"1", "2", "", ""}, {}},
        {{"texte", "", "seul"}, {}},  // a column with no number is not used at all
    };
    for (const auto& c : cases) {
        const host::Column column{"B", c.cells};
        EXPECT_EQ(notesOf([&](host::Report& sheet) { host::numbersOf(column, ';', sheet); }), c.notes) << c.cells.size();
    }
}

TEST(Csv, CompleteRowsNoteTheDroppedRowsOrPairs) {
    // For A and B, rows 2, 3 and 5 lack a number on one side, so 3 pairs are dropped and rows 1, 4
    // and 6 remain. Adding C also drops row 6, which makes 4. Rows blank in every chosen column,
    // such as row 7, are not counted.
    const host::Table table{{{"A", {"1", "2", "", "4", "x", "6", ""}},
                             {"B", {"1", "", "3", "4", "5", "6", "", ""}},
                             {"C", {"1", "1", "1", "1", "1", "", "", "", ""}}},
                            ';'};
    std::vector<std::vector<double>> pairs;
    EXPECT_EQ(notesOf([&](host::Report& sheet) { pairs = host::numericColumns(table, "A,B", sheet, true); }),
              (std::vector<std::string>{"3 paires incomplètes écartées (colonnes A, B)"}));
    // One list per column, A then B, not one per pair.
    EXPECT_EQ(pairs, (std::vector<std::vector<double>>{{1, 4, 6}, {1, 4, 6}}));
    EXPECT_EQ(notesOf([&](host::Report& sheet) { host::numericColumns(table, "A,B,C", sheet, true); }),
              (std::vector<std::string>{"4 lignes incomplètes écartées (colonnes A, B, C)"}));
    EXPECT_EQ(notesOf([&](host::Report& sheet) { host::numericColumns(table, "B,C", sheet, true); }),
              (std::vector<std::string>{"2 paires incomplètes écartées (colonnes B, C)"}));
    // Two names give the word for pairs and three the word for rows; a count of 1 takes the
    // singular, and 0 prints nothing.
    EXPECT_EQ(notesOf([&](host::Report& sheet) { host::noteSkippedRows(sheet, 1, {"A", "B"}); }),
              (std::vector<std::string>{"1 paire incomplète écartée (colonnes A, B)"}));
    EXPECT_EQ(notesOf([&](host::Report& sheet) { host::noteSkippedRows(sheet, 0, {"A", "B"}); }), std::vector<std::string>{});
    // Side by side, each column keeps its own numbers and notes its own cells.
    EXPECT_EQ(notesOf([&](host::Report& sheet) { host::numericColumns(table, "A,C", sheet); }),
              (std::vector<std::string>{"1 cellule vide ignorée dans la colonne A",
                                        "1 cellule non numérique ignorée dans la colonne A"}));
}

// A file past the progress threshold reads the same (standard error is not a terminal
// under the tests, so nothing is drawn).
TEST_F(CsvFile, AMillionRowsReadWhole) {
    std::string bytes = "x;y\n";
    constexpr int kRows = 1 << 20;
    for (int r = 0; r < kRows; ++r) bytes += std::to_string(r % 1000) + ",5;" + std::to_string(r) + "\n";
    // Guards the premise of the test: with shorter rows it would still pass, but no longer on a
    // large file. The rows built here come to roughly 13 million bytes.
    ASSERT_GT(bytes.size(), std::size_t{8} << 20);
    const host::Table table = host::readCsv(write(bytes));
    ASSERT_EQ(table.columns.size(), 2u);
    host::Report sheet;
    const std::vector<double> x = host::numbersOf(table.columns[0], table.separator, sheet);
    ASSERT_EQ(x.size(), std::size_t{kRows});
    // The last row is 1048575, whose remainder by 1000 is 575, so its cell "575,5" must read as
    // 575.5.
    EXPECT_EQ(x.back(), (kRows - 1) % 1000 + 0.5);
    EXPECT_EQ(table.columns[1].cells.back(), std::to_string(kRows - 1));
}

// The progress line, drawn on a file: nothing for short work, the percentage or the
// seconds elapsed for long work, then the line erased.
TEST(Progress, DrawsOnlyForLongWorkAndErasesItsLine) {
    const struct {
        const char* name;
        double fraction;  // negative: no update
        int milliseconds;
        const char* drawn;  // last line drawn, "" when nothing
    } cases[] = {
        {"short", 0.5, 0, ""},
        {"percentage", 0.425, 1100, "\rCalcul : 42 %"},
        {"seconds", -1, 1100, "\rCalcul : 0 s"},
    };
    for (const auto& c : cases) {
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        {
            // The inner block ends the Progress before the file is rewound, so the erasing made at
            // its end is part of the text read back.
            host::Progress progress("Calcul", out);
            if (c.fraction >= 0) progress.update(c.fraction);
            // Nothing is called during the pause, so a line has to appear without any further
            // update.
            std::this_thread::sleep_for(std::chrono::milliseconds(c.milliseconds));
        }
        std::rewind(out);
        std::string text;
        // ch is an int so that EOF stays distinct from every byte value.
        for (int ch; (ch = std::fgetc(out)) != EOF;) text += static_cast<char>(ch);
        std::fclose(out);
        if (*c.drawn == '\0') {
            EXPECT_EQ(text, "") << c.name;
            continue;
        }
        // The leading carriage return takes no column, hence the - 1: "\rCalcul : 42 %" has 14
        // characters and is covered by 13 spaces. Bytes equal columns here because the text is
        // ASCII.
        const std::string erase = "\r" + std::string(std::string(c.drawn).size() - 1, ' ') + "\r";
        // Must stop the test on failure: the subtraction in the next line would wrap around on a
        // shorter text.
        ASSERT_GE(text.size(), erase.size()) << c.name;
        EXPECT_EQ(text.substr(text.size() - erase.size()), erase) << c.name;
        EXPECT_NE(text.find(c.drawn), std::string::npos) << c.name << ": " << text;
    }
    // Standard error captured to a file is no terminal.
    ::testing::internal::CaptureStderr();
    {
        // The block closes before the captured text is read, so output from the destructor would
        // be caught too.
        host::Progress quiet("Calcul");
        quiet.update(0.5);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
