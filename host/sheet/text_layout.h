// Plain-text layout of result sheets on a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Characters of a UTF-8 text, as a terminal shows them one column each.
std::size_t displayWidth(std::string_view text);

// Pads a UTF-8 text with blanks to the given width in characters.
std::string padded(const std::string& text, std::size_t width);

std::string number(double value);

// A test statistic or a probability, with the digits that let a reader compare it
// with another package's figure.
std::string precise(double value);

// "[a ; b]", or "[a ; b[" for a class open on the right.
std::string interval(double a, double b, bool closedRight = true);

}  // namespace host
