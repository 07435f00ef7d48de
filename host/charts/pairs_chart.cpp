/*
 * Draws paired measures as two plots in one SVG document: a line per pair on the left, a strip of
 * differences a - b on the right. The layout constants place both plots and, with the legend's
 * estimated width, size the document before drawing starts. The loops run over a and index b
 * alongside, so b must be at least as long as a.
 */
#include "charts/pairs_chart.h"

#include <algorithm>
#include <cmath>

namespace host::charts {
namespace {

constexpr double kTop = 44, kHeight = 380, kLeft = 80, kPanel = 300, kGap = 110;

void drawPairs(svg::Document& doc, const PairsTexts& texts, const std::string& nameA, const std::string& nameB,
               const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> all(a);
    all.insert(all.end(), b.begin(), b.end());
    // One y range over both measures, so that the two ends of a line compare. The x range 0.5 to
    // 2.5 puts the ends at pixels 155 and 305.
    svg::Plot plot(doc, kLeft, kTop, kPanel, kHeight, {0.5, 2.5}, svg::rangeOf(all));
    plot.axes("", texts.valueLabel, {nameA, nameB});
    plot.title(texts.pairsTitle);
    // A line that rises and one that falls in two tones, so that the direction of each
    // subject's change reads at a glance.
    svg::PixelSieve sieve;
    doc.open("pairs");
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double x1 = plot.px(1), y1 = plot.py(a[i]), x2 = plot.px(2), y2 = plot.py(b[i]);
        // The ends stand at the same two x for the whole chart, so their heights alone identify a
        // line.
        if (a.size() > svg::kMostMarks && !sieve.first(y1, y2)) continue;
        const char* tone = b[i] > a[i] ? svg::colour(0) : b[i] < a[i] ? svg::colour(1) : "#888";
        doc.line(x1, y1, x2, y2, tone, 1.2, "", "pair");
        doc.circle(x1, y1, 2.5, tone, "none");
        doc.circle(x2, y2, 2.5, tone, "none");
    }
    doc.close();
}

void drawDifferences(svg::Document& doc, const PairsTexts& texts, const std::vector<double>& a,
                     const std::vector<double>& b) {
    std::vector<double> d(a.size());
    double sum = 0;
    // A pair that rises on the left is negative here: a = 3, b = 5 gives -2.
    for (std::size_t i = 0; i < a.size(); ++i) sum += d[i] = a[i] - b[i];
    const double mean = d.empty() ? 0 : sum / static_cast<double>(d.size());
    std::vector<double> span(d);
    // Zero joins the range so that its line stays in the frame when the differences share one
    // sign.
    span.push_back(0);
    const double left = kLeft + kPanel + kGap;
    svg::Plot plot(doc, left, kTop, kPanel * 0.6, kHeight, {0.5, 1.5}, svg::rangeOf(span));
    plot.axes("", texts.differenceLabel, {" "});
    plot.title(texts.differencesTitle);
    doc.line(plot.px(0.5), plot.py(0), plot.px(1.5), plot.py(0), "#888", 1, "5 4");
    doc.line(plot.px(0.65), plot.py(mean), plot.px(1.35), plot.py(mean), "#d62728", 2, "", "curve");
    // Equal differences side by side rather than on top of one another.
    std::vector<double> sorted(d);
    std::sort(sorted.begin(), sorted.end());
    svg::PixelSieve sieve;
    std::size_t run = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // run counts the equal values before this one, adjacent thanks to the sort; the offsets go
        // 0, -6, +6, -12, +12.
        run = i > 0 && sorted[i] == sorted[i - 1] ? run + 1 : 0;
        const double x = plot.px(1) + (run % 2 == 0 ? 1.0 : -1.0) * 6.0 * static_cast<double>((run + 1) / 2);
        const double y = plot.py(sorted[i]);
        if (sorted.size() > svg::kMostMarks && !sieve.first(x, y)) continue;
        doc.circle(x, y, 3.5, svg::colour(2), "#333", "point");
    }
    svg::legend(doc, doc.width() - 8, kTop, {{"point", svg::colour(2), texts.differenceLabel},
                                           {"line", "#d62728", texts.meanLabel}});
}

}  // namespace

void drawPairsChart(const std::string& path, const PairsTexts& texts, const std::string& nameA,
                    const std::string& nameB, const std::vector<double>& a, const std::vector<double>& b) {
    // The legend box is 40 wider than its longest label; 70 keeps it clear of the right plot.
    const double legendWidth = std::max(svg::textWidth(texts.differenceLabel, 12), svg::textWidth(texts.meanLabel, 12)) + 70;
    svg::Document doc(kLeft + kPanel + kGap + kPanel * 0.6 + 30 + legendWidth, kTop + kHeight + 70);
    drawPairs(doc, texts, nameA, nameB, a, b);
    drawDifferences(doc, texts, a, b);
    doc.save(path);
}

}  // namespace host::charts
