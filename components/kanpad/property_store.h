#pragma once
// The host form's property store as the entry control sees it: named values read with a
// default and written with the default they need not be stored for. MemoryPropertyStore
// keeps them in memory, for hosts that save forms themselves and for tests.

#include "kanpad/export.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace kanpad {

class VEMORA_EXPORT PropertyStore {
public:
    virtual ~PropertyStore();
    virtual QVariant read(const QString& name, const QVariant& defaultValue) const = 0;
    virtual void write(const QString& name, const QVariant& value,
                       const QVariant& defaultValue) = 0;
};

class VEMORA_EXPORT MemoryPropertyStore : public PropertyStore {
public:
    QVariant read(const QString& name, const QVariant& defaultValue) const override;
    // A value equal to its default is not kept.
    void write(const QString& name, const QVariant& value,
               const QVariant& defaultValue) override;
    bool contains(const QString& name) const { return values_.contains(name); }
    QStringList names() const { return values_.keys(); }

private:
    QMap<QString, QVariant> values_;
};

}  // namespace kanpad
