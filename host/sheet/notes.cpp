#include "sheet/notes.h"

#include "sheet/document.h"

namespace host {

void noteSkippedCells(Report& sheet, const std::string& column, std::size_t empty, std::size_t nonNumeric) {
    if (empty > 0)
        sheet.note(std::to_string(empty) + (empty == 1 ? " cellule vide ignorée" : " cellules vides ignorées") +
                      " dans la colonne " + column);
    if (nonNumeric > 0)
        sheet.note(std::to_string(nonNumeric) +
                      (nonNumeric == 1 ? " cellule non numérique ignorée" : " cellules non numériques ignorées") +
                      " dans la colonne " + column);
}

void noteSkippedRows(Report& sheet, std::size_t count, const std::vector<std::string>& columns) {
    if (count == 0) return;
    std::string names;
    for (const std::string& c : columns) names += (names.empty() ? "" : ", ") + c;
    if (columns.size() == 2)
        sheet.note(std::to_string(count) + (count == 1 ? " paire incomplète écartée" : " paires incomplètes écartées") +
                      " (colonnes " + names + ")");
    else
        sheet.note(std::to_string(count) + (count == 1 ? " ligne incomplète écartée" : " lignes incomplètes écartées") +
                      (columns.size() == 1 ? " (colonne " : " (colonnes ") + names + ")");
}

}  // namespace host
