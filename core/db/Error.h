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

    DbError(Kind kind, const std::string& message, bool retryable = false)
        : std::runtime_error(message), m_kind(kind), m_retryable(retryable)
    {
    }
    Kind kind() const { return m_kind; }
    // A serialization failure or deadlock: the engine gave up the transaction at once, and
    // running the same work again may well succeed.
    bool retryable() const { return m_retryable; }

private:
    Kind m_kind;
    bool m_retryable = false;
};

// A number the engine gave that no Decimal holds exactly (a REAL, too many decimals, NaN).
inline DbError inexactNumber(const std::string& column, const std::string& text)
{
    return DbError(DbError::Kind::Other, "The column " + column + " holds " + text
                                             + ", which cannot be read exactly as a number.");
}

}  // namespace vemora::db
