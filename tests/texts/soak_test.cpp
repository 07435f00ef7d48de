// A host asks for the texts of thousands of dialogs in one session: serving every set
// and reading each entry, ten thousand times over, holds no more memory at the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "../footprint.h"
#include "ZTKFra.h"
#include "serving.h"

namespace {

int32_t (*const kSets[])() = {
    InitTextMenu, Aide1, AideA1, StatDesc, StatDescQuali, ShapiroWTest, Chi2NormTest, KolmogorovTest,
    ValAber, TestMoyenneTheorique, TestT, TestTPaire, Anova, AnovaDep, Anova2Rep, Anova2NoRep,
    RCP1, RegMulLin, Ancova, RegLog, MannWhitney, KruskalWallis, Kappa, BlandAltman, ACP, AFC, AFD, CAHTest,
    SeSpForm, ROC, ModuleGraphiques, OptionForm, CalNbSujIntroForm,
};

std::size_t oneRound() {
    std::size_t bytes = 0;
    for (auto set : kSets) {
        const int32_t count = set();
        for (int32_t k = 0; k <= count; ++k) bytes += std::strlen(RetourChaine());
    }
    return bytes;
}

}  // namespace

TEST(TextSoak, TenThousandDialogsKeepTheFootprintFlat) {
    texts::resetState();
    const std::size_t first = oneRound();
    for (int round = 1; round < 1000; ++round) oneRound();
    const ztk_test::Footprint warm = ztk_test::footprint();
    for (int round = 1000; round < 10000; ++round) ASSERT_EQ(oneRound(), first);
    const ztk_test::Footprint after = ztk_test::footprint();
    std::printf("ZTKFra soak, rounds 1,000 to 10,000: %s %ld KiB -> %ld KiB (%+ld KiB)\n", after.measure, warm.kib,
                after.kib, after.kib - warm.kib);
    // The resident size may step once by a few pages the first time a process serves
    // these sets (about 200 KiB, then flat in repeated runs); a leak grows without end.
    EXPECT_LT(after.kib - warm.kib, 512) << after.measure << " grew from " << warm.kib << " KiB to " << after.kib << " KiB";
}
