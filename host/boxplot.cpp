#include "boxplot.h"

#include <cstdio>

#include "format.h"

namespace host {
namespace {

constexpr int32_t kQuartileFences = 0;
constexpr int32_t kSampleChain = 1;

using Whisker = double(ZTK_CALL*)(double, int32_t, int32_t, int32_t);
using Classify = int32_t(ZTK_CALL*)(double, int32_t, int32_t, int32_t);
using Count = int32_t(ZTK_CALL*)(int32_t, int32_t);
using Value = double(ZTK_CALL*)(int32_t, int32_t, int32_t);

std::string valuesOf(Value value, int32_t i, int32_t count) {
    std::string text;
    for (int32_t j = 0; j < count; ++j) text += (j > 0 ? " ; " : "") + number(value(i, j, kSampleChain));
    return text.empty() ? "-" : text;
}

}  // namespace

void printBoxPlots(const Library& base, const std::vector<std::string>& legend, int legendStart,
                   const std::vector<std::string>& names, double fence) {
    const auto L = [&](int offset) { return legend.at(static_cast<std::size_t>(legendStart - 1 + offset)); };
    const auto quartile25 = base.bind<double(ZTK_CALL*)(int32_t)>("RetQ25");
    const auto median = base.bind<double(ZTK_CALL*)(int32_t)>("RetMed");
    const auto quartile75 = base.bind<double(ZTK_CALL*)(int32_t)>("RetQ75");
    const auto lowWhisker = base.bind<Whisker>("RetMinOutLo");
    const auto highWhisker = base.bind<Whisker>("RetMaxOutUp");
    const auto extremesUp = base.bind<Classify>("RetNExtUp");
    const auto extremesLo = base.bind<Classify>("RetNExtLo");
    const auto outliersUp = base.bind<Count>("RetNOutUp");
    const auto outliersLo = base.bind<Count>("RetNOutLo");
    const auto outlierUp = base.bind<Value>("RettOutUp");
    const auto outlierLo = base.bind<Value>("RettOutLo");
    const auto extremeUp = base.bind<Value>("RettExtUp");
    const auto extremeLo = base.bind<Value>("RettExtLo");

    std::printf("\n%s\n", L(1).c_str());
    for (std::size_t s = 0; s < names.size(); ++s) {
        const auto i = static_cast<int32_t>(s);
        const double low = lowWhisker(fence, i, kQuartileFences, kSampleChain);
        const double high = highWhisker(fence, i, kQuartileFences, kSampleChain);
        const int32_t nExtUp = extremesUp(fence, i, kQuartileFences, kSampleChain);
        const int32_t nExtLo = extremesLo(fence, i, kQuartileFences, kSampleChain);
        const int32_t nOutUp = outliersUp(i, kSampleChain);
        const int32_t nOutLo = outliersLo(i, kSampleChain);
        std::printf("  %s\n", names[s].c_str());
        const struct {
            int label;
            std::string value;
        } rows[] = {
            {10, number(low)},
            {9, number(quartile25(i))},
            {11, number(median(i))},
            {13, number(quartile75(i))},
            {12, number(high)},
            {14, valuesOf(outlierLo, i, nOutLo) + " | " + valuesOf(outlierUp, i, nOutUp)},
            {15, valuesOf(extremeLo, i, nExtLo) + " | " + valuesOf(extremeUp, i, nExtUp)},
        };
        for (const auto& row : rows) std::printf("    %s%s\n", padded(L(row.label), 24).c_str(), row.value.c_str());
    }
}

}  // namespace host
