/*
 * Walks the SQL once from left to right with a single index; each branch copies a whole quoted
 * run, copies a whole comment or handles one character, so only a '?' met outside quotes and
 * comments takes a number.
 */
#include "db/Placeholders.h"

namespace vemora::db {

NumberedSql numberPlaceholders(std::string_view sql)
{
    NumberedSql out;
    out.sql.reserve(sql.size() + 8);
    size_t i = 0;
    // Copies up to and including the closing `quote`; a doubled quote stays inside.
    auto copyQuoted = [&](char quote) {
        out.sql += sql[i++];
        while (i < sql.size()) {
            char c = sql[i++];
            out.sql += c;
            if (c == quote) {
                if (i < sql.size() && sql[i] == quote) {
                    out.sql += sql[i++];
                    continue;
                }
                return;
            }
        }
    };
    while (i < sql.size()) {
        char c = sql[i];
        if (c == '\'' || c == '"') {
            copyQuoted(c);
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            // The newline itself is left for the main loop; without one the comment runs to the
            // end.
            size_t end = sql.find('\n', i);
            end = end == std::string_view::npos ? sql.size() : end;
            out.sql.append(sql.substr(i, end - i));
            i = end;
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            size_t end = sql.find("*/", i + 2);
            end = end == std::string_view::npos ? sql.size() : end + 2;
            out.sql.append(sql.substr(i, end - i));
            i = end;
        } else if (c == '?') {
            // Numbers start at 1: "a=? AND b=?" becomes "a=$1 AND b=$2", with count 2.
            out.sql += '$' + std::to_string(++out.count);
            ++i;
        } else {
            out.sql += c;
            ++i;
        }
    }
    return out;
}

}  // namespace vemora::db
