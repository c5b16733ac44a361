// The thin base controls of the screens: a text box, a date box, a check box and a
// multi-line edit box, each bound to a field and remembering `ovalue`. A box that cannot be
// typed in (browsing) looks so: it takes the colour of the window behind it.
#pragma once

#include "widgets/Bound.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vemora::widgets {

// `_textbox`: text, or numbers when the bound field is a number.
class TextBox : public QLineEdit, public Bound {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    Value value() const override;
    void setValue(const Value& v) override;
    void setEditable(bool e) override;
    QWidget* widget() override { return this; }
    void onBound() override;
    int objid = 0;

protected:
    void focusInEvent(QFocusEvent* e) override;
};

// `txtdt`: a date typed day/month/year.
class DateBox : public QLineEdit, public Bound {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    Value value() const override;  // the empty date when blank or not a date
    void setValue(const Value& v) override;
    void setEditable(bool e) override;
    QWidget* widget() override { return this; }
    bool isValidDate() const;
    bool isBlank() const;  // no figure typed
    bool isWholeDate() const;
    // Takes a whole date; a date that does not exist is refused with a message and the box
    // shows again the date it held.
    void takeTyped() override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // A character that is no figure of a date is not typed (it would wipe a selected date).
    void keyPressEvent(QKeyEvent* e) override;
};

class CheckBox : public QCheckBox, public Bound {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);
    Value value() const override;
    void setValue(const Value& v) override;
    void setEditable(bool e) override { setEnabled(e); }
    QWidget* widget() override { return this; }
};

// `jeditbox`: narrations and remarks; `allowenter` lets Enter start a new line.
class EditBox : public QPlainTextEdit, public Bound {
    Q_OBJECT
public:
    explicit EditBox(QWidget* parent = nullptr);
    Value value() const override;
    void setValue(const Value& v) override;
    void setEditable(bool e) override;
    QWidget* widget() override { return this; }
    bool allowenter = false;
    bool uppercase = false;  // letters are taken in upper case as typed

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

}  // namespace vemora::widgets
