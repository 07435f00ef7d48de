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
inline constexpr const char* kUsage = "usage : ";
inline constexpr const char* kOptionsHead = "options :\n";
inline constexpr const char* kCommonOptionsHead = "options de toutes les analyses :\n";
inline constexpr const char* kCommonOptions =
    "  --alpha P                  p critique des conclusions (0.05, 5% ou 50‰ ; par défaut celui de ztk options)\n"
    "  --fence C                  barrières des valeurs aberrantes à C écarts interquartiles des quartiles (1.5 par défaut)\n"
    "  --format text|csv|json     la feuille en texte, en CSV à la française (';', virgule décimale) ou en JSON\n"
    "  --encoding utf-8|windows-1252   codage du fichier CSV (détecté s'il n'est pas donné)\n"
    "  --help                     cette aide\n";
inline constexpr const char* kSvgHelp = "dessine les graphiques de l'analyse dans ce fichier SVG";
inline constexpr const char* kRequired = " (obligatoire)";
inline constexpr const char* kFallback = " ({} par défaut)";
inline constexpr const char* kNoAnalysis = "aucune analyse nommée ; ztk --help les liste";
inline constexpr const char* kUnknownAnalysis = "pas d'analyse {} ; ztk --help les liste";
inline constexpr const char* kUnknownAnalysisNear = "pas d'analyse {} ; vouliez-vous dire {} ? ztk --help les liste";
inline constexpr const char* kUnknownOption = "pas d'option {} ; ztk {} --help liste les options";
inline constexpr const char* kUnknownOptionNear = "pas d'option {} ; vouliez-vous dire {} ? ztk {} --help liste les options";
inline constexpr const char* kRepeatedOption = "l'option {} est donnée deux fois";
inline constexpr const char* kMissingValue = "{} attend une valeur : {} {}";
inline constexpr const char* kValueIsAnOption = "{} attend une valeur, pas l'option {}";
inline constexpr const char* kMissingOption = "l'option {} est obligatoire : {}";
inline constexpr const char* kMissingOperand = "{} manquant : {}";
inline constexpr const char* kExtraOperand = "argument en trop : {} ; {}";
inline constexpr const char* kNameCountExactly = "{} attend {} nom(s) séparés par des virgules ({}), pas {}";
inline constexpr const char* kNameCountAtLeast = "{} attend au moins {} noms séparés par des virgules ({}), pas {}";
inline constexpr const char* kEmptyName = "{} : un nom de la liste est vide ({})";
inline constexpr const char* kNoChart = "ztk {} ne dessine pas de graphique";
inline constexpr const char* kSvgFileName = "--svg attend un nom de fichier";
inline constexpr const char* kBadFormat = "--format attend text, csv ou json, pas {}";
inline constexpr const char* kBadEncoding = "--encoding attend utf-8 ou windows-1252, pas {}";
inline constexpr const char* kBadAlpha = "--alpha attend un p critique entre 0 et 1 (0.05, 5% ou 50‰), pas {}";
inline constexpr const char* kBadFence = "--fence attend un coefficient au-dessus de 0 et d'au plus 100, pas {}";

}  // namespace msg
}  // namespace host
