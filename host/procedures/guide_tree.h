// The tree of the test-choice wizard: its question pages, each option leading to the
// page whose name adds one more level, and its verdict pages, each recommending one or
// two procedures with the ztk command that runs them. Entries are 1-based positions in
// the page's text set.
#pragma once

#include <string>
#include <vector>

#include "library.h"
#include "texts.h"

namespace host::guide {

struct Option {
    std::vector<int> entries;  // its line, and a second line where it has one
    const char* next;          // the page it leads to
};

struct Recommendation {
    int entry;            // the procedure's text on the page
    const char* command;  // the ztk analysis
    const char* preset;   // options the page's choice implies ("--repeated"), or ""
};

struct Page {
    const char* name;
    TextSet serve;
    int question = 0;                      // 0: the options stand for the question
    std::vector<Option> options = {};      // a question page's options
    std::vector<int> lines = {};           // a verdict page's lines before its procedures
    std::vector<Recommendation> verdicts = {};  // a verdict page's procedures
    int normality = 0;                     // the entry "Tester la normalité d'une distribution", or 0
    bool verdict() const { return options.empty(); }
};

// Every page, the first one (Aide1) first.
std::vector<Page> pages(const Library& texts);
// The page of that name; throws when the tree has none.
Page pageNamed(const Library& texts, const std::string& name);

}  // namespace host::guide
