/*
 * Asks for a single value in a small window and returns it in the kind of the initial value. The
 * kind decides which characters the box accepts. Leaving the box by Enter, Tab or loss of focus
 * stores the text and accepts the window; done() then converts the text, or puts the initial value
 * back when the box was not left that way. getvalue() wraps this in one modal call.
 */
#include "pickers/GetValue.h"

#include "pickers/TypedValue.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vemora::pickers {

GetValue::GetValue(Session& s, const Value& initial, const std::string& caption,
                   const std::string& remark, QWidget* parent)
    : OurForm(s, parent), initialvalue(initial), _textbox1(new QLineEdit(this)),
      _label1(new QLabel(this)), _label2(new QLabel(this))
{
    setWindowTitle("Input");
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    _label1->setWordWrap(true);
    _label2->setWordWrap(true);
    if (!caption.empty())
        _label1->setText(QString::fromStdString(caption));
    if (!remark.empty())
        _label2->setText(QString::fromStdString(remark));
    auto* box = new QVBoxLayout(this);
    box->addWidget(_label1);
    box->addWidget(_label2);
    box->addWidget(_textbox1);
    _textbox1->setText(QString::fromStdString(shownText(initial)));
    // The patterns limit what can be typed but do not make it complete: "-" and an empty box pass
    // as a number, and "31/12/2026" just fits the ten characters of a date.
    switch (kindOf(initial)) {
    case ValueKind::Number:
        _textbox1->setValidator(new QRegularExpressionValidator(
            QRegularExpression("[-+]?\\d*\\.?\\d*"), _textbox1));
        break;
    case ValueKind::Date:
        _textbox1->setValidator(new QRegularExpressionValidator(
            QRegularExpression("[0-9/.-]{0,10}"), _textbox1));
        break;
    case ValueKind::Text: break;
    }
    rtvalue = initial;
    m_ready = true;
}

bool GetValue::eventFilter(QObject* watched, QEvent* e)
{
    if (!m_ready)
        return OurForm::eventFilter(watched, e);
    // Closing the window takes the focus from the box once more; m_kept and the visibility test
    // keep that event from storing and accepting again.
    if (watched != _textbox1 || m_kept || !isVisible())
        return OurForm::eventFilter(watched, e);
    // the box is the window's only stop: Tab and Enter leave it by closing the window
    bool leaving = e->type() == QEvent::FocusOut;
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        leaving = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab
                  || key == Qt::Key_Backtab;
    }
    if (leaving) {
        returnvalue = Value(_textbox1->text().toStdString());
        // Must be set before accept(), which runs done(), where the flag decides between the typed
        // and the initial value.
        m_kept = true;
        accept();
        // A key press is used up here, while a loss of focus is passed on so that the box can
        // still do its own handling.
        return e->type() == QEvent::KeyPress;
    }
    return OurForm::eventFilter(watched, e);
}

// accept() and reject() both end here, so rtvalue is settled before the window closes. With an
// initial 5, typing 8 and Enter gives 8 as a number, while Escape gives 5.
void GetValue::done(int r)
{
    // closed without leaving the box: the initial value stands
    rtvalue = m_kept ? valueOfTyped(initialvalue, returnvalue.toText()) : initialvalue;
    OurForm::done(r);
}

Value getvalue(Session& s, const Value& initial, const std::string& caption,
               const std::string& remark, QWidget* parent)
{
    GetValue d(s, initial, caption, remark, parent);
    d.setModal(true);
    d.exec();
    return d.rtvalue;
}

}  // namespace vemora::pickers
