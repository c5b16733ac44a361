// A screen's data workspace: its session, its buffered edit copies by alias and its named
// cursors. A master screen owns one; a detail dialog adopts its caller's, so that its edits
// are saved or reverted with the caller's record.
#pragma once

#include "forms/EditBuffer.h"
#include "session/Session.h"

#include <map>
#include <memory>

namespace vemora::forms {

class Workspace {
public:
    explicit Workspace(Session& s) : m_s(s) {}
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    Session& session() { return m_s; }
    db::Connection& year() { return m_s.year(); }

    // Opens an edit copy of a declared table under an alias ("eacmast" over "acmast").
    EditBuffer& open(const std::string& alias, const std::string& table);
    EditBuffer& open(const std::string& alias, const schema::Table& table);
    // An edit copy of a declared child view ("vvoucher"): its base table's rows, read
    // through the view with its display columns.
    EditBuffer& openView(const std::string& alias, const std::string& view);
    EditBuffer& buffer(const std::string& alias);  // throws for an alias not opened
    bool has(const std::string& alias) const;

    db::Cursor& cursor(const std::string& name) { return m_cursors[db::lower(name)]; }

private:
    Session& m_s;
    std::map<std::string, std::unique_ptr<EditBuffer>> m_buffers;
    std::map<std::string, db::Cursor> m_cursors;
};

}  // namespace vemora::forms
