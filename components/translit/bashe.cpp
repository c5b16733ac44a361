/*
 * Runs the shared kanpad engine with basheRules() in place of the entry control's tables.
 */
#include "translit/bashe.h"

#include "kanpad/transliterate.h"
#include "translit/bashe_rules.h"

namespace varnika {

std::string BASHE::GETBASHE(const std::string& romanCp1252) const
{
    return kanpad::transliterateTrimmed(romanCp1252, basheRules());
}

}  // namespace varnika
