/*
 * Draws the Bland-Altman plot as an SVG file. The vertical range is fixed first, from the
 * differences and the reference lines, then the band and the lines are drawn, then the points, so
 * that the points lie on top. The legend stands in a strip to the right, whose width is added to
 * the document.
 */
#include "charts/blandaltman_chart.h"

#include <algorithm>

namespace host::charts {

void drawBlandAltmanChart(const std::string& path, const BlandAltmanTexts& texts, const BlandAltmanPlot& p) {
    constexpr double kLeft = 90, kTop = 44, kWidth = 520, kHeight = 380;
    std::vector<double> ys(p.differences);
    // The limits and 0 join the range, so these lines stay inside the plot even when no difference
    // comes near them.
    ys.insert(ys.end(), {p.lowLimit, p.highLimit, 0.0});
    double legendWidth = 0;
    for (const std::string* t : {&texts.bias, &texts.limits, &texts.biasInterval, &texts.equality})
        legendWidth = std::max(legendWidth, svg::textWidth(*t, 12) + 60);
    // With a widest label of 140, the legend takes 200 and the document is 90 + 520 + 30 + 200 =
    // 840 wide.
    svg::Document doc(kLeft + kWidth + 30 + legendWidth, kTop + kHeight + 70);
    svg::Plot plot(doc, kLeft, kTop, kWidth, kHeight, svg::rangeOf(p.means), svg::rangeOf(ys));
    plot.axes(texts.xLabel, texts.yLabel);
    plot.title(texts.title);
    const double x0 = plot.left(), x1 = plot.left() + plot.width();
    const char* red = "#d62728";
    // SVG y grows downwards, so the high bound gives the top edge and the subtraction a positive
    // height.
    doc.rect(x0, plot.py(p.biasHigh), x1 - x0, plot.py(p.biasLow) - plot.py(p.biasHigh), svg::colour(0), "", "band", 0.2);
    doc.line(x0, plot.py(0), x1, plot.py(0), "#888", 1, "2 3", "curve");
    doc.line(x0, plot.py(p.bias), x1, plot.py(p.bias), svg::colour(0), 2, "", "curve");
    for (double limit : {p.lowLimit, p.highLimit}) doc.line(x0, plot.py(limit), x1, plot.py(limit), red, 1.5, "6 4", "curve");
    svg::PixelSieve sieve;
    for (std::size_t i = 0; i < p.means.size(); ++i) {
        const double x = plot.px(p.means[i]), y = plot.py(p.differences[i]);
        // The sieve is consulted only above kMostMarks points; smaller plots draw every subject.
        if (p.means.size() > svg::kMostMarks && !sieve.first(x, y)) continue;
        doc.circle(x, y, 3.5, svg::colour(2), "#333", "point");
    }
    // Right of the data area, where no mark falls.
    svg::legend(doc, doc.width() - 8, kTop,
                {{"point", svg::colour(2), texts.yLabel},
                 {"line", svg::colour(0), texts.bias},
                 {"band", svg::colour(0), texts.biasInterval},
                 {"line", red, texts.limits},
                 {"line", "#888", texts.equality}});
    doc.save(path);
}

}  // namespace host::charts
