// Companion of a fuzz target, built from the same tables:
//   <tool> exports                 the export names of the table, one a line
//   <tool> encode SEED.prog OUT    a text seed into the bytes the target reads
//   <tool> trace INPUT...          the export names each input calls, one a line
//   <tool> run INPUT...            each input run once (a reproducer outside libFuzzer)
//   <tool> show INPUT...           each call with the sizes of what is loaded before it
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "program.h"

namespace {
bool readFile(const char* path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    const fuzz::Library& lib = fuzz::library();
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "exports") {
        for (const auto& e : lib.exports)
            if (e.name[0] != '@') std::cout << e.name << '\n';
        return 0;
    }
    if (command == "encode" && argc == 4) {
        std::string text, error;
        std::vector<uint8_t> bytes;
        if (!readFile(argv[2], text)) {
            std::cerr << argv[2] << ": cannot read\n";
            return 1;
        }
        if (!fuzz::encode(lib, text, bytes, error)) {
            std::cerr << argv[2] << ": " << error << '\n';
            return 1;
        }
        std::ofstream out(argv[3], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return out ? 0 : 1;
    }
    if ((command == "trace" || command == "run" || command == "show") && argc > 2) {
        for (int k = 2; k < argc; ++k) {
            std::string bytes;
            if (!readFile(argv[k], bytes)) {
                std::cerr << argv[k] << ": cannot read\n";
                return 1;
            }
            std::function<void(const fuzz::Export&)> trace;
            if (command == "trace") trace = [](const fuzz::Export& e) { std::cout << e.name << '\n'; };
            if (command == "show") {
                trace = [&lib](const fuzz::Export& e) {
                    std::cout << e.name << " after";
                    for (int32_t size : lib.hooks.sizes()) std::cout << ' ' << size;
                    std::cout << '\n';
                };
            }
            fuzz::run(lib, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), trace);
        }
        return 0;
    }
    std::cerr << "usage: " << argv[0] << " exports | encode SEED OUT | trace INPUT... | run INPUT... | show INPUT...\n";
    return 2;
}
