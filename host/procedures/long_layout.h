// The series a comparison of groups reads, in either of the two layouts of a data
// file: side by side (--columns A,B,..., a series per column) or long (--value Y
// --groups G, one row per observation, G naming its group; paired series add
// --subjects S, naming the subject of each row). Every test of groups reads them here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "command_line.h"
#include "run.h"

namespace host {

// Independent groups, or paired series (the same subjects in every series).
enum class Design { independent, paired };

struct ComparedSeries {
    std::vector<std::string> names;              // of the columns, or the group labels in order of first appearance
    std::vector<std::vector<double>> series;     // paired: aligned by subject, complete subjects only
};

// The options of the long layout, declared by each analysis beside its --columns.
inline constexpr OptionSpec kValueOption{"--value", "Y", "format long : la colonne des mesures, une par ligne"};
inline constexpr OptionSpec kGroupsOption{"--groups", "G", "format long : la colonne qui nomme le groupe de chaque ligne"};
inline constexpr OptionSpec kSubjectsOption{"--subjects", "S",
                                            "format long de séries appariées : la colonne qui nomme le sujet de chaque ligne"};

// Checks the options of the layout (a usage error when neither layout or both are
// given, --value without --groups, --subjects on independent groups, paired long
// series without --subjects), reads the file of the run and returns its series, least
// to most of them (most 0: no bound). In the long layout rows without a group label or
// a number are left out with a note; so are paired subjects lacking a series. A data
// error when the groups are too few or too many, or a subject is measured twice in one
// series.
ComparedSeries readComparedSeries(Run& run, Design design, std::size_t least, std::size_t most);

// Whether the run reads the long layout (--value given).
bool readsLongLayout(const Options& options);

}  // namespace host
