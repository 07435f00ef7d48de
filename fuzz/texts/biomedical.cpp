// The sets of the biomedical statistics.
#include "set_entry.h"

namespace {

// Constructing this object adds the biomedical text sets to the table during static
// initialisation, one Export for each ZTK_SET line. Nothing in the file refers to it afterwards,
// and the anonymous namespace keeps its name local to the file.
const fuzz::Family biomedical{
    ZTK_SET(ChoixSeSpForm),
    ZTK_SET(ChoixIndiceForm),
    ZTK_SET(PreSeSpForm),
    ZTK_SET(SeSpForm),
    ZTK_SET(ROCIntroForm),
    ZTK_SET(ROCForm),
    ZTK_SET(ROC),
    ZTK_SET(ROCCompForm),
    ZTK_SET(ROCComp),
    ZTK_SET(ROCCalNForm),
    ZTK_SET(ChoixSurvieForm),
    ZTK_SET(ChoixTpsSurvieForm),
    ZTK_SET(SurvieForm),
    ZTK_SET(PalierForm),
    ZTK_SET(SurvieAct),
    ZTK_SET(SurvieKM),
    ZTK_SET(ChoixLogRankForm),
    ZTK_SET(LogRankForm),
    ZTK_SET(PalierLogRankForm),
    ZTK_SET(LogRankAct),
    ZTK_SET(LogRankKM),
    ZTK_SET(ChoixCSForm),
    ZTK_SET(CompSurvieForm),
    ZTK_SET(PalierCSForm),
    ZTK_SET(CompSurvieAct),
    ZTK_SET(CompSurvieKM),
};

}  // namespace
