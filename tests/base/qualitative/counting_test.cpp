// Counting of observation labels by modality: the byte-for-byte rule, and the hashed
// count re-derived by comparing every label with every modality.
#include <cstring>
#include <random>

#include "qualitative/counting.h"
#include "tables.h"

namespace {

struct RuleCase {
    const char* name;
    std::vector<std::string> modalities, observations;
    std::vector<int32_t> counts;
};

// Shown by name in test listings.
inline void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

const std::string kLong49(49, 'z');

const RuleCase kRules[] = {
    {"CaseAndATrailingBlankMakeDifferentModalities", {"A", "a", "A "}, {"A", "a", "A ", "A", "A  ", " A"}, {2, 1, 1}},
    {"ALabelOfNoModalityIsCountedNowhere", {"A", "C"}, {"B", "A", "C", "B", "c"}, {1, 1}},
    {"ModalitiesWithOneLabelGetTheSameCount", {"oui", "non", "oui"}, {"oui", "non", "oui", "oui"}, {3, 1, 3}},
    {"AccentedLabelsCompareByTheirBytes", {"Équipage", "équipage", "Equipage"},
     {"équipage", "Équipage", "Équipage", "Equipage"}, {2, 1, 1}},
    {"TheEmptyLabelIsAModalityLikeAnyOther", {"", "x"}, {"", "x", "", ""}, {3, 1}},
    {"APrefixOrAnExtensionIsAnotherLabel", {"Groupe 1"}, {"Groupe 10", "Groupe 1", "Groupe", "Groupe 1\t"}, {1}},
    // Both are cut to their first 49 bytes when loaded, and then coincide.
    {"LabelsEqualInTheirFirst49BytesCoincide", {kLong49 + "modalité"}, {kLong49 + "autre", kLong49, "z"}, {2}},
};

}  // namespace

class CountingRule : public QualitativeTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CountingRule, CountsEveryObservationEqualToTheModality) {
    const RuleCase& c = GetParam();
    const auto M = static_cast<int32_t>(c.modalities.size());
    loadTables({c.observations}, M);
    loadModalities(c.modalities);
    std::vector<int32_t> obs(c.counts.size(), -1);
    EXPECT_EQ(ClEO(obs.data(), 0), c.counts.back()) << "ClEO returns the count of the last modality";
    EXPECT_EQ(obs, c.counts);
    EXPECT_EQ(table(0).observed, c.counts);
    int32_t sum = 0;
    for (int32_t n : c.counts) sum += n;
    EXPECT_EQ(table(0).total, sum);
}

INSTANTIATE_TEST_SUITE_P(ByteForByte, CountingRule, ::testing::ValuesIn(kRules), CaseName());

namespace {

// Writes label into a slot whose bytes past the NUL hold leftovers, as a slot written
// twice does.
base::LabelSlot slotOf(const std::string& label, std::mt19937& rng) {
    base::LabelSlot slot;
    for (char& ch : slot) ch = static_cast<char>('a' + rng() % 3);
    std::memcpy(slot.data(), label.c_str(), label.size() + 1);
    return slot;
}

std::vector<int32_t> countedPlainly(const std::vector<base::LabelSlot>& modalities,
                                    const std::vector<base::LabelSlot>& labels) {
    std::vector<int32_t> counts(modalities.size(), 0);
    for (std::size_t j = 0; j < modalities.size(); ++j)
        for (const auto& label : labels)
            if (std::strcmp(label.data(), modalities[j].data()) == 0) ++counts[j];
    return counts;
}

}  // namespace

// Short labels over a three-letter alphabet give many near misses ("ab", "abc",
// "b", ""), labels of no modality, and lists that repeat a label; the lists grow to
// thousands of labels, so that buckets are shared and probed.
TEST(ModalityIndex, CountsAsComparingEveryLabelWithEveryModality) {
    std::mt19937 rng(1234567);
    const auto randomLabel = [&](std::size_t maxLength) {
        std::string s(rng() % (maxLength + 1), ' ');
        for (char& ch : s) ch = "abA"[rng() % 3];
        return s;
    };
    const struct {
        std::size_t modalities, observations, maxLength;
    } sizes[] = {{1, 50, 2}, {2, 500, 1}, {7, 1000, 3}, {40, 2000, 3}, {300, 3000, 6}, {3000, 3000, 12}};
    for (const auto& size : sizes) {
        std::vector<base::LabelSlot> modalities, labels;
        for (std::size_t j = 0; j < size.modalities; ++j) modalities.push_back(slotOf(randomLabel(size.maxLength), rng));
        for (std::size_t i = 0; i < size.observations; ++i) labels.push_back(slotOf(randomLabel(size.maxLength), rng));
        std::vector<int32_t> counts(size.modalities, -1);
        base::ModalityIndex(modalities).count(labels, counts);
        EXPECT_EQ(counts, countedPlainly(modalities, labels)) << size.modalities << " modalities";
    }
}
