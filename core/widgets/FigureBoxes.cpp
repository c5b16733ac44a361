/*
 * One event filter on the application selects a figure box's text on focus, and a validator
 * refuses keystrokes that a box cannot hold. The focus handler and the filter share a running
 * count of key and mouse events, which tells whether a click is the one that gave the focus. The
 * validator opens no message itself: it queues a call to sayInBox, which shows the text and then
 * hands the focus back to the box.
 */
#include "widgets/FigureBoxes.h"

#include "widgets/OurForm.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

namespace vemora::widgets {

const char* const kInvalidDate = "INVALID DATE";

std::string tooManyDecimals(int decimals)
{
    // A count below zero reads as zero.
    if (decimals <= 0)
        return "This box takes whole numbers only.";
    return "This box takes at most " + std::to_string(decimals)
           + (decimals == 1 ? " decimal." : " decimals.");
}

namespace {

// Selects a figure box's text when it takes the focus. A click that gave the focus places the
// cursor after the focus came, so the text is selected again when that click ends (unless the
// clerk dragged over part of it).
class FocusRule : public QObject {
public:
    explicit FocusRule(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            auto* box = qobject_cast<QLineEdit*>(now);
            if (!box && qobject_cast<QAbstractSpinBox*>(now))
                box = now->findChild<QLineEdit*>();  // the spin box's own line
            if (!box || !isFigureBox(box))
                return;
            box->selectAll();
            m_fresh = box;
            // Keeps the count at the moment of focus. With focus taken at 7, a press that still
            // finds 7 gave that focus and arms the selection; after a key in between it finds 8,
            // and the cursor stays where the clerk clicked.
            m_freshAt = m_inputs;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // the press that gave the focus comes here after the focus changed
            m_selectOnRelease = watched == m_fresh && m_freshAt == m_inputs
                                && e->type() == QEvent::MouseButtonPress;
            ++m_inputs;
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            m_selectOnRelease = false;
            ++m_inputs;
            break;
        case QEvent::MouseButtonRelease:
            // A release delivered to another object first only moves the count on; the flag waits
            // for the box's own release.
            if (m_selectOnRelease && watched == m_fresh) {
                m_selectOnRelease = false;
                ++m_inputs;
                if (!m_fresh->hasSelectedText())  // the release keeps a selection as it is
                    m_fresh->selectAll();
                break;
            }
            ++m_inputs;
            break;
        default:
            break;
        }
        // Events are only observed here, so each goes on to its receiver.
        return false;
    }

private:
    QPointer<QLineEdit> m_fresh;
    // m_freshAt starts at -1, which no count equals, so no press matches before a box has had the
    // focus.
    long m_inputs = 0, m_freshAt = -1;
    bool m_selectOnRelease = false;
};

OurForm* screenOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* f = qobject_cast<OurForm*>(w))
            return f;
    return nullptr;
}

}  // namespace

void installFigureBoxRules()
{
    // The rule belongs to qApp and goes with it; the QPointer then reads null, so a later
    // application object would get a rule of its own.
    static QPointer<FocusRule> rule;
    if (rule || !qApp)
        return;
    rule = new FocusRule(qApp);
    qApp->installEventFilter(rule);
}

bool isFigureBox(const QWidget* w)
{
    auto* box = qobject_cast<const QLineEdit*>(w);
    return box && (box->validator() || !box->inputMask().isEmpty());
}

void sayInBox(QWidget* box, const std::string& text)
{
    // The box may be deleted while the message is open, so it is checked again before it gets the
    // focus.
    QPointer<QWidget> at = box;
    if (OurForm* f = screenOf(box))
        f->session().prompter().message(text, mb::Ok | mb::IconExclamation, "MESSAGE..");
    else
        QMessageBox::warning(box ? box->window() : nullptr, "MESSAGE..",
                             QString::fromStdString(text));
    if (!at)
        return;
    at->setFocus(Qt::OtherFocusReason);
    // Selected here too, because the focus rule passes over a line edit that has neither validator
    // nor mask.
    if (auto* le = qobject_cast<QLineEdit*>(at.data()))
        le->selectAll();
}

FigureValidator::FigureValidator(int decimals, bool negative, QLineEdit* box)
    : QValidator(box), m_decimals(decimals), m_negative(negative), m_box(box)
{
}

QValidator::State FigureValidator::validate(QString& input, int&) const
{
    // Lets commas stand anywhere before the point and accepts unfinished figures such as "12.",
    // since it runs at each keystroke.
    static const QRegularExpression plain("^-?[0-9,]*(\\.[0-9]*)?$");
    QString t = input.trimmed();
    if (!plain.match(t).hasMatch() || (!m_negative && t.startsWith('-')))
        return Invalid;
    const qsizetype dot = t.indexOf('.');
    const qsizetype decimals = dot < 0 ? 0 : t.size() - dot - 1;
    // With two decimals allowed, "1,234.5" has its point at 5 in 7 characters, so 7 - 5 - 1 = 1
    // and it passes; "1.234" gives 5 - 1 - 1 = 3 and is refused. With none allowed the point
    // itself is refused, though "5." has no decimals yet.
    if ((dot >= 0 && m_decimals == 0) || decimals > m_decimals) {
        // refused as typed; said once the keystroke is over, the box keeping its figure
        if (!m_saying) {
            // Several refusals before the queued call runs give one message. The flag is cleared
            // before that message opens, so a later refusal is said again.
            m_saying = true;
            QPointer<QLineEdit> box = m_box;
            auto* self = const_cast<FigureValidator*>(this);
            QMetaObject::invokeMethod(
                self,
                [self, box] {
                    self->m_saying = false;
                    if (box)
                        sayInBox(box, tooManyDecimals(self->m_decimals));
                },
                Qt::QueuedConnection);
        }
        return Invalid;
    }
    if (t == "-" || t == ".")
        return Intermediate;
    return Acceptable;
}

void makeFigureBox(QLineEdit* box, int decimals, bool negative)
{
    // The box owns its validator, and having one is what makes isFigureBox true for it.
    box->setValidator(new FigureValidator(decimals, negative, box));
}

}  // namespace vemora::widgets
