// The host's settings: the values it accepts, where the file lives, and a file written
// then read back, refused when it holds what the host does not understand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "errors.h"
#include "io/settings.h"

namespace {

// A fresh folder under the system's temporary folder, removed at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X's in place, so the pattern must end with them and live in a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "ztk-settings-XXXXXX").string();
        // The result points into pattern, which dies with the constructor; the assignment copies
        // the text into path_ first.
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets an environment variable for the scope of a test, and restores it after.
class ScopedVariable {
public:
    // A null value unsets the variable. The name is kept as a pointer, so it must outlive the
    // object, as the string literals of the tests do.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied into a string before the change below, since setenv or unsetenv may invalidate
        // what getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means that the variable did not exist, so it is removed again rather than left
    // set to an empty text.
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(Settings, AlphaIsAProbabilityStrictlyBetweenZeroAndOne) {
    const struct {
        const char* text;
        // Empty when the text must be refused.
        std::optional<double> alpha;
    } cases[] = {{"0.05", 0.05}, {"5%", 0.05}, {"50\u2030", 0.05}, {"0.001", 0.001}, {"0.999", 0.999},
                 {"0", {}},      {"1", {}},    {"100%", {}},       {"-0.05", {}},    {"nan", {}},
                 {"inf", {}},    {"", {}},     {"%", {}},          {"0.05 ", {}},    {"5 %", {}},
                 {"0,05", 0.05}, {"1e-3", 0.001}, {"5,5%", 0.055}};
    for (const auto& c : cases) {
        const std::optional<double> got = host::parseAlpha(c.text);
        // Stops the test on a mismatch, so that c.alpha surely holds a value where it is
        // dereferenced below.
        ASSERT_EQ(got.has_value(), c.alpha.has_value()) << c.text;
        if (got) {
            // Equal within a few units in the last place, as the conversion of a percentage may
            // round: 5,5% against 0.055.
            EXPECT_DOUBLE_EQ(*got, *c.alpha) << c.text;
        }
    }
}

// The upper bound is included and the lower one is not: 100 passes, 0 and 100.5 fail. A number
// followed by other text, as 1.5x, is refused whole.
TEST(Settings, FenceIsAPositiveCoefficientUpToOneHundred) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"1.5", true}, {"3", true}, {"0.1", true}, {"100", true}, {"0", false},
                 {"-1.5", false}, {"100.5", false}, {"inf", false}, {"nan", false}, {"1.5x", false}};
    for (const auto& c : cases) EXPECT_EQ(host::parseFence(c.text).has_value(), c.valid) << c.text;
}

TEST(Settings, FileLivesInTheConfigurationFolderNamedByAbsolutePathsOnly) {
    {
        // Both variables are set in each block, so the result does not depend on the environment
        // of whoever runs the tests; they are restored at the closing brace, before the next
        // block.
        ScopedVariable xdg("XDG_CONFIG_HOME", "/config"), home("HOME", "/home/u");
        EXPECT_EQ(host::settingsPath(), std::filesystem::path("/config/ztk/options"));
    }
    {
        // A relative XDG_CONFIG_HOME is passed over, as is the empty one below, and the path falls
        // back to .config under HOME.
        ScopedVariable xdg("XDG_CONFIG_HOME", "relative/folder"), home("HOME", "/home/u");
        EXPECT_EQ(host::settingsPath(), std::filesystem::path("/home/u/.config/ztk/options"));
    }
    {
        ScopedVariable xdg("XDG_CONFIG_HOME", ""), home("HOME", "/home/u");
        EXPECT_EQ(host::settingsPath(), std::filesystem::path("/home/u/.config/ztk/options"));
    }
    {
        // With one variable unset and the other relative no folder is left, hence no path at all.
        ScopedVariable xdg("XDG_CONFIG_HOME", nullptr), home("HOME", "home/u");
        EXPECT_FALSE(host::settingsPath().has_value());
    }
}

TEST(Settings, WrittenFileReadsBackAndAMissingFileGivesTheDefaults) {
    TemporaryFolder folder;
    // The ztk folder does not exist yet: loading must bear that, and saving must create it.
    const std::filesystem::path file = folder.path() / "ztk" / "options";
    const host::Settings defaults = host::loadSettings(file);
    EXPECT_EQ(defaults.alpha, 0.05);
    EXPECT_EQ(defaults.fence, 1.5);
    // No path, which settingsPath gives when it finds no folder, is treated as a missing file.
    EXPECT_EQ(host::loadSettings(std::nullopt).alpha, 0.05);

    host::Settings chosen;
    chosen.alpha = 0.01;
    chosen.fence = 3;
    host::saveSettings(file, chosen);
    const host::Settings read = host::loadSettings(file);
    // Compared exactly: the text written must give back the same double.
    EXPECT_EQ(read.alpha, 0.01);
    EXPECT_EQ(read.fence, 3);
    EXPECT_EQ(host::settingsText(read), "alpha = 0.01\nfence = 3\n");
    // The folder is open to its owner alone (0700) and the file below is 0600; the mask leaves out
    // bits such as setgid, which a folder may inherit.
    EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // Overrides on top of what the file holds, each value checked.
    EXPECT_EQ(host::withOverrides(read, std::string("0.1"), std::nullopt).alpha, 0.1);
    // The value not overridden comes from the file (3), not from the default (1.5).
    EXPECT_EQ(host::withOverrides(read, std::string("0.1"), std::nullopt).fence, 3);
    // A bad value on the command line is a usage error (exit 2), not a data error.
    EXPECT_THROW(host::withOverrides(read, std::string("2"), std::nullopt), host::UsageError);
    EXPECT_THROW(host::withOverrides(read, std::nullopt, std::string("0")), host::UsageError);
}

TEST(Settings, FileWithAnUnknownLineOrValueIsRefused) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "options";
    const struct {
        const char* text;
        bool valid;
        // Expected values, where a key absent from the text keeps its default; the zeros of the
        // refused rows are never compared.
        double alpha, fence;
    } cases[] = {
        {"alpha = 0.1\n", true, 0.1, 1.5},
        {"# critical p\n\nfence=2\r\n", true, 0.05, 2},
        {"alpha = 1.5\n", false, 0, 0},
        {"alpha = \n", false, 0, 0},
        {"beta = 0.1\n", false, 0, 0},
        {"fence = -1\n", false, 0, 0},
        {"alpha\n", false, 0, 0},
    };
    for (const auto& c : cases) {
        // The temporary stream truncates the previous case's text and closes at the end of the
        // statement, so the load below reads the whole new text.
        std::ofstream(file) << c.text;
        if (c.valid) {
            const host::Settings s = host::loadSettings(file);
            EXPECT_EQ(s.alpha, c.alpha) << c.text;
            EXPECT_EQ(s.fence, c.fence) << c.text;
        } else {
            // A data error (exit 1): the command line itself was sound.
            try {
                host::loadSettings(file);
                ADD_FAILURE() << "accepted: " << c.text;
            } catch (const host::UsageError&) {
                // This handler stays before the std::runtime_error one, which would otherwise take
                // a UsageError deriving from it and let the case pass.
                ADD_FAILURE() << "a usage error: " << c.text;
            } catch (const std::runtime_error&) {
            }
        }
    }
    std::filesystem::remove(file);
    // A folder now bears the file's own name; the file had to go first, since create_directory
    // fails where a regular file stands.
    std::filesystem::create_directory(file);
    EXPECT_THROW(host::loadSettings(file), std::runtime_error) << "a folder in place of the file";
    EXPECT_THROW(host::saveSettings(file, host::Settings{}), std::runtime_error) << "a folder in place of the file";
}
