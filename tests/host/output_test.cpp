// The host's input and output end to end: a sheet that cannot be written (a full disk, a
// closed pipe) exits 1 with one line on standard error; a chart never replaces the data
// it was drawn from, and a failed write keeps the old file; a folder or an endless
// device as input is refused by name; the csv sheet neutralises formulas; the sheets of
// a million-row table take no more memory in csv or json than in text.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "io/files.h"
#include "messages.h"

namespace {

namespace fs = std::filesystem;

struct Exit {
    int status = -1;
    std::string out, err;  // standard output (when not redirected) and standard error
    long peakKiB = 0;      // the program's resident peak
};

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t linesIn(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

class HostOutput : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ztk-output-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs ztk with the arguments, standard output to stdoutTo (a file of the fixture
    // when empty), standard error to a file; its status and resident peak come from
    // wait4 on the program itself.
    Exit ztk(const std::string& args, const std::string& stdoutTo = "") const {
        const fs::path out = folder_ / "stdout", err = folder_ / "stderr";
        const std::string command = "XDG_CONFIG_HOME='" + folder_.string() + "' exec '" ZTK_PROGRAM "' " + args +
                                    " > '" + (stdoutTo.empty() ? out.string() : stdoutTo) + "' 2> '" +
                                    err.string() + "'";
        Exit run;
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child) return run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakKiB = usage.ru_maxrss;
        if (stdoutTo.empty()) run.out = slurp(out);
        run.err = slurp(err);
        return run;
    }

    fs::path file(const std::string& name, const std::string& bytes) const {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // y = 3 + x / 2 + noise over n rows, with decimal commas.
    fs::path rows(std::size_t n) const {
        std::mt19937 random(1);
        std::uniform_real_distribution<double> x(0, 100);
        std::normal_distribution<double> noise(0, 2);
        std::string bytes = "x;y\n";
        char line[64];
        for (std::size_t i = 0; i < n; ++i) {
            const double v = x(random);
            std::snprintf(line, sizeof line, "%.4f;%.4f\n", v, 3 + v / 2 + noise(random));
            for (char* c = line; *c; ++c)
                if (*c == '.') *c = ',';
            bytes += line;
        }
        return file("rows.csv", bytes);
    }

    fs::path folder_;
};

const std::string kIris = ZTK_EXAMPLES "/iris.csv";

TEST_F(HostOutput, AFullDiskExitsOneWithOneLine) {
    for (const char* format : {"text", "csv", "json"}) {
        const Exit run = ztk("describe '" + kIris + "' --format " + format, "/dev/full");
        EXPECT_EQ(run.status, 1) << format;
        EXPECT_EQ(run.err, "ztk describe: impossible d'écrire la feuille sur la sortie standard : disque plein\n");
    }
    EXPECT_EQ(ztk("--help", "/dev/full").status, 1);
    EXPECT_EQ(ztk("describe --help", "/dev/full").status, 1);
}

// A reader that stops after the first bytes: the rest of the sheet cannot be written.
TEST_F(HostOutput, AClosedPipeExitsOneWithOneLine) {
    const fs::path data = rows(20000), err = folder_ / "stderr";
    const std::string command = "exec '" ZTK_PROGRAM "' regression '" + data.string() +
                                "' --columns y,x 2> '" + err.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char start[16];
    ASSERT_EQ(std::fread(start, 1, sizeof start, pipe), sizeof start);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(slurp(err), "ztk regression: impossible d'écrire la feuille sur la sortie standard : la sortie a été "
                          "fermée\n");
}

TEST_F(HostOutput, AChartNeverReplacesItsDataAndAFailedOneKeepsTheOldFile) {
    const fs::path data = file("data.csv", slurp(kIris));
    const std::string before = slurp(data);
    const Exit same = ztk("describe '" + data.string() + "' --column Sepal.Length --svg '" + data.string() + "'");
    EXPECT_EQ(same.status, 2);
    EXPECT_EQ(linesIn(same.err), 1u);
    EXPECT_NE(same.err.find("désigne un fichier que l'analyse lit"), std::string::npos) << same.err;
    EXPECT_EQ(slurp(data), before);
    // The same file by another name.
    fs::create_hard_link(data, folder_ / "alias.csv");
    EXPECT_EQ(ztk("describe '" + data.string() + "' --svg '" + (folder_ / "alias.csv").string() + "'").status, 2);
    EXPECT_EQ(slurp(data), before);

    const Exit missing = ztk("describe '" + data.string() + "' --svg '" + (folder_ / "no" / "chart.svg").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(linesIn(missing.err), 1u);
    EXPECT_NE(missing.err.find("impossible d'écrire le graphique"), std::string::npos) << missing.err;

    const fs::path chart = folder_ / "chart.svg";
    EXPECT_EQ(ztk("describe '" + data.string() + "' --svg '" + chart.string() + "'").status, 0);
    EXPECT_NE(slurp(chart).find("<svg"), std::string::npos);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder_))
        if (entry.path().filename().string().rfind(".chart.svg.", 0) == 0) left.push_back(entry.path().string());
    EXPECT_TRUE(left.empty()) << left.front();
}

// A write cut short by the size limit of files (as a full disk would cut it) leaves the
// old file whole and no temporary file beside it.
TEST_F(HostOutput, AFailedReplacementKeepsTheOldFile) {
    const fs::path path = file("chart.svg", "ancien");
    struct sigaction ignore {}, saved{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &saved);
    rlimit limit{}, small{};
    getrlimit(RLIMIT_FSIZE, &limit);
    small = limit;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    try {
        host::replaceFile(path, std::string(4096, 'x'), host::msg::kChartNotWritten);
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    sigaction(SIGXFSZ, &saved, nullptr);
    EXPECT_EQ(message, "impossible d'écrire le graphique " + path.string() + " : fichier trop grand");
    EXPECT_EQ(slurp(path), "ancien");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);

    host::replaceFile(path, "nouveau", host::msg::kChartNotWritten);
    EXPECT_EQ(slurp(path), "nouveau");
}

TEST_F(HostOutput, AFolderOrAnEndlessDeviceIsRefusedByName) {
    const Exit folder = ztk("describe '" + folder_.string() + "'");
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "ztk describe: " + folder_.string() + " est un dossier, pas un fichier CSV\n");
    const Exit zero = ztk("describe /dev/zero");
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.err, "ztk describe: /dev/zero dépasse 1 Gio, la taille la plus grande que ztk lit\n");
}

TEST_F(HostOutput, TheCsvSheetNeutralisesFormulas) {
    const fs::path data = file("labels.csv", "=cmd|calc!A0;@SUM(A1)\n1;2\n3;4\n");
    const Exit run = ztk("describe '" + data.string() + "' --format csv");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("'=cmd|calc!A0"), std::string::npos);
    EXPECT_NE(run.out.find("'@SUM(A1)"), std::string::npos);
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_NE(line.rfind("=", 0), 0u) << line;
        EXPECT_EQ(line.find(";="), std::string::npos) << line;
    }
}

TEST_F(HostOutput, AOneColumnFrenchSheetAndItsExtraCells) {
    const Exit french = ztk("describe '" + file("poids.csv", "poids\n1,5\n2,5\n3,75\n4\n").string() + "' --format json");
    ASSERT_EQ(french.status, 0) << french.err;
    EXPECT_NE(french.out.find(": 2.9375"), std::string::npos) << french.out;
    const Exit extra = ztk("describe '" + file("extra.csv", "a;b\n1;2\n3;4;5;6\n7;8\n").string() + "' --column a");
    ASSERT_EQ(extra.status, 0) << extra.err;
    EXPECT_NE(extra.out.find("2 cellules au-delà des colonnes de l'en-tête ignorées, ligne 3\n"), std::string::npos);
}

// The residuals of a large regression go out row by row in every format: csv and json
// peak within 1.2 times the text sheet (before, json took 2.6 times as much).
TEST_F(HostOutput, LargeTablesStreamInEveryFormat) {
    const fs::path data = rows(262144);
    long peak[3] = {};
    const char* formats[] = {"text", "csv", "json"};
    for (int f = 0; f < 3; ++f) {
        const Exit run = ztk("regression '" + data.string() + "' --columns y,x --format " + formats[f], "/dev/null");
        ASSERT_EQ(run.status, 0) << run.err;
        peak[f] = run.peakKiB;
    }
    EXPECT_LE(peak[1], peak[0] * 6 / 5) << "csv " << peak[1] << " KiB, text " << peak[0] << " KiB";
    EXPECT_LE(peak[2], peak[0] * 6 / 5) << "json " << peak[2] << " KiB, text " << peak[0] << " KiB";
}

// A file of many columns gives one item per column: json writes each as it comes, so it
// peaks within 1.2 times the text sheet (before, 100,000 columns took 1.7 GB in json
// against 68 MB in text).
TEST_F(HostOutput, ManyColumnsStreamInJson) {
    constexpr int kColumns = 50000;
    std::string bytes;
    for (int c = 0; c < kColumns; ++c) {
        if (c > 0) bytes += ';';
        bytes += 'c';
        bytes += std::to_string(c);
    }
    for (int r = 0; r < 3; ++r) {
        bytes += '\n';
        for (int c = 0; c < kColumns; ++c) {
            if (c > 0) bytes += ';';
            bytes += std::to_string((c * 7 + r) % 13);
        }
    }
    const fs::path data = file("wide.csv", bytes + "\n");
    long peak[2] = {};
    const char* formats[] = {"text", "json"};
    for (int f = 0; f < 2; ++f) {
        const Exit run = ztk("describe '" + data.string() + "' --format " + formats[f], "/dev/null");
        ASSERT_EQ(run.status, 0) << run.err;
        peak[f] = run.peakKiB;
    }
    EXPECT_LE(peak[1], peak[0] * 6 / 5) << "json " << peak[1] << " KiB, text " << peak[0] << " KiB";
}

}  // namespace
