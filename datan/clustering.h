// Agglomerative hierarchical clustering under four criteria, with the leaf order and
// the dendrogram layout.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "clustering_results.h"
#include "core/matrix.h"

namespace datan {

enum class Criterion : uint8_t { single, complete, average, ward };
Criterion criterionFor(int32_t code);

// Dissimilarity of the union of a and b (masses ma, mb, merged at height h) to a
// cluster c of mass mc, from dac and dbc (Lance and Williams).
double updatedDissimilarity(Criterion how, double dac, double dbc, double ma, double mb, double mc, double h);

// Items are the rows of x (n x d) with masses m. Merges the closest pair n - 1 times;
// among equal dissimilarities the pair (a, b), a < b in node order, with the smallest
// b and then the smallest a merges first. nullopt when the triangle of n (n - 1) / 2
// dissimilarities cannot be allocated.
std::optional<ClusteringResults> agglomerate(const core::Matrix& x, std::span<const double> m, Criterion how);

// Clusters the observations (records 0 ... p - 1, or primaryCoords when source != 1)
// or the rows or columns of the table in the chain; stores the results and returns
// the sum of the heights.
std::optional<double> clusterObservations(const double* obsWeights, int32_t p, int32_t source, int32_t criterion,
                                          int32_t standardise);
std::optional<double> clusterModalities(int32_t criterion, bool rows);

// The layout of the first m merges.
void layOutDendrogram(int32_t m);
double mergeCoordinate(int32_t part, int32_t k);
double memberCoordinate(int32_t member, int32_t part, int32_t k);
double leafMergeX(int32_t k);
double leafMergeHeight(int32_t k);
int32_t mergeNode(int32_t k, int32_t part);

}  // namespace datan
