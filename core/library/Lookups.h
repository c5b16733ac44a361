// The shared look-ups: one field of a master row by its code (account, voucher kind, code-list
// item, village, post, taluk, destination), the head pick lists and head features of
// `popmast`. Each returns the empty value of the field when no row has the code.
#pragma once

#include "session/Session.h"

namespace vemora {

// GETAC: `account` of acmast by `accode`; with a table given (acmast, skmast or allmast),
// the named field of that table by the key of the named tag.
Value GETAC(Session& s, const Value& code, const std::string& table = {},
            const std::string& tag = {}, const std::string& field = {});
// GETITEM: as GETAC, but each empty argument takes its own default.
Value GETITEM(Session& s, const Value& code, const std::string& table = {},
              const std::string& tag = {}, const std::string& field = {});

Value GETSK(Session& s, const Value& skid);    // skmast NAME
Value GETSKK(Session& s, const Value& skid);   // skmast KNAME
Value GETNO(Session& s, const Value& skid);    // skmast abrv
Value GETSKCODE(Session& s, const Value& mastergrp, const Value& skid);

Value GETALL(Session& s, const Value& id, const std::string& field = "name");
Value GETALLK(Session& s, const Value& id, const std::string& field = "kname");
// Villages, posts and taluks: the items of lists 205, 206 and 207 by their `ccode`.
Value GETVILLAGE(Session& s, const Value& ccode, const std::string& field = "name");
Value GETPANCHAYATH(Session& s, const Value& ccode, const std::string& field = "name");
Value GETTALUK(Session& s, const Value& ccode, const std::string& field = "name");
Value ALLAC(Session& s, const Value& list, const Value& ccode);

Value GETpop(Session& s, const Value& popid);     // popmast filterstring
Value GETFILTER(Session& s, const Value& popid);  // the same
Value getfor(Session& s, const Value& destid);    // coumast pname

// linklist: the heads a pick list allows, columns accode, account, REPFIELD.
db::Cursor linklist(Session& s, const Value& popid);

// getchildfeatur: the value of feature `popid` for a head (or master group or supergroup).
Decimal getchildfeatur(Session& s, const Value& achead, const Value& popid);

}  // namespace vemora
