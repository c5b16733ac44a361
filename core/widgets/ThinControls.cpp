/*
 * Ties plain Qt inputs to the fields of a record buffer: value() reads what is shown, setValue()
 * shows a value, and writeToBuffer() is called when a line finishes editing, a check box toggles
 * or an edit box loses the focus. The text inputs call takeOvalue() as they gain the focus, before
 * the base class acts. DateBox adds a refusal step, which puts `ovalue` back and queues a message.
 */
#include "widgets/ThinControls.h"

#include "widgets/FigureBoxes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>

namespace vemora::widgets {

namespace {

bool isNumberField(const Bound& b)
{
    // An unbound control, or one whose field the table does not have, counts as no number field.
    if (!b.buffer())
        return false;
    const auto* f = b.buffer()->table().field(b.field());
    return f && f->type == schema::Type::N;
}

// A box that takes no typing looks like the window behind it.
void showTyping(QWidget* box, bool editable)
{
    // Both colours come from the application's palette, so switching back and forth does not
    // depend on what the box had before.
    QPalette p = box->palette();
    p.setBrush(QPalette::Base, editable ? QGuiApplication::palette().base()
                                        : QGuiApplication::palette().window());
    box->setPalette(p);
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, [this] { writeToBuffer(); });
}

Value TextBox::value() const
{
    std::string t = text().toStdString();
    if (isNumberField(*this)) {
        // An empty number box reads as 0, and text that does not parse as a default Decimal.
        auto d = Decimal::parse(t.empty() ? "0" : t);
        return d ? Value(*d) : Value(Decimal());
    }
    return Value(t);
}

void TextBox::setValue(const Value& v)
{
    if (v.kind() == Value::Kind::Date) {
        setText(QString::fromStdString(v.toDate().toDmy()));
        return;
    }
    // an amount or a rate shows the decimals of its field
    const auto* f = buffer() ? buffer()->table().field(field()) : nullptr;
    if (f && f->type == schema::Type::N && f->decimals > 0 && !v.isNull()
        && v.kind() != Value::Kind::Text) {
        setText(QString::fromStdString(v.toDecimal().toString(f->decimals)));
        return;
    }
    setText(QString::fromStdString(v.toText()));
}

void TextBox::setEditable(bool e)
{
    setReadOnly(!e);
    showTyping(this, e);
}

void DateBox::setEditable(bool e)
{
    setReadOnly(!e);
    showTyping(this, e);
}

void EditBox::setEditable(bool e)
{
    setReadOnly(!e);
    showTyping(this, e);
}

void TextBox::onBound()
{
    // The field decides the validator at each binding, so a box bound anew to a field that is no
    // number also leaves the figure box rules.
    if (isNumberField(*this))
        makeFigureBox(this, buffer()->table().field(field())->decimals, true);
    else
        setValidator(nullptr);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    takeOvalue();
    QLineEdit::focusInEvent(e);
}

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    // The mask asks for eight digits and keeps its slashes, so an empty box reads "//"; isBlank
    // therefore looks for digits, not for empty text.
    setInputMask("99/99/9999;_");
    setPlaceholderText("dd/mm/yyyy");
    connect(this, &QLineEdit::editingFinished, this, [this] { takeTyped(); });
}

bool DateBox::isValidDate() const
{
    return Date::fromDmy(text().remove('_').toStdString()).has_value();
}

bool DateBox::isWholeDate() const
{
    // The mask check refuses "1_/02/2024" for its missing digit, whatever fromDmy makes of the
    // rest.
    return hasAcceptableInput() && isValidDate();  // every figure of the day, month and year
}

bool DateBox::isBlank() const
{
    return !text().contains(QRegularExpression("[0-9]"));
}

void DateBox::takeTyped()
{
    if (isBlank() || isWholeDate()) {
        writeToBuffer();
        return;
    }
    // a date that does not exist is refused: the box keeps the date it held
    setValue(ovalue);
    // Queued because the message takes the focus and gives it back, which must wait until the
    // current focus change is over; the box may be gone by then.
    QPointer<DateBox> self = this;
    QMetaObject::invokeMethod(
        this, [self] {
            if (self)
                sayInBox(self, kInvalidDate);
        },
        Qt::QueuedConnection);
}

void DateBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);  // a whole date was taken as the editing finished
    // QLineEdit does not signal editingFinished while the mask is incomplete, so "12/0" left
    // behind is caught here, whereas "31/02/2024" fills the mask and is refused through the
    // signal. A popup, such as the context menu, leaves a part of a date alone.
    if (e->reason() != Qt::PopupFocusReason && !isBlank() && !isWholeDate())
        takeTyped();  // a part of a date
}

Value DateBox::value() const
{
    return Value(Date::fromDmy(text().remove('_').toStdString()).value_or(Date()));
}

void DateBox::setValue(const Value& v)
{
    setText(QString::fromStdString(v.toDate().toDmy()));
}

void DateBox::keyPressEvent(QKeyEvent* e)
{
    const QString typed = e->text();
    const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!command && typed.size() == 1 && typed[0].isPrint() && !typed[0].isDigit()
        && typed[0] != '/') {
        // Accepted so that the dropped character does not travel on to the parent widget.
        // Backspace and the like carry no printable text and go to the base class.
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void DateBox::focusInEvent(QFocusEvent* e)
{
    takeOvalue();
    QLineEdit::focusInEvent(e);
    // Comes after the base class, which may move the cursor in a masked box.
    selectAll();
}

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(caption(text), parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { writeToBuffer(); });
}

Value CheckBox::value() const
{
    return Value(isChecked() ? 1 : 0);
}

void CheckBox::setValue(const Value& v)
{
    // Without the block, showing a value would fire `toggled` and write straight back to the
    // buffer.
    QSignalBlocker block(this);
    setChecked(v.toBool());
}

EditBox::EditBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

Value EditBox::value() const
{
    // Upper case is applied again here because pasted text does not pass through the key handler.
    return Value((uppercase ? toPlainText().toUpper() : toPlainText()).toStdString());
}

void EditBox::setValue(const Value& v)
{
    setPlainText(QString::fromStdString(v.toText()));
}

void EditBox::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !allowenter) {
        focusNextChild();
        return;
    }
    // insertPlainText would change even a read-only box, hence the test.
    if (uppercase && !isReadOnly() && !e->text().isEmpty() && e->text() != e->text().toUpper()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        insertPlainText(e->text().toUpper());
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void EditBox::focusInEvent(QFocusEvent* e)
{
    takeOvalue();
    QPlainTextEdit::focusInEvent(e);
}

void EditBox::focusOutEvent(QFocusEvent* e)
{
    // QPlainTextEdit has no editingFinished signal, so leaving the box is the moment to write.
    writeToBuffer();
    QPlainTextEdit::focusOutEvent(e);
}

}  // namespace vemora::widgets
