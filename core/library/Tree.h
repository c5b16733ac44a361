// The account tree and the code-list tree: whether a code lies below another (isbelongsto),
// and carrying a group's classification down to its children (CHAINUPD). Source codes resolve
// to the screen that owns a voucher (the target of NAVFORM).
#pragma once

#include "forms/EditBuffer.h"
#include "session/Session.h"

#include <optional>

namespace vemora {

// 1 when `child` lies below `parent` in the tree of `file` (ACMAST: accode up through
// groupcode; ALLMAST: id up through idgroup; another declared table with both field names),
// 2 when the walk reaches the top without meeting `parent`, 0 on a missing code or a wrong
// call (with its message). A tree that loops ends with 0 and a message.
int isbelongsto(Session& s, const Value& child, const Value& parent,
                const std::string& file = "ACMAST", const std::string& childField = {},
                const std::string& parentField = {});

// CHAINUPD: gives every row of the buffered acmast whose parent is `group` the master group
// and supergroup; saved when the buffer's owner saves. Returns the rows changed.
int CHAINUPD(Session& s, forms::EditBuffer& eacmast, const Value& group, const Value& mastergrp,
             const Value& supergrp);

// The groups and heads below `group`, to its last level, loaded into `subtree` (an edit copy of
// acmast); then CHAINUPD down every level, so the whole subtree takes the group's classes (the
// individual accounts follow their heads by the schema's rule).
int chainSubtree(Session& s, forms::EditBuffer& subtree, int64_t group, const Value& mastergrp,
                 const Value& supergrp);

// True when a head or group has rows below it or posted lines, so that it must be kept.
bool headInUse(Session& s, int64_t accode);

// The screen that owns vouchers of a source code, and its arguments.
struct NavTarget {
    std::string screen;
    std::vector<Value> args;
};
// Nothing for a code without a row or without a screen. `parameter` is read as literal values
// (numbers, quoted texts, .T./.F.; an empty place passes an empty value), never run.
std::optional<NavTarget> navformTarget(Session& s, int64_t parass, const Value& paralp);
std::vector<Value> parseParameterList(const std::string& text);

}  // namespace vemora
