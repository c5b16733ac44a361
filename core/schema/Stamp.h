// The schema's version stamp in each database: the version of the declarations that last
// created or upgraded it, and their fingerprint. Start-up upgrades a database only when its
// stamp differs from the program's, and a program older than the stamp never touches it.
#pragma once

#include "schema/Schema.h"

#include <stdexcept>
#include <string>

namespace vemora::schema {

// The version of the declarations this program carries. Raise it with every change of a
// declaration (a table, field, index, seed row, derived rule or view): a database stamped
// with a higher version is left alone by this program. A change without a raise is still
// upgraded (the fingerprint differs), but older programs would not know to keep off.
constexpr int64_t kSchemaVersion = 9;

// A database made by a newer program; the message says which version it needs.
class SchemaTooNew : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class StampState {
    Current,  // stamped with this program's version and fingerprint: nothing to do
    Stale,    // no stamp, an older version, or other declarations: upgrade
};

// The state of a database of `home`; throws SchemaTooNew when its stamp is newer.
StampState stampState(db::Connection& conn, Home home);

// The fingerprint of the declarations of a home for the connection's engine.
std::string fingerprint(Home home, db::Engine engine);

// Writes this program's stamp (inside the upgrade's transaction).
void writeStamp(db::Connection& conn, Home home);

}  // namespace vemora::schema
