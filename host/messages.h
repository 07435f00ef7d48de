// The host's own texts, in French: its messages on standard error, its usage lines and
// its help. The labels of the sheets come from ZTKFra; these are the words of ztk itself.
// A text with "{}" takes its arguments in order through say().
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The pattern with each "{}" replaced by the next argument.
std::string say(std::string_view pattern, std::initializer_list<std::string_view> args = {});

// The name of the list nearest to name (fewest edits, case aside), or "" when none is
// near enough to be a likely slip.
std::string nearestName(const std::string& name, const std::vector<std::string>& names);

namespace msg {

// The command line.
inline constexpr const char* kUsageHead = "usage : ztk [--libdir DOSSIER] ANALYSE ARGUMENTS... [OPTIONS]\n"
                                          "        ztk ANALYSE --help\nanalyses :\n";
// Ends in a space, not a line break, so that more text can follow on the same line.
inline constexpr const char* kUsage = "usage : ";
// main fills this with ZTK_VERSION and writes it with fputs, which adds no line break, so the
// pattern carries its own. The error texts below have none, because the format in main's handlers
// ends the line.
inline constexpr const char* kVersion = "ztk {}\n";
inline constexpr const char* kOptionsHead = "options :\n";
inline constexpr const char* kCommonOptionsHead = "options de toutes les analyses :\n";
// The adjacent literals join into one string, so each one needs its own line break. The fences in
// numbers: with quartiles 10 and 20 and C = 1.5, they stand at 10 - 15 = -5 and 20 + 15 = 35. The
// % signs are plain characters here, so this text must not be used as a printf format.
inline constexpr const char* kCommonOptions =
    "  --alpha P                  p critique des conclusions (0.05, 5% ou 50‰ ; par défaut celui de ztk options)\n"
    "  --fence C                  barrières des valeurs aberrantes à C écarts interquartiles des quartiles (1.5 par défaut)\n"
    "  --format text|csv|json     la feuille en texte, en CSV à la française (';', virgule décimale) ou en JSON\n"
    "  --format cells             la feuille ligne à ligne en JSON, ses nombres en pleine précision, pour l'extension du tableur\n"
    "  --encoding utf-8|windows-1252   codage du fichier CSV (détecté s'il n'est pas donné)\n"
    "  --help                     cette aide\n";
inline constexpr const char* kSvgHelp = "dessine les graphiques de l'analyse dans ce fichier SVG";
// This fragment and kFallback open with a space, so that they attach directly to the end of a
// description: filled with 1.5, kFallback gives " (1.5 par défaut)".
inline constexpr const char* kRequired = " (obligatoire)";
inline constexpr const char* kFallback = " ({} par défaut)";
inline constexpr const char* kNoAnalysis = "aucune analyse nommée ; ztk --help les liste";
// run chooses this text when nearestName returns an empty string, and kUnknownAnalysisNear when it
// finds a candidate.
inline constexpr const char* kUnknownAnalysis = "pas d'analyse {} ; ztk --help les liste";
// The typed name comes first and the suggestion second; swapping them would still compile. For a
// name of five letters nearestName allows max(2, 5 / 3) = 2 edits, which covers two exchanged
// letters, such as anvoa for anova.
inline constexpr const char* kUnknownAnalysisNear = "pas d'analyse {} ; vouliez-vous dire {} ? ztk --help les liste";
inline constexpr const char* kUnknownOption = "pas d'option {} ; ztk {} --help liste les options";
// The analysis is the third argument here but the second in kUnknownOption, because the suggestion
// comes in between. The two argument lists are therefore not interchangeable.
inline constexpr const char* kUnknownOptionNear = "pas d'option {} ; vouliez-vous dire {} ? ztk {} --help liste les options";
inline constexpr const char* kRepeatedOption = "l'option {} est donnée deux fois";
inline constexpr const char* kMissingValue = "{} attend une valeur : {} {}";
// Takes the option left without its value, then the option found in its place: "--alpha --fence 2"
// would read "--alpha attend une valeur, pas l'option --fence".
inline constexpr const char* kValueIsAnOption = "{} attend une valeur, pas l'option {}";
inline constexpr const char* kMissingOption = "l'option {} est obligatoire : {}";
inline constexpr const char* kMissingOperand = "{} manquant : {}";
inline constexpr const char* kExtraOperand = "argument en trop : {} ; {}";
// Four arguments in this order: the option, the count wanted, the names in parentheses and the
// count received. The "(s)" lets this text serve a count of 1, whereas kNameCountAtLeast is
// written in the plural and reads correctly from 2 upwards.
inline constexpr const char* kNameCountExactly = "{} attend {} nom(s) séparés par des virgules ({}), pas {}";
inline constexpr const char* kNameCountAtLeast = "{} attend au moins {} noms séparés par des virgules ({}), pas {}";
inline constexpr const char* kEmptyName = "{} : un nom de la liste est vide ({})";
inline constexpr const char* kNoChart = "ztk {} ne dessine pas de graphique";
inline constexpr const char* kSvgFileName = "--svg attend un nom de fichier";
// The words listed here repeat those in kCommonOptions, so a format added or renamed has to change
// in both texts. The same holds for the two encodings of kBadEncoding.
inline constexpr const char* kBadFormat = "--format attend text, csv, json ou cells, pas {}";
inline constexpr const char* kBadEncoding = "--encoding attend utf-8 ou windows-1252, pas {}";
// The three examples are the same number: 5% is 5 / 100 and 50‰ is 50 / 1000, both 0.05.
inline constexpr const char* kBadAlpha = "--alpha attend un p critique entre 0 et 1 (0.05, 5% ou 50‰), pas {}";
// The bounds differ in kind: 0 is excluded, since it would put the fences on the quartiles
// themselves, while 100 is included.
inline constexpr const char* kBadFence = "--fence attend un coefficient au-dessus de 0 et d'au plus 100, pas {}";

// Les fichiers et les colonnes.
inline constexpr const char* kCannotRead = "impossible de lire {}";
// The wording says that --encoding utf-8 was given, so it is true only in that case; without the
// option, the help says that the encoding is detected.
inline constexpr const char* kNotUtf8 = "{} : ligne {} : pas de l'UTF-8 valide (--encoding utf-8 est donné)";
inline constexpr const char* kQuoteNotClosed = "{} : ligne {} : un champ entre guillemets n'est pas fermé";
inline constexpr const char* kFileMissingBefore = "le fichier CSV manque avant {}";
inline constexpr const char* kEmptyFile = "{} est vide";
inline constexpr const char* kNoColumn = "pas de colonne {} dans le fichier ; ses colonnes : {}";
// Takes one argument more than kNoColumn: the suggestion goes between the wanted column and the
// list of columns.
inline constexpr const char* kNoColumnNear =
    "pas de colonne {} dans le fichier ; vouliez-vous dire {} ? ses colonnes : {}";
inline constexpr const char* kHoldsNoNumber = "la colonne {} ne contient aucun nombre";
inline constexpr const char* kNoNumericColumn = "aucune colonne numérique";
inline constexpr const char* kColumnRefused = "la colonne {} a été refusée";
inline constexpr const char* kChartNotWritten = "impossible d'écrire le graphique {}";
inline constexpr const char* kChartOverInput =
    "--svg {} désigne un fichier que l'analyse lit : le graphique ne le remplace pas";
inline constexpr const char* kIsAFolder = "{} est un dossier, pas un fichier CSV";
// The second argument is a size with its unit, the form that kGibibytes, kMebibytes and kBytes
// produce. These units are binary: 1 Gio is 1073741824 bytes and 1 Mio is 1048576.
inline constexpr const char* kTooLarge = "{} dépasse {}, la taille la plus grande que ztk lit";
inline constexpr const char* kSheetNotWritten = "impossible d'écrire la feuille sur la sortie standard";
// The arguments can be texts of this header, one of them filled first: kCannotRead with a.csv,
// joined to kNotFound, gives "impossible de lire a.csv : fichier ou dossier introuvable". This is
// why the reasons below start in lower case and have no full stop.
inline constexpr const char* kBecause = "{} : {}";  // what failed, and the reason the system gave
inline constexpr const char* kGibibytes = "{} Gio";
inline constexpr const char* kMebibytes = "{} Mio";
inline constexpr const char* kBytes = "{} octets";

// Les raisons d'un échec de lecture ou d'écriture.
inline constexpr const char* kDiskFull = "disque plein";
inline constexpr const char* kQuotaReached = "quota du disque atteint";
// The reason that matches a reader closing the pipe early. Such a write can return an error only
// because main ignores SIGPIPE where it exists; with the default action the process would end
// before reporting anything.
inline constexpr const char* kOutputClosed = "la sortie a été fermée";
inline constexpr const char* kAccessDenied = "accès refusé";
inline constexpr const char* kNotFound = "fichier ou dossier introuvable";
inline constexpr const char* kIsFolder = "c'est un dossier";
inline constexpr const char* kReadOnly = "disque en lecture seule";
inline constexpr const char* kFileTooLarge = "fichier trop grand";
inline constexpr const char* kInputOutputError = "erreur d'entrée-sortie";
inline constexpr const char* kOutputUnavailable = "sortie indisponible";
inline constexpr const char* kSystemError = "erreur système {}";
// No space stands before the last {}, so the list of places tried must bring its own leading
// separator. Library looks in more than one place, hence a list and not a single path.
inline constexpr const char* kCannotLoad = "impossible de charger {} ; essayé :{}";
inline constexpr const char* kNoExport = "{} n'exporte pas {}";
inline constexpr const char* kNoTextEntry = "le jeu de textes n'a pas d'entrée « {} »";

// Les options.
inline constexpr const char* kSettingsNotRegular = "le fichier d'options {} n'est pas un petit fichier ordinaire";
inline constexpr const char* kSettingsUnreadable = "impossible de lire le fichier d'options";
// The arguments are the settings file, the line number and the offending setting; the command in
// parentheses is fixed text that tells the user how to obtain a valid file.
inline constexpr const char* kBadSetting =
    "{}, ligne {} : réglage non valide : {} (ztk options --alpha P --fence C écrit un fichier valide)";
inline constexpr const char* kCannotMakeFolder = "impossible de créer le dossier";
inline constexpr const char* kSettingsNotWritten = "impossible d'écrire le fichier d'options {}";
inline constexpr const char* kDefaultsAlone = "--defaults ne se donne pas avec --alpha ni --fence";
// Both variables can be set and this text still apply: a relative path does not count as naming a
// folder.
inline constexpr const char* kNoConfigFolder = "ni XDG_CONFIG_HOME ni HOME ne nomment un dossier absolu";

// Les refus des bibliothèques.
inline constexpr const char* kSeriesRefused = "une série a été refusée par la bibliothèque";
inline constexpr const char* kRepeatedRefused = "les mesures répétées ont été refusées par la bibliothèque";
inline constexpr const char* kSubjectLabelsRefused = "les étiquettes des sujets ont été refusées par la bibliothèque";
inline constexpr const char* kAColumnRefused = "une colonne a été refusée par la bibliothèque";
inline constexpr const char* kCellRefused = "une case du plan a été refusée par la bibliothèque";
inline constexpr const char* kCovarianceRefused =
    "la matrice de variances-covariances a été refusée par la bibliothèque";
inline constexpr const char* kAnalysisRefused = "l'analyse a été refusée par la bibliothèque";
inline constexpr const char* kClusteringRefused = "la classification a été refusée par la bibliothèque";
inline constexpr const char* kNoLeafOrder = "la bibliothèque n'a pas donné l'ordre des feuilles";
// The total must be positive because expected counts divide by it: row total times column total,
// over the grand total.
inline constexpr const char* kTableRefusedNoTotal = "le tableau a été refusé (pas de total positif)";
inline constexpr const char* kTableOfRefused = "le tableau de {} a été refusé par la bibliothèque";
inline constexpr const char* kRatingsRefused = "une colonne de classements a été refusée par la bibliothèque";
inline constexpr const char* kMedRefusedValues = "ZTKMed a refusé une série de {} valeurs";
inline constexpr const char* kMedRefusedLabels = "ZTKMed a refusé une série de {} étiquettes";

// Les effectifs.
inline constexpr const char* kAtLeastTwoValues = "chaque série a besoin de 2 valeurs au moins";
// A sample variance divides by n - 1, which is 0 for a single row.
inline constexpr const char* kAtLeastTwoRows = "il faut 2 lignes complètes au moins";
inline constexpr const char* kTooFewRowsForVariables = "trop peu de lignes complètes pour ce nombre de variables";
inline constexpr const char* kTooManyValues = "les colonnes contiennent trop de valeurs";
inline constexpr const char* kSeriesTooLong = "une série contient plus de valeurs que la bibliothèque n'en compte";
inline constexpr const char* kPairedLengths = "les séries appariées n'ont pas la même longueur";
// This minimum and the one of kTwoPairs are fixed in the texts, not passed as arguments, so a
// caller has to choose the constant that matches the limit it checks.
inline constexpr const char* kFourPairs = "la corrélation a besoin de 4 paires au moins";
inline constexpr const char* kTwoPairs = "la corrélation a besoin de 2 paires au moins";
// The limit follows from n(n - 1) / 2 pairs of pairs. For 65536 this is 2147450880, which fits
// under the signed 32-bit maximum of 2147483647; for 65537 it is 2147516416, which does not.
inline constexpr const char* kKendallLimit =
    "{} paires : le score de Kendall et ses comptes de paires passent par des entiers de 32 bits, qui les tiennent pour 65536 paires au plus";
inline constexpr const char* kRegressionRows = "la régression a besoin de 4 lignes complètes au moins";
inline constexpr const char* kStudyRows = "chaque étude a besoin de 4 lignes complètes au moins";
inline constexpr const char* kConstantColumn = "la colonne {} ne varie pas : aucune droite ne peut être ajustée";
// "Plus de 10" excludes 10 itself: the smallest series that satisfies the text has 11 values.
inline constexpr const char* kRosnerSize = "le test de Rosner a besoin de plus de 10 valeurs";
// Dixon's ratio divides a gap between neighbouring values by a range. When all values are equal
// both are 0, and the ratio has no value.
inline constexpr const char* kDixonNoRange = "le test de Dixon a besoin de valeurs qui ne soient pas toutes égales";
// Concerns the sum, not each count: two counts of 1500000000 both satisfy kBadCount, yet together
// they make 3000000000, beyond a signed 32-bit integer.
inline constexpr const char* kFourCountsTooLarge = "les quatre effectifs dépassent 2147483647 à eux tous";
inline constexpr const char* kBadCount = "un effectif est un nombre entier de 0 à 2147483647, pas {}";
inline constexpr const char* kTooManySubjects = "trop de sujets";
inline constexpr const char* kTwoLevels = "chaque facteur a besoin de 2 niveaux au moins";
// Eight arguments: two factor and level pairs, then the size of that cell; after them the two
// levels of the cell it is compared with, without the factor names, and its size.
inline constexpr const char* kUnbalanced =
    "le plan n'est pas équilibré : la case {} = {}, {} = {} contient {} valeurs, la case {}, {} en contient {}";
inline constexpr const char* kTwoSubjectsPerCell =
    "les plans à mesures répétées ont besoin de 2 sujets par case au moins";
inline constexpr const char* kDunnettTable = "la table de Dunnett commence à 5 degrés de liberté";

// Les étiquettes et les groupes.
inline constexpr const char* kLabelTooLong = "l'étiquette « {} » dépasse 49 octets";
inline constexpr const char* kNoTimeAndStatus = "aucun sujet n'a à la fois un temps et un état";
inline constexpr const char* kTwoLabelsEach = "les colonnes {} et {} ont besoin de deux modalités chacune";
inline constexpr const char* kExactTwoLabels = "le test exact a besoin de deux modalités dans chaque colonne";
inline constexpr const char* kNoDiseased = "aucun sujet n'a l'état « {} » ; nommez celui des malades avec --diseased";
inline constexpr const char* kStatusMoreThanTwo = "la colonne de l'état contient plus de deux modalités";
inline constexpr const char* kStatusTwoLabels = "la colonne de l'état a besoin de deux modalités, dont « {} »";
inline constexpr const char* kTestMoreThanTwo = "la colonne du test contient plus de deux modalités";
inline constexpr const char* kEveryObservation =
    "aucune observation n'a toutes ses valeurs et son groupe : l'analyse n'a pas de ligne complète";
inline constexpr const char* kFewerThanTwoGroups = "--groups contient moins de 2 groupes";
inline constexpr const char* kSingleGroup = "la colonne des groupes ne contient qu'un groupe";
// 64 groups are still within this wording and 65 are not; kTooManyCategories draws its line in the
// same way, between 50 and 51.
inline constexpr const char* kTooManyGroups = "la colonne des groupes contient plus de 64 groupes";
inline constexpr const char* kAgreementSize = "l'accord a besoin de deux sujets et de deux catégories";
inline constexpr const char* kTooManyCategories = "plus de 50 catégories";
inline constexpr const char* kNoCompleteGroupRow =
    "aucune ligne ne contient une étiquette et un nombre dans chaque colonne nommée";
inline constexpr const char* kContingencyShape =
    "le tableau a besoin d'une colonne d'étiquettes et de 2 colonnes d'effectifs au moins";
// The order is row, column, content of the cell. The content stands between quotation marks, so
// that an empty cell remains visible in the message.
inline constexpr const char* kSupplementaryCell =
    "la ligne supplémentaire {} porte dans la colonne {} une case qui n'est pas un effectif (« {} »)";
inline constexpr const char* kNoSupplementaryColumn = "--sup-columns : le tableau n'a pas de colonne {}";
// The row's label comes first and the column that holds the labels second, the reverse of the
// order a reader of "colonne, ligne" might expect.
inline constexpr const char* kNoSupplementaryRow = "--sup-rows : le tableau n'a pas de ligne {} (colonne {})";
inline constexpr const char* kNotACount = "la colonne {} contient une case qui n'est pas un effectif";
inline constexpr const char* kActiveRowsColumns = "le tableau a besoin de 2 lignes et de 2 colonnes actives au moins";

// Les valeurs des options.
inline constexpr const char* kLogisticVariables = "nommez les variables explicatives : --columns ou --categorical";
inline constexpr const char* kProbability = "{} attend une probabilité entre 0 et 1";
inline constexpr const char* kLayout = "--layout attend independent, same-subjects ou subjects-in-factor1";
inline constexpr const char* kMethod = "--method attend single, complete, average ou ward";
inline constexpr const char* kRemoval = "--removal attend 5, 10 ou 1";
inline constexpr const char* kPostHoc = "--posthoc attend lsd, tukey ou dunnett[:TÉMOIN]";
// The text already contains "dunnett:", so its argument is the control's name alone.
// kControlNotAmongColumns takes the whole value of --posthoc instead, prefix included; exchanging
// the two arguments would double or drop the prefix.
inline constexpr const char* kControlNotAmongGroups = "--posthoc dunnett:{} : le témoin n'est pas parmi les groupes";
inline constexpr const char* kControlNotAmongColumns = "--posthoc {} : le témoin n'est pas parmi les --columns";
inline constexpr const char* kPairedNeedsScore2 = "--paired compare deux tests : nommez le second avec --score2";
inline constexpr const char* kThresholdNumber = "--threshold attend un nombre";
inline constexpr const char* kQualitativeTest =
    "un test qualitatif a besoin de --positive MODALITÉ (ou de --threshold X)";
// A width of 0 would never advance from one interval to the next, hence the minimum of 1.
inline constexpr const char* kActuarialWidth = "--actuarial attend une largeur d'intervalle entière, 1 au moins";
// Fixes which letter is which cell. For a b c d = 90 5 10 45 there are 90 true negatives, 5 false
// negatives, 10 false positives and 45 true positives: sensitivity is 45 / (45 + 5) = 0.9 and
// specificity 90 / (90 + 10) = 0.9.
inline constexpr const char* kFourNamedCells =
    "les cases nommées vont ensemble : --tn a --fn b --fp c --tp d (vrais négatifs, faux négatifs, faux positifs, "
    "vrais positifs)";
inline constexpr const char* kCellsOrOperands = "les cases sont données par a b c d ou par --tn --fn --fp --tp, pas les deux";
// The analysis's name has to be passed twice, since say() uses each argument once; the third
// argument is the options of the file form.
inline constexpr const char* kTwoForms = "usage : ztk {} a b c d | ztk {} FICHIER.csv {}";
inline constexpr const char* kCalculatorTakesNo = "{} ne prend pas {} ; ztk samplesize --help liste les options";
inline constexpr const char* kCalculatorExtra = "{} ne prend pas {}";
inline constexpr const char* kOptionMissing = "{} manque";
inline constexpr const char* kNumber = "{} attend un nombre, pas {}";
// The second {} touches the 0 because it receives a fragment: kAtMost filled with a limit, which
// opens with its own space, or an empty text when there is no upper limit. With a limit of 100 it
// reads "au-dessus de 0 et d'au plus 100".
inline constexpr const char* kPositiveNumber = "{} attend un nombre au-dessus de 0{}, pas {}";
inline constexpr const char* kAtMost = " et d'au plus {}";
inline constexpr const char* kOneOf = "donnez {} ou {}";
inline constexpr const char* kOneOfNotBoth = "donnez {} ou {}, pas les deux";
// The final {} is an optional tail: kNot filled with the value received, or an empty text when
// there is no value to quote. Leaving the argument out would print the braces. kStudies ends in
// the same way.
inline constexpr const char* kBeta = "--beta est une probabilité entre 0 et 1, telle que 0.20{}";
inline constexpr const char* kNot = ", pas {}";
inline constexpr const char* kVarianceOrSampleNotBoth = "donnez --variance V ou FICHIER.csv --column C, pas les deux";
inline constexpr const char* kVarianceOrSample =
    "donnez --variance V ou FICHIER.csv --column C pour l'échantillon test";
inline constexpr const char* kBetaWithDifference = "--beta va avec --difference";
inline constexpr const char* kPercentNumber = "{} attend un pourcentage tel que 30% ou 30, pas {}";
// Arguments: the option, the value as typed, the percentage and the proportion. For --p 0.3 the
// user is told to write 30% for a proportion of 0.3, or to add the sign, 0.3%, for a percentage
// below 1.
inline constexpr const char* kAmbiguousPercent =
    "{} {} est ambigu : écrivez {}% pour une proportion de {} (ou ajoutez % pour un pourcentage inférieur à 1)";
// The second figure is the first divided by 100, in units of the variable: --precision 50 means
// that the mean is known to within 0.5 unit.
inline constexpr const char* kPrecisionOfMean =
    "Précision (--precision {}) en pour cent de l'unité de la variable : µ connue à ± {} unité(s).";
// The same division by 100 gives a proportion here: --precision 5 means within 0.05, so an
// expected 0.30 is known from 0.25 to 0.35. These are points, not 5% of 0.30.
inline constexpr const char* kPrecisionOfProportion =
    "Précision (--precision {}) en points de pourcentage : la proportion connue à ± {} (en proportion).";
inline constexpr const char* kPrecisionOfPlan = "Précision demandée (--precision {}) en pour cent de la moyenne générale.";
inline constexpr const char* kPercentBelow100 = "--p attend un pourcentage inférieur à 100, pas {}";
// 100 is allowed here but excluded by kPercentBelow100, and this option accepts no fractions.
inline constexpr const char* kWholePercent = "--precision attend un pourcentage entier de 1 à 100, pas {}";
inline constexpr const char* kNoCalculator =
    "pas de calculateur {} : mean, proportion ou anova ; ztk samplesize --help liste leurs options";
inline constexpr const char* kNoTest = "pas de test {} ; ztk repeat --help les liste";
inline constexpr const char* kRepeatedWithAnova = "--repeated va avec anova seulement";
inline constexpr const char* kStudies = "--studies attend le nombre d'études, 1 ou plus{}";
inline constexpr const char* kMuWithMean = "--mu va avec le test mean";

// Les verdicts : pourquoi un test ne peut pas conclure (la feuille le dit, json l'écrit
// sous la clé "<clé>_reason").
namespace why {
// These reasons have no capital and no full stop because kCannotConclude supplies the sentence
// around them, full stop included. This one is for 0 / 0; a zero divisor alone has its own text,
// kZeroDivisor.
inline constexpr const char* kUndefined = "la statistique n'est pas définie (division de 0 par 0)";
inline constexpr const char* kNoDegreeOfFreedom = "il ne reste aucun degré de liberté";
inline constexpr const char* kConstant = "les valeurs sont constantes : leur variance est nulle";
inline constexpr const char* kGroupConstant = "un groupe a des valeurs constantes : sa variance est nulle";
inline constexpr const char* kZeroDivisor = "le dénominateur du rapport est nul : la variance résiduelle est nulle";
inline constexpr const char* kPerfectFit = "l'ajustement est parfait : l'erreur type est nulle";
// The usual t for a correlation is r √(n - 2) / √(1 - r²). At r = 1 or -1 the denominator is 0.
inline constexpr const char* kPerfectCorrelation = "la corrélation est parfaite (r = 1 ou -1) : le t n'est pas défini";
inline constexpr const char* kNoEvent = "aucun événement n'est observé";
inline constexpr const char* kUndefinedRatio = "le rapport n'est pas défini (dénominateur nul)";
inline constexpr const char* kZeroStandardError = "l'erreur type de la différence est nulle";
inline constexpr const char* kZeroMinimum = "la plus petite des variances comparées est nulle";
// ztk repeat : pourquoi le test d'une étude est impossible.
inline constexpr const char* kTooFewValues = "moins de 2 valeurs dans un groupe";
inline constexpr const char* kTooFewPairs = "moins de 4 paires complètes";
inline constexpr const char* kIdentical = "les 2 séries sont identiques";
inline constexpr const char* kStudyRefused = "la bibliothèque refuse les données de l'étude";
// Worded exactly like kHoldsNoNumber but kept among the reasons, for a study that cannot be
// tested; a change of wording has to be made in both places to keep them alike.
inline constexpr const char* kNoNumber = "la colonne {} ne contient aucun nombre";
inline constexpr const char* kNoCompleteRow = "aucune ligne ne porte un nombre dans chacune des colonnes de l'étude";
inline constexpr const char* kNegativeConcordance = "le tau de Kendall est négatif : aucune concordance à tester";
}  // namespace why

// Les mots des verdicts sur la feuille.
inline constexpr const char* kNotComputable = "non calculable";
inline constexpr const char* kUndefinedFigure = "non défini";
// The two leading spaces indent the line, and the full stop follows the argument directly, so a
// reason that ended with its own would show two.
inline constexpr const char* kCannotConclude = "  Le test ne peut pas conclure : {}.";
inline constexpr const char* kUnbounded = "non borné";
// A double holds at most about 1.8 × 10^308, which is roughly exp(709.78), so exp(710) overflows.
// Under separation the likelihood keeps growing as a coefficient grows, and the estimates have no
// finite maximum.
inline constexpr const char* kSeparation =
    "Attention : une borne d'intervalle d'un odds ratio dépasse exp(710) et n'est pas calculable : les données sont "
    "probablement séparées (une combinaison des variables prédit Y sans erreur) et les estimateurs ne sont pas fiables.";

// Les tailles d'effet et leurs intervalles.
inline constexpr const char* kEffectSizes = "Tailles d'effet :";
// The argument is the confidence level in per cent, without the sign: an alpha of 0.05 corresponds
// to 95.
inline constexpr const char* kIntervalAt = "intervalle de confiance à {} %";
inline constexpr const char* kTwoMeansDifference = "Différence des moyennes ({} - {})";
// The difference of the means over the pooled standard deviation: means of 12 and 10 with a
// deviation of 4 give 0.5.
inline constexpr const char* kCohenD = "d de Cohen (écart type commun)";
inline constexpr const char* kEtaSquared = "η² (part de la variance due au facteur)";
// The denominator leaves out the other factors. With sums of squares of 20 for the factor, 30
// residual and 100 in total, η² is 20 / 100 = 0.2 and partial η² is 20 / (20 + 30) = 0.4.
inline constexpr const char* kPartialEtaSquared = "η² partiel (facteur / facteur + résiduelle)";
// V is √(χ² / (n (k - 1))), k being the smaller of the numbers of rows and columns. For a 2 x 2
// table with χ² = 9 and n = 100 it is 0.3. A continuity-corrected χ² would give a smaller figure.
inline constexpr const char* kCramerV = "V de Cramér (khi-deux sans correction)";
// The order of the two names carries the sign: exchanging the groups turns r into -r.
inline constexpr const char* kRankBiserial = "r rang-bisérial ({} face à {})";

// Les séries en colonnes ou en format long.
inline constexpr const char* kNoLayout =
    "donnez les séries en colonnes (--columns A,B...) ou en format long (--value Y --groups G)";
inline constexpr const char* kBothLayouts =
    "--columns ne va pas avec --value, --groups ni --subjects : les séries sont en colonnes ou en format long";
inline constexpr const char* kValueWithGroups = "--value et --groups vont ensemble : --value Y --groups G";
inline constexpr const char* kSubjectsForPaired = "--subjects va avec les séries appariées seulement";
// Columns pair their values by row, but in long format each row holds one measure, so only a
// subject's name can tell which measures belong together.
inline constexpr const char* kPairedNeedSubjects =
    "des séries appariées en format long demandent --subjects S, la colonne qui nomme le sujet de chaque ligne";
// The last argument may be a plain number or kAtLeast already filled, for instance "au moins 2".
inline constexpr const char* kGroupCount = "la colonne {} porte {} groupe(s) ; l'analyse en compare {}";
inline constexpr const char* kAtLeast = "au moins {}";
inline constexpr const char* kMeasuredTwice = "le sujet {} a deux mesures pour {} (colonne {})";
inline constexpr const char* kRowsWithoutMeasure =
    "{} ligne(s) sans nombre dans la colonne {} ou sans groupe dans la colonne {} écartée(s)";
inline constexpr const char* kIncompleteSubjects = "{} sujet(s) de la colonne {} sans mesure dans chaque série laissé(s) de côté";
inline constexpr const char* kNoCompleteSubject = "aucun sujet de la colonne {} n'a une mesure dans chaque série";

// La régression logistique.
inline constexpr const char* kQuantitativeAndCategorical =
    "la colonne {} est nommée dans --columns et dans --categorical : elle est quantitative ou qualitative";
// With --enter 0.05 and --remove 0.01, a variable at p = 0.03 would enter, because 0.03 is below
// 0.05, then leave, because it is above 0.01, and the selection could repeat this without end.
inline constexpr const char* kRemovalBelowEntry =
    "le p de sortie (--remove {}) est inférieur au p d'entrée (--enter {}) : une variable entrée sortirait aussitôt";
// The event has to be one of exactly two labels, so the text covers two failures: a wrong number
// of labels, and two labels neither of which is the event.
inline constexpr const char* kEventLabels =
    "la réponse {} porte {} libellé(s) : --event {} attend une réponse à deux libellés dont celui-ci";
inline constexpr const char* kReferenceColumn =
    "--reference attend COLONNE=MODALITÉ d'une colonne à libellés de --categorical, pas {}";
inline constexpr const char* kUnknownReference = "--reference : pas de modalité {} dans la colonne {}";
// A column of 3 levels yields 2 indicators; a row at the reference level has 0 in both. A third
// indicator would be redundant with the intercept.
inline constexpr const char* kReferenceLevel = "{} : modalité de référence {} (une variable indicatrice 0/1 par autre modalité)";

// La structure de variances-covariances des mesures répétées.
inline constexpr const char* kStructureIndices =
    "Structure de variances-covariances (indices max / min, homogènes jusqu'à {}) :";
// The index is the largest value over the smallest, so 1 means perfect equality: variances of 4
// and 8 give 2.
inline constexpr const char* kVariancesIndex = "Variances";
inline constexpr const char* kCovariancesIndex = "Covariances";
// The variance of a difference is the sum of the two variances less twice their covariance:
// variances of 5 and 5 with a covariance of 2 give 5 + 5 - 4 = 6.
inline constexpr const char* kDifferencesIndex = "Variances des différences (scores)";
inline constexpr const char* kDifferenceVariancesTitle = "Variances des différences entre deux mesures";
inline constexpr const char* kMeasuresCompared = "Mesures";
inline constexpr const char* kDifferenceVariance = "Variance de la différence";
// The deduction goes one way only. Equal variances and equal covariances make all variances of
// differences equal, which is sphericity; but sphericity can hold without compound symmetry, so a
// rejection would not by itself disprove it.
inline constexpr const char* kSymmetryKept =
    "L'hypothèse de symétrie composée (homogénéité des variances et des covariances) n'est pas rejetée : la "
    "sphéricité est donc admise.";

// Le kappa.
inline constexpr const char* kLevelNotListed = "la classe {} n'est pas dans --levels {}";
inline constexpr const char* kLevelTwice = "--levels nomme deux fois la classe {}";

// Les analyses refusées par leurs données.
inline constexpr const char* kNegativeWeight =
    "la colonne {} porte un poids négatif ({}) : l'ACP ne pondère les observations que par des poids positifs ou nuls";
// A weighted mean divides by the sum of the weights. Single zeros are acceptable, but with nothing
// else that sum is 0.
inline constexpr const char* kZeroWeights = "les poids de la colonne {} sont tous nuls";
// A correlation divides by both standard deviations, and that of a constant column is 0.
inline constexpr const char* kConstantFactorColumn =
    "la colonne {} est constante : sa corrélation avec les autres n'est pas définie ; retirez-la de --columns";

// Les tests sur une ou deux séries et l'accord de deux mesures.
inline constexpr const char* kDifferenceFromTheory = "m - m théorique =";
// A - B fixes the sign: means of 12 for A and 10 for B give 2, and exchanging the columns gives
// -2.
inline constexpr const char* kPairedDifference = "moyenne des différences (A - B) =";
inline constexpr const char* kPairsTitle = "Les deux mesures de chaque paire";
inline constexpr const char* kDifferencesTitle = "Les différences (A - B)";
inline constexpr const char* kValueLabel = "Valeur";
inline constexpr const char* kMeanOfDifferences = "Moyenne des différences";
inline constexpr const char* kDifferenceLabel = "Différence";
inline constexpr const char* kOneSidedTableP = "p (table, unilatéral) =";
inline constexpr const char* kOneSidedP = "p (unilatéral) =";
// The prompts end in a space without a line break, so the answer is typed on the same line; output
// that is buffered by line needs a flush before the read.
inline constexpr const char* kGuideChoice = "Votre choix (un numéro, p : précédent, q : annuler) : ";
inline constexpr const char* kGuideRunPrompt = "Fichier et options de ztk {} (ligne vide : ne rien lancer) : ";
// The count in the text is fixed at 3, the one value between the two accepted forms, so it would
// be false for any other number of names.
inline constexpr const char* kTwoOrFourColumns =
    "--columns attend les deux méthodes (A,B) ou leurs deux mesures chacune (A1,A2,B1,B2), pas 3 noms";
// ztk count, distributions, table2x2, roc --sample-size, chart ternary|3d.
inline constexpr const char* kNothingToCount = "la colonne {} n'a aucune cellule remplie à dénombrer";
inline constexpr const char* kDistributionsForms =
    "usage : ztk distributions FICHIER.csv --columns A,B [--paired] | --column A --expected M1=P1,M2=P2... | "
    "--counts M --columns A,B [--sizes NA,NB] | --counts M --column A --expected T";
inline constexpr const char* kBadSize = "--sizes attend deux effectifs entiers d'au moins 1, pas {}";
inline constexpr const char* kModalityTwice = "la modalité {} est donnée deux fois";
inline constexpr const char* kNotAProportion = "{} n'est pas une proportion entre 0 et 1 (modalité {}, colonne {})";
inline constexpr const char* kNotACountOf = "{} n'est pas un effectif entier positif ou nul (modalité {}, colonne {})";
inline constexpr const char* kEmptySample = "l'échantillon {} a un effectif nul";
inline constexpr const char* kEmptyTheory = "la distribution théorique est nulle partout";
// The form is that of M1=P1,M2=P2 in kDistributionsForms. One label alone is not enough, since a
// distribution over a single class leaves nothing to compare.
inline constexpr const char* kBadExpected = "--expected : {} n'est pas une modalité suivie de = et d'une valeur positive (ou ne la donne qu'une fois), et il en faut au moins 2";
inline constexpr const char* kNotExpected = "la modalité {} de l'échantillon n'est pas dans la distribution théorique (--expected)";
inline constexpr const char* kIncompletePairs = "{} paires incomplètes (une seule des deux modalités) sont laissées de côté";
// Pairs whose two answers agree say nothing about a change between them, so the minimum counts
// only the pairs that differ, not the size of the sample.
inline constexpr const char* kFewDivergentPairs = "moins de {} paires divergentes";
// An empty row or column makes its expected counts 0, and the chi-square statistic divides by
// them.
inline constexpr const char* kEmptyMargin = "une ligne ou une colonne du tableau 2 x 2 est vide : son total est nul";
inline constexpr const char* kBadFraction = "{} attend des valeurs entre 0 et 1 (ou en %), pas {}";
// The number of subjects needed grows as the inverse square of the difference between the areas:
// halving the difference takes about four times as many, and a difference of 0 has no finite
// answer.
inline constexpr const char* kEqualAreas = "--sample-size : les deux aires sont égales, aucun nombre de sujets ne les distingue";
inline constexpr const char* kRocSampleSizeAlone =
    "usage : ztk roc --sample-size A1,A2 [--beta B] [--alpha P], sans fichier ni autre option de la courbe";
inline constexpr const char* kRocNeedsFile =
    "usage : ztk roc FICHIER.csv --score X --status S [...] | ztk roc --sample-size A1,A2 [--beta B]";
inline constexpr const char* kChartKind = "pas de graphique {} : ztk chart ternary FICHIER.csv ou ztk chart 3d FICHIER.csv";
// A ternary point is placed by its shares of the total: 2, 3 and 5 become 0.2, 0.3 and 0.5. A
// total of 0 cannot be divided by, and a negative share falls outside the triangle.
inline constexpr const char* kTernaryDropped = "{} lignes laissées de côté : une part négative, ou un total nul, ne se place pas sur le graphique ternaire";
inline constexpr const char* kNothingToDraw = "aucune ligne ne peut être placée sur le graphique";
inline constexpr const char* kQualitativeWithBy = "--qualitative ne se donne qu'avec --by : seule, la colonne est toujours dénombrée";
inline constexpr const char* kSameSampleTwice = "--columns {} : les deux échantillons sont la même colonne";
// The modalities are counted over both columns together: two samples that each hold a single label
// can still be compared when the labels differ.
inline constexpr const char* kOneModality = "les colonnes {} et {} ne présentent ensemble qu'une modalité ; il en faut au moins 2";
inline constexpr const char* kSameColumnTwice = "la colonne {} ne peut pas être à la fois la variable et son regroupement";

// Les graphiques.
// The title of the interaction plot of a two-way analysis of variance.
inline constexpr const char* kInteractionPlot = "Interaction : moyennes de {} par modalité de {} et de {}";

}  // namespace msg
}  // namespace host
