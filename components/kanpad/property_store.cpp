/*
 * Backs the store with a map in which a missing name means its default.
 */
#include "kanpad/property_store.h"

namespace kanpad {

PropertyStore::~PropertyStore() = default;

QVariant MemoryPropertyStore::read(const QString& name, const QVariant& defaultValue) const
{
    return values_.value(name, defaultValue);
}

void MemoryPropertyStore::write(const QString& name, const QVariant& value,
                                const QVariant& defaultValue)
{
    // An earlier entry must go, or read would still return it.
    if (value == defaultValue)
        values_.remove(name);
    else
        values_.insert(name, value);
}

}  // namespace kanpad
