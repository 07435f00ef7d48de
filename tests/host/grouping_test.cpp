// Rows split by a label column: labels in the order they first appear, rows in their
// order within a label, incomplete rows and empty labels left out.
#include <gtest/gtest.h>

#include <stdexcept>

#include "procedures/grouping.h"

TEST(Grouping, SplitsCompleteRowsByLabelInOrderOfAppearance) {
    const host::Table table{{{"x", {"1", "2", "", "4", "5", "6"}},
                             {"y", {"10", "20", "30", "40", "x", "60"}},
                             {"g", {"b", "a", "a", "b", "a", ""}}},
                            ','};
    const std::vector<host::LabelledGroup> groups = host::groupedColumns(table, "x,y", "g");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].label, "b");
    EXPECT_EQ(groups[0].columns[0], (std::vector<double>{1, 4}));
    EXPECT_EQ(groups[0].columns[1], (std::vector<double>{10, 40}));
    EXPECT_EQ(groups[1].label, "a");
    EXPECT_EQ(groups[1].columns[0], (std::vector<double>{2}));
    EXPECT_EQ(groups[1].columns[1], (std::vector<double>{20}));
}

TEST(Grouping, RefusesAMissingColumnOrNoCompleteRow) {
    const host::Table table{{{"x", {"1"}}, {"g", {""}}}, ','};
    EXPECT_THROW(host::groupedColumns(table, "x", "g"), std::runtime_error);
    EXPECT_THROW(host::groupedColumns(table, "x,z", "g"), std::runtime_error);
    EXPECT_THROW(host::groupedColumns(table, "x", "h"), std::runtime_error);
}
