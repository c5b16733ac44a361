// The rows a list or combo box offers: the text shown and the code it stands for, with the
// searches the boxes make over them (by code, by name, by a typed beginning).
#pragma once

#include "types/Value.h"
#include "types/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora::controls {

struct Choice {
    std::string display;
    Value code;
    std::string detail;  // a second column some lists show (a name, a parent's name)
};
using Choices = std::vector<Choice>;

// Index of the row with the code, or of the row whose text is the name (case and blanks at
// either end ignored); empty when there is none.
std::optional<size_t> findCode(const Choices& rows, const Value& code);
std::optional<size_t> findName(const Choices& rows, const std::string& name);
// Rows whose text begins with the typed text (case ignored), in their order.
std::vector<size_t> beginningWith(const Choices& rows, const std::string& typed);


}  // namespace vemora::controls
