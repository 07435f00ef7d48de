/*
 * Fills message patterns and proposes the nearest known name for a mistyped one. A caller asks for
 * the suggestion first, then puts it into a pattern when it is not empty. Neither job keeps state
 * between calls.
 */
#include "messages.h"

#include <algorithm>
#include <cctype>

namespace host {

std::string say(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    auto next = args.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Inserted text is not scanned again, so an argument that itself holds {} stays as given;
        // once the arguments run out, {} is copied literally.
        if (pattern.compare(at, 2, "{}") == 0 && next != args.end()) {
            out += *next++;
            ++at;
        } else {
            out += pattern[at];
        }
    }
    return out;
}

namespace {

// Levenshtein distance, case folded: the edits that turn a into b.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saves the previous row's cell before it is overwritten: the next column needs it as
            // its diagonal.
            const std::size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string nearestName(const std::string& name, const std::vector<std::string>& names) {
    // A slip is a few edits: two, or a third of a longer name.
    const std::size_t limit = std::max<std::size_t>(2, name.size() / 3);
    std::string best;
    std::size_t bestDistance = limit + 1;
    for (const std::string& candidate : names) {
        const std::size_t d = editDistance(name, candidate);
        // The strict test keeps the first of equally near names, and leaves best empty when none
        // is within the limit.
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace host
