// Qualitative tables loaded the way the host loads them: one InitDataQ per table, one
// InitTabQ per observation label, then the modality list.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "../fixture.h"

class QualitativeTest : public BaseTest {
protected:
    using Labels = std::vector<std::string>;
    using Counts = std::vector<std::vector<int32_t>>;

    // Table t gets the labels tables[t]; every table has m modality slots.
    static void loadTables(const std::vector<Labels>& tables, int32_t m) {
        for (std::size_t t = 0; t < tables.size(); ++t) {
            int32_t flag = 3;
            const auto n = static_cast<int32_t>(tables[t].size());
            ASSERT_EQ(InitDataQ(n, m, t == 0 ? 0 : 1, &flag), n);
            for (int32_t s = 0; s < n; ++s)
                InitTabQ(tables[t][static_cast<std::size_t>(s)].c_str(), s, static_cast<int32_t>(t));
        }
    }

    static void loadModalities(const Labels& modalities, int32_t append = 0) {
        InitMod(static_cast<int32_t>(modalities.size()), append);
        const int32_t list = static_cast<int32_t>(base::state().modalityLists.size()) - 1;
        for (std::size_t j = 0; j < modalities.size(); ++j)
            InitTabMod(modalities[j].c_str(), static_cast<int32_t>(j), list);
    }

    // An r x M table of counts as r tables of labels "m0", "m1", ..., and its list.
    static void loadCounts(const Counts& counts) {
        const std::size_t m = counts.front().size();
        std::vector<Labels> tables(counts.size());
        Labels modalities;
        for (std::size_t j = 0; j < m; ++j) {
            char name[24];
            std::snprintf(name, sizeof name, "m%zu", j);
            modalities.emplace_back(name);
        }
        for (std::size_t t = 0; t < counts.size(); ++t)
            for (std::size_t j = 0; j < m; ++j)
                tables[t].insert(tables[t].end(), static_cast<std::size_t>(counts[t][j]), modalities[j]);
        loadTables(tables, static_cast<int32_t>(m));
        loadModalities(modalities);
    }

    // Table A holding the given counts and table B the observed ones, entered directly
    // over a list of as many modalities. Returns the column totals, and what CalEOQEff
    // returned in *sum.
    static std::vector<int32_t> enterGivenAndObserved(const std::vector<int32_t>& given,
                                                      const std::vector<int32_t>& observed, int32_t* sum = nullptr) {
        const auto m = static_cast<int32_t>(given.size());
        int32_t flag;
        InitDataQ(1, m, 0, &flag);
        InitDataQ(1, m, 1, &flag);
        Labels modalities;
        for (int32_t j = 0; j < m; ++j) modalities.emplace_back(1, static_cast<char>('a' + j));
        loadModalities(modalities);
        std::vector<int32_t> totals(given.size());
        const int32_t entered = CalEOQEff(given.data(), observed.data(), totals.data());
        if (sum != nullptr) *sum = entered;
        return totals;
    }

    static const base::QualTable& table(std::size_t t) { return base::state().tables.records.at(t); }
};
