/*
 * Turns counts of unusable data into French notes, choosing singular or plural from the count and
 * passing the finished sentence to the sheet's note(). The functions share no state, and a zero
 * count adds no note, so callers need not test their counts first.
 */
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
    // The separator goes in only once names holds something: columns A and B give "A, B".
    for (const std::string& c : columns) names += (names.empty() ? "" : ", ") + c;
    // Exactly two columns are worded as pairs; any other number as rows, with "colonne" in the
    // singular for one.
    if (columns.size() == 2)
        sheet.note(std::to_string(count) + (count == 1 ? " paire incomplète écartée" : " paires incomplètes écartées") +
                      " (colonnes " + names + ")");
    else
        sheet.note(std::to_string(count) + (count == 1 ? " ligne incomplète écartée" : " lignes incomplètes écartées") +
                      (columns.size() == 1 ? " (colonne " : " (colonnes ") + names + ")");
}

void noteCellsBeyondHeader(Report& sheet, std::size_t count, std::size_t firstLine, std::size_t lines) {
    if (count == 0) return;
    const std::string where = lines == 1 ? ", ligne " + std::to_string(firstLine)
                                         : ", sur " + std::to_string(lines) + " lignes à partir de la ligne " +
                                               std::to_string(firstLine);
    sheet.note(std::to_string(count) +
                  (count == 1 ? " cellule au-delà des colonnes de l'en-tête ignorée"
                              : " cellules au-delà des colonnes de l'en-tête ignorées") +
                  where);
}

}  // namespace host
