// Ranking with ties, shared by every rank test: a stable ascending sort that carries
// a label with each value, mid-ranks over runs of equal values, and rank sums by
// label. Sorting is O(N log N) (a radix sort, or a merge of series that the loader has
// already sorted); within a run of equal values only the order of the labels may
// differ from an exchange sort's, and no rank, sum or statistic depends on it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frame/chain.h"

namespace base {

// Sorts values ascending, moving each label with its value; equal values keep their
// order. Both spans have the same length. Throws std::bad_alloc.
void sortWithLabels(std::span<double> values, std::span<double> labels);

// 1-based ranks of ascending values, a run of equal values (exact equality) sharing
// the mean of the ranks it spans; a single value gets rank 1. Returns whether a run of
// two or more equal values was met.
bool assignMidRanks(std::span<const double> sorted, std::span<double> ranks);

// For g != 0 the sum of the ranks whose label is g; for g = 0 the number of labels
// different from 0.
double groupRankSum(std::span<const double> ranks, std::span<const double> labels, double g);

// A series that a rank test reads: a loaded record with n values in entry order.
// Null when the chain has no such record or it holds no value.
const Sample* rankedSeries(int32_t index);

// The values of a series in ascending order: the loader's sorted copy when it holds
// the series, otherwise a sorted copy of the entered values. Throws std::bad_alloc.
std::vector<double> ascendingValues(const Sample& s);

// The same, without a copy when the loader's sorted copy serves: a view of it, or of
// spare, which then holds the sorted copy.
std::span<const double> ascendingView(const Sample& s, std::vector<double>& spare);

// The pooled values of several series in ascending order, labelled with the series'
// numbers 1, 2, ...: a merge of the sorted series (O(N log k)), those of a lower number first
// among equal values, as a stable sort of the series laid end to end would give. values and
// labels hold the total count. Throws std::bad_alloc.
void poolSorted(std::span<const Sample* const> series, std::span<double> values, std::span<double> labels);

}  // namespace base
