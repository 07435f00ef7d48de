// An analysis that the libraries or the data refuse after its sheet has said why: the
// sheet keeps the set's message, and standard error gets the one line that every
// failure of the program prints.
#pragma once

#include <string>

namespace host {

// Prints "ztk ANALYSIS: reason" on standard error; returns the exit status 1.
int refused(const std::string& analysis, const std::string& reason);

}  // namespace host
