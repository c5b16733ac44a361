// The company list behind `selectco`: its rows in order, and the panel's edits written to
// the shared company row as each box is left.
#pragma once

#include "session/Session.h"

#include <stdexcept>

namespace vemora::companies {

class EditRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record order of the company list: the order in which the companies were added.
extern const char* const kRecordOrder;

// Every company row, typed, in record order.
db::Cursor list(Session& s);

// A folder as a company row stores it: relative to the data folder when it lies inside it
// (so that a copied data folder keeps to its own books), else as given.
std::string storedFolder(const Session& s, std::string_view folder);
// Stores the folders of the company rows that lie inside the data folder relative to it.
void storeFoldersRelative(Session& s);

// Fields the panel edits. Folder fields (copath, yrpath, photo) need the manager.
bool isPanelField(std::string_view field);
bool isFolderField(std::string_view field);

// Writes one panel value over the row as it was read (`before`); throws EditRefused when the
// user may not change it, and a Conflict DbError when another clerk changed the row.
void storeField(Session& s, const db::Cursor& rows, int row, std::string_view field,
                const Value& value);

}  // namespace vemora::companies
