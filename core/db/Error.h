// Errors of the data layer. Each carries a kind that callers can act on and a message
// fit to show a clerk as it stands.
#pragma once

#include <stdexcept>
#include <string>

namespace vemora::db {

class DbError : public std::runtime_error {
public:
    enum class Kind {
        Open,        // the database could not be opened (missing, damaged, refused)
        Busy,        // another run holds a lock longer than the retry time
        Constraint,  // a key or check was violated
        Conflict,    // the stored row changed since it was read
        TooLong,     // a text does not fit its field
        Connection,  // the server went away
        ReadOnly,    // the database is open for reading only
        Injected,    // a fault set up by a test
        Other
    };

    DbError(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

}  // namespace vemora::db
