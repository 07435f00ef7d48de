// Two paired series: on the left each subject's two measures joined by a line, on the
// right the differences A - B, one mark each, beside the zero line and their mean.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

struct PairsTexts {
    std::string pairsTitle, differencesTitle, valueLabel, differenceLabel, meanLabel;
};

// a and b hold the complete pairs, row by row; nameA and nameB name the two measures.
void drawPairsChart(const std::string& path, const PairsTexts& texts, const std::string& nameA,
                    const std::string& nameB, const std::vector<double>& a, const std::vector<double>& b);

}  // namespace host::charts
