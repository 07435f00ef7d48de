// The text sets of ZTKFra that the host tests read, by the names their tables hold,
// each bound with the type of the public header.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "library.h"
#include "texts.h"

// Finds a set by its exact name, case included, and returns it by value. A test that reads a
// further set needs a row here, whose string is the name looked up and whose macro argument names
// the function to bind.
inline host::TextSet textSetNamed(const host::Library& texts, const std::string& name) {
    // Built anew at each call because the rows depend on the library passed in: every row is bound
    // before the search starts, whichever name is asked.
    const std::pair<const char*, host::TextSet> sets[] = {
        {"ACP", ZTK_BIND(texts, ACP)},
        {"AFC", ZTK_BIND(texts, AFC)},
        {"AFDChangeObsAbs", ZTK_BIND(texts, AFDChangeObsAbs)},
        {"Anova", ZTK_BIND(texts, Anova)},
        {"CAHTest", ZTK_BIND(texts, CAHTest)},
        {"ChangeObsAbsAFC", ZTK_BIND(texts, ChangeObsAbsAFC)},
        {"Chi2Conting1", ZTK_BIND(texts, Chi2Conting1)},
        {"CompSurvieKM", ZTK_BIND(texts, CompSurvieKM)},
        {"Fisher", ZTK_BIND(texts, Fisher)},
        {"KruskalWallis", ZTK_BIND(texts, KruskalWallis)},
        {"LogRankKM", ZTK_BIND(texts, LogRankKM)},
        {"OptionForm", ZTK_BIND(texts, OptionForm)},
        {"ROC", ZTK_BIND(texts, ROC)},
        {"ROCComp", ZTK_BIND(texts, ROCComp)},
        {"SeSpForm", ZTK_BIND(texts, SeSpForm)},
        {"SurvieAct", ZTK_BIND(texts, SurvieAct)},
        {"SurvieKM", ZTK_BIND(texts, SurvieKM)},
        {"TestMul", ZTK_BIND(texts, TestMul)},
        {"TestT", ZTK_BIND(texts, TestT)},
        {"ValAber", ZTK_BIND(texts, ValAber)},
    };
    for (const auto& [setName, serve] : sets)
        if (name == setName) return serve;
    // Reached when no row matches; the message carries the name asked.
    throw std::invalid_argument("no text set " + name + " in tests/host/text_sets.h");
}
