// ROC analysis of a diagnostic test: class frequencies per status group, the area under
// the curve of a quantitative or an ordinal test with its Hanley-McNeil standard error,
// the comparison of two areas, and the number of subjects to detect a difference.
#pragma once

#include <cstdint>
#include <optional>

#include "ZTKMed.h"

namespace med {

// Classes of sample 0 (its min, classWidth, classCount) counted for the first and the
// second status label of table 0 / list 0. Returns the class count; the three arrays
// hold that many entries.
std::optional<int32_t> classFrequencies(double* bounds, int32_t* countsFirst, int32_t* countsSecond);

// Area of test 0 or 1 from count points (se[i], sp[i]) of its curve, status in table /
// list `test`. Slot 0 starts a new pair of results.
bool areaFromPoints(const double* se, const double* sp, int32_t count, int32_t test);
// Area of an ordinal test: status in table / list 2 test, categories in table 2 test + 1
// ordered by list 2 test + 1.
bool areaFromCategories(int32_t test);

// auc (0), se (1), q1 (2), q2 (3) of a slot; 0 for anything else.
double areaResult(int32_t test, int32_t what);

// |A0 - A1| / seDiff: design 1 for independent groups, else paired with the correlation
// of the two tests (Pearson when correlationKind = 1, Kendall's tau-b otherwise).
// ZTK_UNDEFINED_RATIO when the mean area is below 0.7 (paired), ZTK_ZERO_STANDARD_ERROR when seDiff is 0.
double compareAreas(int32_t design, int32_t correlationKind);

// Subjects per group to detect the difference of two areas at the given z values.
std::optional<int32_t> subjectsToCompare(double area1, double area2, double zAlpha, double zBeta);

}  // namespace med
