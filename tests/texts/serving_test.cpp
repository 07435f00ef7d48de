// Serving of the text sets: every exported set against its catalogue row, the bytes
// of quoted entries, and the cursor's behaviour around the ends of a set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../case_name.h"
#include "ZTKFra.h"
#include "serving.h"
#include "text.h"

namespace {

// What one export promises: serve selects its set and returns the number of entries, count is the
// number expected, and first is the text that the first read after serve must give. The rows drive
// the EverySet tests, and kCatalogue as a whole is also the list of sets read in between when the
// lifetime of entries is tested.
struct CatalogueRow {
    const char* name;
    int32_t (*serve)();
    int32_t count;
    const char* first;  // Windows-1252 bytes
};

// Shown by name in test listings.
inline void PrintTo(const CatalogueRow& c, std::ostream* os) { *os << c.name; }

// Export, entry count and first entry of each set, as the host's catalogue lists them.
const CatalogueRow kCatalogue[] = {
    {"InitTextMenu", InitTextMenu, 62, T("Quel test dois-je utiliser ?")},
    {"Aide1", Aide1, 8, T("Aide au choix du test statistique")},
    {"AideA1", AideA1, 8, T("Aide au choix du test statistique")},
    {"AideB1", AideB1, 10, T("Aide au choix du test statistique")},
    {"AideC1", AideC1, 7, T("Aide au choix du test statistique")},
    {"AideA21", AideA21, 8, T("Aide au choix du test statistique")},
    {"AideA22", AideA22, 6, T("Aide au choix du test statistique")},
    {"AideA31", AideA31, 6, T("Aide au choix du test statistique")},
    {"AideA32", AideA32, 6, T("Aide au choix du test statistique")},
    {"AideB21", AideB21, 11, T("Aide au choix du test statistique")},
    {"AideB22", AideB22, 9, T("Aide au choix du test statistique")},
    {"AideB23", AideB23, 8, T("Aide au choix du test statistique")},
    {"AideB24", AideB24, 6, T("Aide au choix du test statistique")},
    {"AideB31", AideB31, 6, T("Aide au choix du test statistique")},
    {"AideB32", AideB32, 8, T("Aide au choix du test statistique")},
    {"AideB341", AideB341, 8, T("Aide au choix du test statistique")},
    {"AideB33", AideB33, 8, T("Aide au choix du test statistique")},
    {"AideB34", AideB34, 8, T("Aide au choix du test statistique")},
    {"AideB35", AideB35, 8, T("Aide au choix du test statistique")},
    {"AideB321", AideB321, 9, T("Aide au choix du test statistique")},
    {"AideB322", AideB322, 6, T("Aide au choix du test statistique")},
    {"AideB331", AideB331, 9, T("Aide au choix du test statistique")},
    {"AideB332", AideB332, 6, T("Aide au choix du test statistique")},
    {"AideB342", AideB342, 6, T("Aide au choix du test statistique")},
    {"AideB3411", AideB3411, 9, T("Aide au choix du test statistique")},
    {"AideB3412", AideB3412, 6, T("Aide au choix du test statistique")},
    {"AideB351", AideB351, 9, T("Aide au choix du test statistique")},
    {"AideB352", AideB352, 6, T("Aide au choix du test statistique")},
    {"StatDescForm", StatDescForm, 6, T("Statistiques Descriptives")},
    {"StatDescForm1", StatDescForm1, 12, T("Organisation des données")},
    {"StatDescForm2", StatDescForm2, 18, T("Découpage en classes")},
    {"StatDescForm3", StatDescForm3, 25, T("Sélectionnez la plage de cellules correspondant aux limites inférieures des classes")},
    {"StatDesc", StatDesc, 42, T("Statistiques descriptives")},
    {"StatDescQualiForm", StatDescQualiForm, 10, T("Statistiques Descriptives")},
    {"StatDescQuali", StatDescQuali, 11, T("Sélectionnez la plage de cellules correspondant à la variable qualitative que vous souhaitez décrire")},
    {"TNormalFormText", TNormalFormText, 8, T("Choix du Test de Normalité")},
    {"ShapiroWTest", ShapiroWTest, 47, T("Sélectionnez la plage de données dont vous souhaitez tester la normalité")},
    {"Chi2NormTest", Chi2NormTest, 59, T("Sélectionnez la plage de données dont vous souhaitez tester la normalité")},
    {"KolmogorovTest", KolmogorovTest, 64, T("Sélectionnez la plage de données dont vous souhaitez tester la normalité")},
    {"KolmogorovGraph1", KolmogorovGraph1, 21, T("Fonctions de répartitions observée et théorique")},
    {"KolmogorovGraph2", KolmogorovGraph2, 1, T("Détection (en rouge) des écarts entre les fonctions de répartition supérieurs à la limite de ")},
    {"ValAber", ValAber, 48, T("Recherche de valeurs aberrantes")},
    {"CalNbSujIntroForm", CalNbSujIntroForm, 8, T("Calcul du nombre de sujets")},
    {"CalNbSuj1Form", CalNbSuj1Form, 10, T("Vous connaissez l'estimation d'un paramètre dans un échantillon, mais vous souhaiteriez connaître sa valeur dans la population, avec une certaine précision.")},
    {"CalNbSuj2AForm", CalNbSuj2AForm, 42, T("Calcul de l'effectif pour l'évaluation d'une moyenne")},
    {"CalNbSuj2BForm", CalNbSuj2BForm, 37, T("Calcul de l'effectif pour une proportion")},
    {"CalNbSujAnovaForm", CalNbSujAnovaForm, 56, T("Calcul du nombre de sujets nécessaires")},
    {"CalNbSujAnovaForm2", CalNbSujAnovaForm2, 50, T("Calcul du nombre de sujets nécessaires")},
    {"DenomIntroForm", DenomIntroForm, 8, T("Format des données pour la procédure de dénombrement")},
    {"DenombreForm", DenombreForm, 11, T("Dénombrement")},
    {"Denombre", Denombre, 17, T("Attention !")},
    {"DenomStatGpes", DenomStatGpes, 15, T("Résultats")},
    {"ModQualiForm", ModQualiForm, 9, T("Comparaison de distributions")},
    {"VarQualiForm", VarQualiForm, 13, T("Analyse de la variable qualitative")},
    {"QualiTheoForm", QualiTheoForm, 10, T("Comparaison de distributions")},
    {"CompDist", CompDist, 51, T("Sélectionnez la plage de cellules correspondant à votre premier effectif")},
    {"CompDistEff1", CompDistEff1, 38, T("Sélectionnez la plage de cellules contenant les modalités de la variable qualitative.")},
    {"CompDistEff2", CompDistEff2, 30, T("L'un des groupes étudiés présente un effectif nul.")},
    {"ChoixChi2ContingForm", ChoixChi2ContingForm, 21, T("Test d'indépendance du Chi²")},
    {"Chi2ContingForm", Chi2ContingForm, 16, T("Définition des variables qualitatives pour leur dénombrement")},
    {"Chi2Conting1", Chi2Conting1, 34, T("Sélectionnez les plages de données correspondant à la variable de classement et à la variable à classer.")},
    {"Chi2Conting2", Chi2Conting2, 33, T("Sélectionnez la plage de données correspondant à la modalité ''")},
    {"Chi2Conting3", Chi2Conting3, 41, T("Sélection ")},
    {"Fisher", Fisher, 23, T("Test exact de Fisher")},
    {"TestMoyenneTheorique", TestMoyenneTheorique, 64, T("Sélectionnez la plage de données correspondant au groupe que vous souhaitez étudier")},
    {"TestT", TestT, 69, T("Sélectionnez la plage de données correspondant à la 1ère série de mesures.")},
    {"TestTPaire", TestTPaire, 69, T("Sélectionnez la plage de données correspondant à la série de mesures N°")},
    {"Anova", Anova, 154, T("Veuillez préciser le nombre K de groupes de mesures à comparer (K>2). Il s'agit du nombre de ''conditions expérimentales'' différentes que vous comparez.")},
    {"AnovaDep", AnovaDep, 161, T("Veuillez préciser le nombre K de séries de mesures à comparer (K>2). Il s'agit du nombre de mesures différentes effectuées sur chaque sujet.")},
    {"Anova2RepetForm", Anova2RepetForm, 11, T("Anova 2 Facteurs")},
    {"Anova2MesRepForm", Anova2MesRepForm, 11, T("Anova 2 Facteurs")},
    {"Anova2RepChoixForm", Anova2RepChoixForm, 6, T("Anova 2 - Format des données")},
    {"Anova2VarForm", Anova2VarForm, 13, T("Anova à 2 facteurs - Libellés")},
    {"Anova2Rep", Anova2Rep, 189, T("Sélectionnez la plage de cellules correspondant aux labels relatifs au Facteur N°1.")},
    {"Anova2NoRepChoixForm", Anova2NoRepChoixForm, 6, T("Anova 2 - Format des données")},
    {"Anova2NoRep1", Anova2NoRep1, 14, T("Sélectionnez la plage de cellules correspondant aux labels relatifs au Facteur N°")},
    {"Anova2NoRep2", Anova2NoRep2, 21, T("Sélectionnez les intitulés des colonnes du tableau.")},
    {"Anova2NoRep", Anova2NoRep, 45, T("Résultats du test d'ANOVA à 2 facteurs sans répétition")},
    {"AlterneSdQuart", AlterneSdQuart, 4, T("Basculer l'affichage en Moyenne +/- Sd")},
    {"AlterneSdQuartAnova2NR", AlterneSdQuartAnova2NR, 4, T("Basculer l'affichage en Moyenne +/- Sd")},
    {"ChoixRegCorForm", ChoixRegCorForm, 13, T("Régression/Corrélation - Pearson")},
    {"RCP1", RCP1, 27, T("Sélectionnez la plage de données correspondant à la variable aléatoire, ou variable à expliquer (Y).")},
    {"ChoixModRegForm", ChoixModRegForm, 7, T("Modèle de régression")},
    {"RCP2", RCP2, 127, T("Corrélation de Pearson")},
    {"RCPComp", RCPComp, 73, T("Attention !")},
    {"ChoixVarRegMulForm", ChoixVarRegMulForm, 41, T("Régression linéaire multiple - Choix des variables")},
    {"RegMulLin", RegMulLin, 96, T("La variable ")},
    {"ChangeVarRegMulLin", ChangeVarRegMulLin, 2, T("Résidus en fonction de ")},
    {"AncoIntroForm", AncoIntroForm, 17, T("Vous souhaitez procéder à une Ancova afin de :")},
    {"AncoFormatForm", AncoFormatForm, 9, T("ANCOVA - Format des données")},
    {"AncoQualiForm", AncoQualiForm, 10, T("ANCOVA - Variable Qualitative")},
    {"Ancova", Ancova, 369, T("Sélectionnez la plage de cellules relative à la variable qualitative (contenant les noms des groupes à comparer).")},
    {"ChoixVarRegLogForm", ChoixVarRegLogForm, 95, T("Régression logistique - Choix des variables")},
    {"RegLog", RegLog, 110, T("Analyse de Régression Logistique - Modèle complet")},
    {"MannWhitney", MannWhitney, 53, T("Sélectionnez la plage de données correspondant à la 1ère série de données.")},
    {"Wilcoxon", Wilcoxon, 70, T("Sélectionnez la plage de données correspondant à la série de mesures N°")},
    {"KruskalWallis", KruskalWallis, 63, T("Veuillez préciser le nombre K de groupes de mesures à comparer (K>2). Il s'agit du nombre de conditions expérimentales différentes que vous avez entrepris de comparer.")},
    {"Friedman", Friedman, 56, T("Veuillez préciser le nombre K de séries de mesures à comparer (K>2). Il s'agit du nombre de modalités que prend votre variable qualitative.")},
    {"Spearman", Spearman, 47, T("Sélectionnez la plage de données correspondant à la variable Y (variable à expliquer).")},
    {"ConcordForm", ConcordForm, 7, T("Mesure de concordance")},
    {"KappaForm", KappaForm, 12, T("Concordance - Coefficient Kappa")},
    {"Kappa", Kappa, 40, T("Sélectionnez la plage de données correspondant aux observations du 1er estimateur.")},
    {"ConcordQuanti", ConcordQuanti, 27, T("Sélectionnez la plage de données correspondant aux observations de l'estimateur N°")},
    {"ConcordOrdinal", ConcordOrdinal, 26, T("Sélectionnez la plage de données correspondant aux observations de l'estimateur N°")},
    {"BlandAltman", BlandAltman, 86, T("Test de Bland & Altman")},
    {"ChoixSeSpForm", ChoixSeSpForm, 6, T("Test de Sensibilité/Spécificité")},
    {"ChoixIndiceForm", ChoixIndiceForm, 6, T("Nature de la variable Indice/Test")},
    {"PreSeSpForm", PreSeSpForm, 38, T("Test de Sensibilité/Spécificité")},
    {"SeSpForm", SeSpForm, 122, T("Evaluation diagnostique")},
    {"ROCIntroForm", ROCIntroForm, 19, T("Receiver Operating Characteristic")},
    {"ROCForm", ROCForm, 40, T("Réalisation d'une Courbe ROC")},
    {"ROC", ROC, 45, T("Elaboration d'une Courbe ROC")},
    {"ROCCompForm", ROCCompForm, 56, T("Comparaison de 2 courbes ROC")},
    {"ROCComp", ROCComp, 48, T("Erreur !")},
    {"ROCCalNForm", ROCCalNForm, 23, T("Calcul du N - Comparaison de 2 courbes ROC")},
    {"ChoixSurvieForm", ChoixSurvieForm, 8, T("Etude de Survie")},
    {"ChoixTpsSurvieForm", ChoixTpsSurvieForm, 8, T("Etude de Survie")},
    {"SurvieForm", SurvieForm, 37, T("Etude de Survie")},
    {"PalierForm", PalierForm, 11, T("Etude de Survie")},
    {"SurvieAct", SurvieAct, 34, T("Analyse des données de mortalité : Courbe de Survie par la méthode actuarielle")},
    {"SurvieKM", SurvieKM, 40, T("jours")},
    {"ChoixLogRankForm", ChoixLogRankForm, 8, T("Test du logrank")},
    {"LogRankForm", LogRankForm, 50, T("Comparaison de 2 études de survie : Test du logrank")},
    {"PalierLogRankForm", PalierLogRankForm, 8, T("logrank - Mode actuariel")},
    {"LogRankAct", LogRankAct, 70, T("Comparaison de 2 courbes de survie : approche par la méthode actuarielle")},
    {"LogRankKM", LogRankKM, 71, T("Comparaison de 2 courbes de survie : approche par la méthode de Kaplan-Meier")},
    {"ChoixCSForm", ChoixCSForm, 13, T("Test d'hétérogénéité")},
    {"CompSurvieForm", CompSurvieForm, 49, T("Test d'hétérogénéité")},
    {"PalierCSForm", PalierCSForm, 8, T("Hétérogénéité - Mode actuariel")},
    {"CompSurvieAct", CompSurvieAct, 58, T("Comparaison de courbes de survie : Test d'hétérogénéité (approche par la méthode actuarielle)")},
    {"CompSurvieKM", CompSurvieKM, 58, T("Comparaison de courbes de survie : Test d'hétérogénéité (approche par la méthode de Kaplan-Meier)")},
    {"ChoixVarACPForm", ChoixVarACPForm, 61, T("ACP - Sélection des données")},
    {"ACP", ACP, 106, T("Analyse en Composantes Principales")},
    {"ChangeObsAbs", ChangeObsAbs, 4, T("Observations dans l'espace des Variables (Inertie : ")},
    {"AFCForm", AFCForm, 41, T("AFC - Sélection des données")},
    {"AFC", AFC, 67, T("Analyse Factorielle des Correspondances")},
    {"ChangeObsAbsAFC", ChangeObsAbsAFC, 5, T("Modalités de la variable 1 (Inertie : ")},
    {"ChoixCAHForm", ChoixCAHForm, 11, T("Classification Ascendante Hiérarchique")},
    {"CAHForm", CAHForm, 56, T("CAH - Sélection des données")},
    {"CAH2Form", CAH2Form, 43, T("CAH - Sélection des données")},
    {"CAHTest", CAHTest, 50, T("Agrégation suivant le saut minimum")},
    {"AFDForm", AFDForm, 46, T("Analyse Discriminante - Sélection des données")},
    {"AFDLabelForm", AFDLabelForm, 21, T("AFD - Variable diagnostique")},
    {"AFD", AFD, 110, T("Erreur !")},
    {"AFDChangeObsAbs", AFDChangeObsAbs, 4, T("Représentation des observations (Inertie : ")},
    {"ModuleGraphiques", ModuleGraphiques, 60, T("Choix du graphique")},
    {"Graph3D", Graph3D, 23, T("Sélection - Graphique 3D")},
    {"GraphiqueTernaire", GraphiqueTernaire, 37, T("Sélectionnez les cellules contenant les 3 séries de données en colonnes contigues. La 1ère cellule de chaque colonne doit contenir le nom de la série.")},
    {"TestMul", TestMul, 125, T("Choix du test à répéter")},
    {"OptionForm", OptionForm, 11, T("Options Zentrik")},
};

// Selects a set and reads it to its end. serve() has to come first, since it puts the shared
// cursor on the first entry; RetourChaine then hands out one entry per call and moves on. The
// vector holds the served pointers and not copies, so comparing two results with == compares
// addresses, which is stricter than comparing texts. The tests below that need equal text alone
// use EXPECT_STREQ or strcmp.
std::vector<const char*> readSet(int32_t (*serve)()) {
    const int32_t count = serve();
    std::vector<const char*> entries;
    for (int32_t k = 0; k < count; ++k) entries.push_back(RetourChaine());
    return entries;
}

// Fixture for the tests of the shared cursor. The cursor outlives a single test when several run
// in one process, so the state is reset before each test; the check that a read before any set
// gives an empty entry depends on this.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override { texts::resetState(); }
};

}  // namespace

// Joins the resetting fixture with a catalogue row as parameter. WithParamInterface is used
// because TextTest already derives from testing::Test, and TestWithParam would bring in a second
// Test base.
class EverySet : public TextTest, public ::testing::WithParamInterface<CatalogueRow> {};

// Compares the returned count and first entry with the row, then scans the bytes of the whole set.
// readSet reads as many entries as serve() announced, so the size compared is that announced
// count. If a set announced more than it holds, the surplus reads would come back as empty entries
// and fail the test for a first byte of 0.
TEST_P(EverySet, HasItsCountItsFirstEntryAndCleanEntries) {
    const CatalogueRow& row = GetParam();
    const std::vector<const char*> entries = readSet(row.serve);
    // ASSERT and not EXPECT: with a wrong count the test ends here, before front() is called on
    // what might be an empty vector.
    ASSERT_EQ(static_cast<int32_t>(entries.size()), row.count);
    EXPECT_STREQ(entries.front(), row.first);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // The bytes are read as unsigned because plain char may be signed: the byte 0xE9 would
        // then be -23, count as less than 0x20 and be refused as a control character.
        const auto* bytes = reinterpret_cast<const unsigned char*>(entries[k]);
        EXPECT_NE(bytes[0], 0) << "entry " << k + 1 << " is empty";
        // Refuses control characters, including tabs and line breaks, the DEL byte 0x7F, the
        // double quote, and the five byte values to which Windows-1252 assigns no character.
        // Accented letters such as 0xE9 pass. int{*b} prints the value of the byte in the message
        // instead of the raw character.
        for (const unsigned char* b = bytes; *b; ++b)
            EXPECT_FALSE(*b < 0x20 || *b == 0x7F || *b == '"' || *b == 0x81 || *b == 0x8D || *b == 0x8F ||
                         *b == 0x90 || *b == 0x9D)
                << "entry " << k + 1 << " holds byte " << int{*b};
    }
}

// A caller may keep the pointers it was given while it asks for other sets. The texts are copied
// first, then the sets of the catalogue are read, this one included, and the old pointers are
// compared with the copies. A buffer reused between reads would show up as a changed entry.
TEST_P(EverySet, EntriesStayValidAndUnchangedAfterLaterSets) {
    const CatalogueRow& row = GetParam();
    const std::vector<const char*> entries = readSet(row.serve);
    std::vector<std::string> copies(entries.begin(), entries.end());
    for (const CatalogueRow& other : kCatalogue) readSet(other.serve);
    // The pointer is compared with a std::string, so this compares characters, read through the
    // old pointer after the other sets were served.
    for (std::size_t k = 0; k < entries.size(); ++k) EXPECT_EQ(entries[k], copies[k]) << "entry " << k + 1;
    // Vectors of pointers are compared here, so the second reading has to return the same
    // addresses and not merely equal texts.
    EXPECT_EQ(readSet(row.serve), entries) << "asking again serves the same entries";
}

// Each catalogue row gives one case of both EverySet tests, named through CaseName. A new row is
// therefore covered without further code.
INSTANTIATE_TEST_SUITE_P(Catalogue, EverySet, ::testing::ValuesIn(kCatalogue), CaseName());

using Serving = TextTest;

// Spells the expected entries as raw bytes, without T(), so that the encoding is checked
// independently of that conversion. Some literals are cut in two after an escape because a
// hexadecimal escape takes in as many hex digits as follow: "\xE9es" would be read as the escape
// \xE9e and an s, whereas "\xE9" "es" gives the byte 0xE9 followed by "es". No cut is needed
// before a letter such as l or r.
TEST_F(Serving, QuotedEntriesComeBackAsWindows1252Bytes) {
    const struct {
        int32_t (*serve)();
        // Counted from 1, as in the failure messages; the index into the vector is one less.
        int position;
        const char* bytes;
    } cases[] = {
        {TestT, 1, "S\xE9lectionnez la plage de donn\xE9" "es correspondant \xE0 la 1\xE8re s\xE9rie de mesures."},
        {TestT, 69, "Valeur extr\xEAme"},
        {InitTextMenu, 18, "Test d'ind\xE9pendance du Chi\xB2"},
        {InitTextMenu, 41, " - Construire une courbe ROC"},
        {InitTextMenu, 62, "Language"},
        {KolmogorovGraph2, 1,
         "D\xE9tection (en rouge) des \xE9" "carts entre les fonctions de r\xE9partition sup\xE9rieurs \xE0 la limite de "},
        {StatDesc, 15, "IC 95% (Intervalle de Confiance de la moyenne \xE0 95%)"},
        // The validation button of the regression dialog, before "Annuler".
        {ChoixRegCorForm, 11, "Valider"},
        {ChoixRegCorForm, 7, "Corr\xE9lation (permet de mesurer l'importance de la liaison (linaire) entre Y et X)"},
        {RCP1, 9,
         "S\xE9lectionnez la plage de donn\xE9" "es correspondant \xE0 la seconde variable al\xE9" "atoire qui sera "
         "consid\xE9r\xE9" "e comme la variable explicative (X). "},
        {RCP1, 19,
         "Chaque sujet pr\xE9sente plus que 2 mesures, Zentrik va donc proc\xE9" "der au traitement de Poon pour "
         "mesures r\xE9p\xE9t\xE9" "es."},
        {ChoixVarRegMulForm, 2, "Variable Expliqu\xE9" "e (Y) :             Nom           |        Source"},
        {RegLog, 10, "Delta X\xB2"},
        {Ancova, 369, "Probl\xE8me :"},
        {BlandAltman, 73, "< Limite de concordance <"},
        {BlandAltman, 76, "< IC Biais (95%) <"},
        {BlandAltman, 78, "< IC Limite Inf. (95%) <"},
        {BlandAltman, 80, "< IC Limite Sup. (95%) <"},
        {Kappa, 37, "Les limites de ce classement sont arbitraires et peuvent varier selon l\x92\xE9tude r\xE9" "alis\xE9" "e."},
        {KappaForm, 7, "Ex : '' -, 0, + '' ou '' +, 0, - '' mais pas '' 0, -, + ''"},
        {ChoixChi2ContingForm, 1, "Test d'ind\xE9pendance du Chi\xB2"},
        {Chi2Conting1, 20, "R\xE9sultats du test d'ind\xE9pendance du Chi\xB2 entre 2 variables quantlitatives :"},
        {CompDist, 34, "'' (identifi\xE9" "es par 0 dans la colonne ''Divergence'') : "},
        {Fisher, 17, "p unilat\xE9ral < "},
        {GraphiqueTernaire, 10,
         " Si vous le souhaitez, vous pouvez corriger certaines de ses valeurs dans les cases ci-dessous et cliquer "
         "sur le bouton 'Corriger', ou 'Conserver' les valeurs telles quelles."},
        {GraphiqueTernaire, 18, "Point  N\xB0 "},
        {OptionForm, 1, "Options Zentrik"},
        {OptionForm, 8,
         "Nota bene : la valeur par d\xE9" "faut (p<0.05) sera  utilis\xE9" "e pour les tests ayant recours \xE0 des "
         "tables pr\xE9-\xE9tablies."},
        {TestMul, 125, " diff\xE9rent de "},
    };
    for (const auto& c : cases) {
        const std::vector<const char*> entries = readSet(c.serve);
        // Ends the test before an index past the end. TestT has 69 entries, so position 69 reads
        // index 68, its last one.
        ASSERT_LE(c.position, static_cast<int>(entries.size()));
        EXPECT_STREQ(entries[static_cast<std::size_t>(c.position - 1)], c.bytes) << "entry " << c.position;
    }
}

// There is one cursor for the sets, not one for each. After ten of the 69 entries of TestT, asking
// for InitTextMenu drops that place, and asking for TestT again starts at entry 1 and not at entry
// 11.
TEST_F(Serving, ASetAskedForMidwayRestartsAtItsFirstEntry) {
    TestT();
    for (int k = 0; k < 10; ++k) RetourChaine();
    EXPECT_EQ(InitTextMenu(), 62);
    EXPECT_STREQ(RetourChaine(), T("Quel test dois-je utiliser ?"));
    TestT();
    EXPECT_STREQ(RetourChaine(), T("Sélectionnez la plage de données correspondant à la 1ère série de mesures."));
}

// Follows the cursor through its edge states: no set chosen yet, a set just used up, and a new set
// after that. An empty string, never a null pointer, stands for "no entry", so a host can pass the
// result on as it is.
TEST_F(Serving, PastTheEndOrBeforeAnySetTheEntryIsEmpty) {
    EXPECT_STREQ(RetourChaine(), "");
    // This set has a single entry, so one read uses it up and the next read is already past the
    // end.
    EXPECT_EQ(KolmogorovGraph2(), 1);
    EXPECT_NE(std::strlen(RetourChaine()), 0u);
    // Several reads, because the cursor must stay at the end: it may neither wrap round to the
    // first entry nor run on into other memory.
    for (int k = 0; k < 3; ++k) EXPECT_STREQ(RetourChaine(), "");
    // Having read past the end leaves no trace: the next set starts at its first entry.
    EXPECT_EQ(AlterneSdQuart(), 4);
    EXPECT_STREQ(RetourChaine(), T("Basculer l'affichage en Moyenne +/- Sd"));
}

// The comparison is of pointers, so the paired exports must hand out the very same strings. A
// second copy of the list with equal wording is not what this test asks for.
TEST_F(Serving, AliasesServeTheSameEntries) {
    EXPECT_EQ(readSet(AideB341), readSet(AideB32));
    EXPECT_EQ(readSet(AideB35), readSet(AideB34));
}

// The ANCOVA carries the multiple comparisons of the paired one-way ANOVA twice: on the
// adjusted means unchanged, and on the intercepts without the note that Dunnett's test is
// not offered, closed by the caption of the message on a zero residual variance.
TEST_F(Serving, AncovaCarriesThePairedAnovaMultipleComparisons) {
    // The offsets below are indexes from 0 with an excluded end, and they hold for the catalogue's
    // counts of 161 entries for AnovaDep and 369 for Ancova. An entry inserted before one of these
    // blocks shifts it, and the offsets must then move with it.
    const std::vector<const char*> anovaDep = readSet(AnovaDep);
    // Positions 52 to 143 of the paired ANOVA, 92 entries.
    const std::vector<const char*> comparisons(anovaDep.begin() + 51, anovaDep.begin() + 143);
    const std::vector<const char*> ancova = readSet(Ancova);
    // Positions 120 to 211, again 92 entries. The box-plot legend follows directly, at position
    // 212, as the legend test below states.
    const std::vector<const char*> onMeans(ancova.begin() + 119, ancova.begin() + 211);
    EXPECT_EQ(onMeans, comparisons);
    // Positions 278 to 368, 91 entries: one fewer than in the paired ANOVA, for the note left out.
    // Position 369, the last of the set, is the caption checked at the end.
    std::vector<const char*> onIntercepts(ancova.begin() + 277, ancova.begin() + 368);
    std::vector<const char*> expected;
    // Rebuilds the expected block by filtering. The note is recognised by its text, since the
    // literal written here need not share its address with the served entry. The sizes agree, 92
    // less 1 against 91, only if the note occurs exactly once.
    for (const char* entry : comparisons)
        if (std::strcmp(entry, T("Le test de Dunnett n'est proposé qu'après une ANOVA à 1 facteur : il ne sera pas "
                                 "réalisé ici.")) != 0)
            expected.push_back(entry);
    // The entries kept are the pointers served by AnovaDep, so the ANCOVA must share these strings
    // and their order.
    EXPECT_EQ(onIntercepts, expected);
    EXPECT_STREQ(ancova.back(), T("Problème :"));
}

// Takes the legend from the end of TestT, positions 54 to 69, and looks for the same 16 texts in
// each carrier. In most carriers the legend closes the set, as in KolmogorovGraph1, where it fills
// positions 6 to 21 of 21. In StatDesc it ends at 39 of 42 and in Ancova at 227 of 369, so its
// place cannot be derived from the size of the set.
TEST_F(Serving, BoxPlotLegendStandsWhereItsSetsCarryIt) {
    const std::vector<const char*> testT = readSet(TestT);
    const std::vector<const char*> legend(testT.begin() + 53, testT.end());
    const struct {
        int32_t (*serve)();
        // Position of the legend's first entry, counted from 1.
        std::size_t first;
    } carriers[] = {{KolmogorovGraph1, 6}, {Chi2NormTest, 44}, {ShapiroWTest, 32}, {StatDesc, 24},
                    {TestMoyenneTheorique, 49}, {TestTPaire, 54}, {Anova, 139}, {AnovaDep, 146},
                    {Anova2Rep, 174}, {Anova2NoRep, 30}, {ValAber, 33}, {Ancova, 212},
                    {MannWhitney, 38}, {Wilcoxon, 55}, {KruskalWallis, 48}, {Friedman, 41}};
    for (const auto& c : carriers) {
        const std::vector<const char*> entries = readSet(c.serve);
        // The legend must fit before it is indexed. For KolmogorovGraph1 the bound is 6 - 1 + 16 =
        // 21, exactly the size of the set.
        ASSERT_GE(entries.size(), c.first - 1 + legend.size());
        // Texts are compared here, not addresses, so a set with its own copy of the legend passes
        // too.
        for (std::size_t k = 0; k < legend.size(); ++k)
            EXPECT_STREQ(entries[c.first - 1 + k], legend[k]) << "position " << c.first + k;
    }
}

// The counting sheet labels its per-group statistics with the list of the descriptive
// statistics sheet, in the same order.
TEST_F(Serving, CountingPerGroupLabelsAreTheDescriptiveStatisticsList) {
    // The list takes positions 9 to 23 of StatDesc, 15 entries, which is the whole of
    // DenomStatGpes. The box-plot legend starts at position 24, right behind it. A label added to
    // one sheet has to be added to the other at the same place, and the end of this range moved.
    const std::vector<const char*> statDesc = readSet(StatDesc);
    const std::vector<const char*> perGroup(statDesc.begin() + 8, statDesc.begin() + 23);
    EXPECT_EQ(readSet(DenomStatGpes), perGroup);
}

// The chart module shows each box plot with its own legend: the title of the chart and
// the marks that the box-plot legend block gives for it, in the block's order.
TEST_F(Serving, ChartModuleLegendsAreTheBlockSplitByChart) {
    // The block opens with two chart titles, followed by seven marks for the first chart and seven
    // for the second. The chart module needs each title directly before its own marks, so the
    // second title moves from index 1 to behind the first seven marks.
    const std::vector<const char*> testT = readSet(TestT);
    const std::vector<const char*> block(testT.begin() + 53, testT.end());
    // The order built is index 0, then 2 to 8, then 1, then 9 to 15. That makes 1 + 7 + 1 + 7 = 16
    // entries, the whole block with none repeated.
    std::vector<const char*> expected{block[0]};
    expected.insert(expected.end(), block.begin() + 2, block.begin() + 9);
    expected.push_back(block[1]);
    expected.insert(expected.end(), block.begin() + 9, block.end());
    const std::vector<const char*> charts = readSet(ModuleGraphiques);
    // Positions 32 to 47 of the 60 entries of ModuleGraphiques, compared by address with the
    // entries of TestT.
    EXPECT_EQ(std::vector<const char*>(charts.begin() + 31, charts.begin() + 47), expected);
}

// The three sheets of the independence test close on the same verdict and chart title.
TEST_F(Serving, IndependenceSheetsShareTheirVerdict) {
    // The last 14 entries are taken from the end because the sets differ in length: with 34, 33
    // and 41 entries the verdict starts at position 21, 20 and 28.
    const std::vector<const char*> raw = readSet(Chi2Conting1);
    const std::vector<const char*> verdict(raw.end() - 14, raw.end());
    for (int32_t (*serve)() : {Chi2Conting2, Chi2Conting3}) {
        const std::vector<const char*> other = readSet(serve);
        EXPECT_EQ(std::vector<const char*>(other.end() - 14, other.end()), verdict);
    }
    // Both ends of the block are pinned by their text. Equal tails alone would not notice an entry
    // appended to the three sets alike, which would shift the verdict out of these 14 places.
    EXPECT_STREQ(verdict.front(), T("En raison d'effectifs théoriques inférieurs à 5, le test du Chi² ne peut plus être utilisé."));
    EXPECT_STREQ(verdict.back(), T("de l'autre variable"));
}

// Goes through positions 29 to 50 and sorts each label by its ending. Those listed in variants
// must be complete phrases, and the others must end in " : " so that a value can follow. The
// comparison works both ways: a variant at an unlisted position fails, and so does a listed
// position without one.
TEST_F(Serving, DiagnosticDialogLabelsHaveTheirVariantsAtTheirPositions) {
    // The dialog of the two-by-two table shows, for an index that cannot be computed or
    // is infinite, the variant label in place of the label followed by the value.
    const std::vector<const char*> entries = readSet(SeSpForm);
    ASSERT_EQ(entries.size(), 122u);
    // Positions counted from 1. Seven of the 22 labels are variants, and the other 15 take a
    // value.
    const std::vector<std::size_t> variants = {30, 34, 38, 42, 44, 48, 50};
    // Both spellings are needed, because a label ending in " : infinie" does not end in " :
    // infini".
    const std::string nonComputed = T(" : Non Calc."), infinite = T(" : infini"), infiniteF = T(" : infinie");
    // The length is tested first: the sizes are unsigned, so for a text shorter than the tail the
    // subtraction would wrap to a huge offset and compare would throw.
    const auto endsWith = [](const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (std::size_t pos = 29; pos <= 50; ++pos) {
        const std::string label = entries[pos - 1];
        const bool isVariant = endsWith(label, nonComputed) || endsWith(label, infinite) || endsWith(label, infiniteF);
        const bool expected = std::find(variants.begin(), variants.end(), pos) != variants.end();
        EXPECT_EQ(isVariant, expected) << "entry " << pos << ": " << label;
        if (!isVariant) {
            EXPECT_TRUE(endsWith(label, " : ")) << "entry " << pos << " is followed by its value";
        }
    }
    // Index 29 is position 30 and index 47 is position 48, both listed above. The full texts tie
    // the positions to the right indices, which the endings alone would not show.
    EXPECT_STREQ(entries[29], "Sensibilit\xE9 : Non Calc.");
    EXPECT_STREQ(entries[47], "RV Positif : infini");
}

// Guards the places that the host addresses by number. An entry inserted or removed ahead of them
// would leave the texts valid but make the host show the wrong one, so changes to these sets must
// keep the positions.
TEST_F(Serving, MultivariateEntriesStandWhereTheHostReadsThem) {
    // The host shows AFD entry 2 when the diagonalisation fails and entry 4 when the
    // total matrix cannot be inverted; it reads CAHForm's criteria by their codes 1 to 4.
    const std::vector<const char*> afd = readSet(AFD);
    // The sizes are asserted before fixed indices are used, here and for CAHForm below.
    ASSERT_EQ(afd.size(), 110u);
    EXPECT_STREQ(afd[1], T("Problème de calcul matriciel : la procédure de diagonalisation n'aboutit pas."));
    EXPECT_STREQ(afd[3], T("La matrice des variances totales n'est pas inversible car les variables discriminantes sont "
                           "redondantes. L'AFD directe est impossible."));
    const std::vector<const char*> cah = readSet(CAHForm);
    ASSERT_EQ(cah.size(), 56u);
    const char* const byCode[] = {T("suivant le saut minimum"), T("suivant le saut maximum"), T("suivant le saut moyen"),
                                  T("suivant la variance")};
    // The criteria stand on every second entry: code 1 reads index 16 + 2 - 1 = 17, which is
    // position 18, and code 4 reads index 23, position 24.
    for (std::size_t code = 1; code <= 4; ++code) {
        const std::string entry = cah[16 + 2 * code - 1];
        // rfind with a start of 0 can match only at the beginning, so this tests for a prefix and
        // leaves room for more text after the name of the criterion.
        EXPECT_EQ(entry.rfind(byCode[code - 1], 0), 0u) << "criterion " << code << ": " << entry;
    }
    // The chart titles that change with the factors shown are pieces: the host writes a
    // factor's number or a percentage of inertia after each of them.
    for (int32_t (*serve)() : {ChangeObsAbs, ChangeObsAbsAFC, AFDChangeObsAbs})
        for (const char* title : readSet(serve)) {
            const std::string text = title;
            // The closing space keeps the appended number apart from the title, as in "(Inertie :
            // " followed by a percentage. back() needs a non-empty text, which the EverySet tests
            // require of these sets.
            EXPECT_EQ(text.back(), ' ') << text;
        }
}
