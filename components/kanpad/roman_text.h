#pragma once
// Converts a Qt string to the code page 1252 bytes the transliteration engine reads. A
// character without a code page 1252 code becomes a control code, which the engine shows
// as one blank, as it does for every character in no table.

#include <QString>

#include <string>

namespace kanpad {

std::string romanFromQString(const QString& text);

}  // namespace kanpad
