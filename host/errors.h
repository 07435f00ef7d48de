// The two ways a run of ztk fails. A usage error (an unknown analysis or option, a
// missing or malformed argument) exits with status 2; a data error (a file that cannot
// be read, a column that holds too few numbers, a table the libraries refuse) with 1.
// Either way the message goes to standard error, on one line.
#pragma once

#include <stdexcept>
#include <string>

namespace host {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace host
