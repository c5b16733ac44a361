// Views of the schema: views without parameters live in the database as SQL views; views with
// parameters (`paramcode`, `paramcode1` ...) are declared SELECTs that openView runs with the
// given values bound as parameters, returning a typed cursor.
#pragma once

#include "schema/Schema.h"

#include <string>
#include <utility>
#include <vector>

namespace vemora::schema {

using ViewParams = std::vector<std::pair<std::string, Value>>;

// Runs the declared view `name` with its parameters, e.g.
//   openView(conn, "vnominee", {{"paramcode", 2005}})
// Every declared parameter must be given (an empty date stands for no date); throws
// std::invalid_argument for an unknown view, a missing or an undeclared parameter.
db::Cursor openView(db::Connection& conn, std::string_view name, const ViewParams& params = {});

// The SELECT of a view with every ":name" replaced by "?", and the names in order of use.
struct Positional {
    std::string sql;
    std::vector<std::string> names;
};
Positional positional(std::string_view select);

// The field types of a view's columns: its own computed columns, then its base table, then
// the tables it is typed by.
Table columnTypes(const View& v);

// Creates or replaces the views without parameters of a home (the caller holds the transaction).
void installViews(db::Connection& conn, Home home);

}  // namespace vemora::schema
