// ztk logrank: the log-rank comparison of the Kaplan-Meier survival of two groups (its
// Mantel, Peto, Gehan-Breslow and Peto-Prentice forms, with the relative risks) or of
// several groups (U' V^-1 U with k - 1 degrees of freedom), from ZTKMed; the host gives
// the chi-square p-values.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../biomedical.h"
#include "../crossing.h"
#include "../distributions.h"
#include "../format.h"

namespace host {
namespace {

int runLogRank(const Options& options) {
    const char* usage = "usage: ztk logrank FILE.csv --time T --status S --group G [--event E]";
    const std::string time = optionValue(options, "--time"), status = optionValue(options, "--status"),
                      group = optionValue(options, "--group");
    if (options.args.empty() || time.empty() || status.empty() || group.empty()) throw std::runtime_error(usage);
    const std::string event = optionOr(options.args, "--event", "1");
    const SurvivalGroups groups = survivalGroups(readCsv(options.args[0]), time, status, group);
    const auto k = static_cast<int32_t>(groups.names.size());
    if (k < 2) throw std::runtime_error("the group column holds a single group");
    if (k > 64) throw std::runtime_error("the group column holds more than 64 groups");

    const Library med("ZTKMed", options.libdir);
    const std::vector<int32_t> tableRows = kaplanMeierTables(med, groups, event);
    const int32_t rows = med.bind<int32_t(ZTK_CALL*)(int32_t)>("Med_ClNDTLR")(k);
    const auto initMatHet = med.bind<void(ZTK_CALL*)(int32_t)>("Med_InitMatHet");
    const auto mergeHet = med.bind<void(ZTK_CALL*)(int32_t, int32_t, int32_t)>("Med_ClLgRkKapHet");
    const auto fieldHet = med.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t)>("Med_RetLgRkKapHet");
    const auto statHet = med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_ClKapHet");
    const auto ratioHet = med.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t)>("Med_RetRR2Het");

    std::printf("Test du log-rank : %s selon %s, événement %s = %s\n\n", time.c_str(), group.c_str(), status.c_str(),
                event.c_str());
    // Observed and expected events of every group, from the merged table.
    initMatHet(k);
    mergeHet(rows, k, 0);
    Grid grid{{"Groupe", "Sujets", "Observés", "Attendus", "O / A", "Risque relatif (groupe " + groups.names[0] + ")"}};
    for (int32_t g = 0; g < k; ++g) {
        double o = 0, e = 0;
        for (int32_t r = 0; r < rows; ++r) {
            o += fieldHet(5, r, g);
            e += fieldHet(7, r, g);
        }
        grid.push_back({groups.names[static_cast<std::size_t>(g)], std::to_string(groups.times[static_cast<std::size_t>(g)].size()),
                        number(o), number(e), number(o / e), number(ratioHet(0, g, rows))});
    }
    printGrid("Événements", grid);

    std::printf("Résultats\n");
    auto line = [](const char* label, double chi2, double df) {
        std::printf("  %s%s  ddl %s  p %s\n", padded(label, 44).c_str(), precise(chi2).c_str(), number(df).c_str(),
                    precise(chiSquareUpperTail(chi2, df)).c_str());
    };
    if (k == 2) {
        const auto merge = med.bind<void(ZTK_CALL*)(const char*, const char*, int32_t, int32_t, int32_t, int32_t)>("Med_ClLgRkKap");
        const auto stat = med.bind<double(ZTK_CALL*)(int32_t)>("Med_RetLgRk");
        const auto rr = med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_RetRR2");
        merge(event.c_str(), event.c_str(), rows, tableRows[0], tableRows[1], 0);
        const char* names[] = {"Log-rank (Mantel)", "Log-rank (forme de Peto, somme (O - A)² / A)",
                               "Pondéré par les exposés (Gehan-Breslow)", "Pondéré par la survie (Peto-Prentice)"};
        for (int32_t kind = 1; kind <= 4; ++kind) {
            line(names[kind - 1], stat(kind), 1);
            std::printf("  %s%s\n", padded("  risque relatif", 44).c_str(), number(rr(rows, kind)).c_str());
        }
    } else {
        const double chi2 = statHet(k, rows);
        if (chi2 == 9999.0)
            std::printf("  matrice de covariance singulière : statistique non définie\n");
        else
            line("Log-rank, hétérogénéité entre les groupes", chi2, k - 1);
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(logrank, "logrank FILE.csv --time T --status S --group G [--event E]", runLogRank);

}  // namespace host
