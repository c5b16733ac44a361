// Small shared tools: the message box call, month ends, line-break removal, swapping two
// amounts, trimming a file in place, copying rows between tables of the same fields, the
// empty value of a type, and the quarterly rate that turns a principal into a maturity value.
#pragma once

#include "session/Session.h"

#include <filesystem>

namespace vemora {

// MSGBOX: a message box titled with the main window caption unless a title is given.
inline int MSGBOX(Session& s, const std::string& msg, int ttype = 0, const std::string& cap = {})
{
    return s.msgbox(msg, ttype, cap);
}

Date lastday(int nyear, int nmonth);

// Every carriage return, line feed and backspace becomes a blank (same length).
std::string enterkeyremover(std::string text);

// SWAPIT: a receives |b| and b receives the old |a|; returns the new b.
Decimal SWAPIT(Decimal& a, Decimal& b);

// fdelete: removes `nbytes` from the start of the file (nposition 0) or its end (above 0).
// Returns false, after the note "This file is empty!", for an empty or unreadable file.
bool fdelete(Session& s, const std::filesystem::path& file, int64_t nbytes, int nposition);

// EXCEPTAPPE: appends every row of table `from` to table `to`, every field but `keyField`
// (compared without case), matched by name. Both tables are declared with the same fields.
int64_t EXCEPTAPPE(db::Connection& conn, const std::string& from, const std::string& to,
                   const std::string& keyField);

// RETURNBLANK with isitval true: the empty value of the value's type.
Value RETURNBLANK(const Value& v);

// GETINTRATE: the yearly rate in per cent, compounded every quarter, that turns `p` into `m`
// in `n` months; 0 when any argument is 0 or less. Not rounded beyond its ten decimals.
Decimal GETINTRATE(const Decimal& p, const Decimal& n, const Decimal& m);

}  // namespace vemora
