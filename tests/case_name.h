// Test names of table-driven cases: the case's name with everything but letters and
// digits dropped, as GoogleTest requires.
#pragma once

#include <cctype>
#include <string>

struct CaseName {
    template <typename Info>
    std::string operator()(const Info& p) const {
        std::string name;
        for (const char* c = p.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    }
};
