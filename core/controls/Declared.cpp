/*
 * Looks table and field names up in the schema catalogue and throws std::logic_error for an
 * undeclared one, so a misspelt name fails before it can reach a query.
 */
#include "controls/Declared.h"

#include <stdexcept>

namespace vemora::controls {

const schema::Table& declared(std::string_view table)
{
    const schema::Table* t = schema::Catalogue::instance().table(table);
    if (!t)
        throw std::logic_error("table not declared: " + std::string(table));
    return *t;
}

std::string col(const schema::Table& t, std::string_view field)
{
    const schema::Field* f = t.field(field);
    if (!f)
        throw std::logic_error(t.name + " has no field " + std::string(field));
    // The name is taken from the declaration, not from the caller's argument.
    return schema::ident(f->name);
}

std::string tab(const schema::Table& t)
{
    return schema::ident(t.name);
}

}  // namespace vemora::controls
