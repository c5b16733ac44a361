// The groups, heads and master groups of the chart as lists: all of them in the order of the
// tree (each group followed by what lies below it), and those a clerk's typed code or name
// finds. Typed text is compared here, never made part of a query.
#pragma once

#include "db/Cursor.h"
#include "session/Session.h"

namespace vemora::ui {

// accode, account, shown (the name indented by its depth), kind ("Group", "Head",
// "Master group"), groupcode, parent (the group's name), mastergrp, supergrp, noid, level.
db::Cursor headList(Session& s);
// The rows of `heads` (a headList) that the typed text finds: the head whose code it is, then
// those whose name holds it (case ignored); every row when nothing is typed.
std::vector<int> matchingHeads(const db::Cursor& heads, const std::string& typed);
// The list of heads printed through the report output ("headlist", previewed).
void printHeads(Session& s);

}  // namespace vemora::ui
