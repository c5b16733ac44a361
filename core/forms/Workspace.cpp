/*
 * Keeps a screen's edit buffers in a map keyed by the lower-cased alias. Opening and lookup must
 * fold the alias alike, and an undeclared table or view throws before the map is touched.
 */
#include "forms/Workspace.h"

#include <stdexcept>

namespace vemora::forms {

EditBuffer& Workspace::open(const std::string& alias, const std::string& table)
{
    const auto* t = schema::Catalogue::instance().table(table);
    if (!t)
        throw std::invalid_argument("no table " + table);
    return open(alias, *t);
}

EditBuffer& Workspace::open(const std::string& alias, const schema::Table& table)
{
    auto& slot = m_buffers[db::lower(alias)];
    // Reopening an alias, in whatever case, destroys its earlier buffer, so references to that one
    // dangle and its unsaved edits are lost.
    slot = std::make_unique<EditBuffer>(alias, table);
    return *slot;
}

EditBuffer& Workspace::openView(const std::string& alias, const std::string& view)
{
    const auto* v = schema::Catalogue::instance().view(view);
    if (!v || v->base.empty())
        throw std::invalid_argument("no child view " + view);
    auto& b = open(alias, v->base);
    b.setView(*v);
    return b;
}

EditBuffer& Workspace::buffer(const std::string& alias)
{
    auto it = m_buffers.find(db::lower(alias));
    if (it == m_buffers.end())
        throw std::invalid_argument("no buffer " + alias + " in this workspace");
    return *it->second;
}

bool Workspace::has(const std::string& alias) const
{
    return m_buffers.count(db::lower(alias)) > 0;
}

}  // namespace vemora::forms
