// Fisher's iris measurements (R's datasets::iris), read from the bundled example.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Reads the bundled CSV into four measurement columns and a parallel list of species, where index
// i is the same flower throughout.
struct Iris {
    std::vector<std::vector<double>> columns = std::vector<std::vector<double>>(4);
    std::vector<std::string> species;
};

inline Iris readIris() {
    Iris iris;
    std::ifstream in(ZTK_EXAMPLES "/iris.csv");
    std::string line;
    // Drops the header line. If the file cannot be opened, both reads fail and the result is
    // empty.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream row(line);
        std::string cell;
        for (auto& c : iris.columns) {
            std::getline(row, cell, ',');
            c.push_back(std::stod(cell));
        }
        std::getline(row, cell, ',');
        iris.species.push_back(cell);
    }
    return iris;
}
