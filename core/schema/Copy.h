// Whole databases copied through the declarations: a consistent snapshot of a live database
// into an empty one (a backup taken while clerks work), and a live database's rows replaced
// by a copy's in one transaction (a restore that is whole or not at all).
#pragma once

#include "schema/Schema.h"

#include <cstdint>
#include <functional>

namespace vemora::schema {

// Told now and then how many rows of `total` a copy has written.
using CopyProgress = std::function<void(int64_t done, int64_t total)>;

// The declared tables of `home` in `live`, all read in one snapshot, written into `copy`,
// which must hold none of them: the copy gets the declared tables with their indexes and
// rows; what the database keeps by itself (triggers, views) is made again by a restore.
// Returns the rows copied.
int64_t snapshotInto(db::Connection& live, Home home, db::Connection& copy,
                     const CopyProgress& progress = {});

// In one write transaction: brings `live` up to the declarations, empties its declared
// tables of `home`, fills them with the rows of `copy` (fields missing in the copy get their
// defaults) and installs again what the database keeps by itself. Any failure leaves `live`
// exactly as it was. Returns the rows written.
int64_t replaceContents(db::Connection& live, Home home, db::Connection& copy,
                        const CopyProgress& progress = {});

}  // namespace vemora::schema
