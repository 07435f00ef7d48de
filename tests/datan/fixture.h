// Every test starts from a freshly loaded library, as a host's new analysis would.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "../case_name.h"
#include "ZTKDatAn.h"
#include "state.h"

class DatAnTest : public ::testing::Test {
protected:
    void SetUp() override { datan::resetState(); }

    // Columns loaded in order with one loader (append = 0 for the first).
    template <typename Loader>
    static void loadColumns(Loader loader, const std::vector<std::vector<double>>& columns) {
        int32_t flag = 7;
        for (std::size_t j = 0; j < columns.size(); ++j)
            ASSERT_EQ(loader(columns[j].data(), static_cast<int32_t>(columns[j].size()), j == 0 ? 0 : 1, &flag),
                      j == 0 || loader != &AD_InitDataAFC ? static_cast<int32_t>(columns[j].size())
                                                         : static_cast<int32_t>(columns[0].size()));
    }
};
