// Controls bound to a field of a buffered edit copy. Each remembers `ovalue`, the value it held
// when it received the focus, writes the clerk's value into its field, and is editable only
// while the form lets it be.
#pragma once

#include "forms/EditBuffer.h"

#include <QString>

#include <vector>
#include <QWidget>

class QLabel;

namespace vemora::widgets {

class Bound {
public:
    virtual ~Bound() = default;

    void bind(forms::EditBuffer* buffer, std::string field);
    forms::EditBuffer* buffer() const { return m_buffer; }
    const std::string& field() const { return m_field; }

    // The buffer's value shown in the control, and the control's value written back.
    void readFromBuffer();
    void writeToBuffer();
    // What the clerk has typed and not yet left, taken as leaving the control would take it
    // (a command run by its access key takes the focus from no one).
    virtual void takeTyped() { writeToBuffer(); }
    // Remembers the value on entry (called when the control takes the focus).
    void takeOvalue() { ovalue = value(); }
    bool changedSinceEntry() const { return !(value() == ovalue); }

    virtual Value value() const = 0;
    virtual void setValue(const Value& v) = 0;
    virtual void setEditable(bool editable) = 0;
    virtual QWidget* widget() = 0;
    // Called once the control knows its field (a number box takes only numbers).
    virtual void onBound() {}

    Value ovalue;

private:
    forms::EditBuffer* m_buffer = nullptr;
    std::string m_field;
};

// The control of `field` among `controls` (case ignored); null when none is bound to it.
Bound* findBound(const std::vector<Bound*>& controls, const std::string& field);

// "\<" before a letter marks the access key, as Qt's "&" does.
QString caption(const QString& stored);
// A field's caption whose access key takes the clerk to `buddy`.
QLabel* label(const QString& stored, QWidget* buddy, QWidget* parent);

}  // namespace vemora::widgets
