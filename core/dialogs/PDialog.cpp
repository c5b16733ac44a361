/*
 * Asks where a report goes and turns the answer into a number. The two radio buttons share a
 * parent, so Qt keeps just one of them checked, and the page boxes are enabled only with the
 * draft. ok() writes the page range to the session and then ends with 2 or 3, while every way of
 * cancelling ends with 0 and leaves the earlier range alone.
 */
#include "dialogs/PDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QTimer>

namespace vemora::dialogs {

namespace {

// A page box that selects its whole content when it takes the focus.
class PageBox : public QLineEdit {
public:
    PageBox(const QString& text, QWidget* parent) : QLineEdit(text, parent)
    {
        setValidator(new QIntValidator(0, 999999, this));
        setAlignment(Qt::AlignRight);
    }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // Selecting waits for the event loop, because the mouse click that brought the focus would
        // otherwise place the cursor afterwards and drop the selection.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
};

}  // namespace

PDialog::PDialog(Session& s, QWidget* parent)
    : OurForm(s, parent), optGraphical(new QRadioButton(widgets::caption("\\<Graphical"), this)),
      optDraft(new QRadioButton(widgets::caption("\\<Draft (pages from)"), this)),
      txtFrom(new PageBox("1", this)), txtTo(new PageBox("9999", this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdCancel(new QPushButton(widgets::caption("\\<Cancel"), this))
{
    setWindowTitle("SEND TO");
    auto* grid = new QGridLayout(this);
    grid->addWidget(optGraphical, 0, 0, 1, 4);
    grid->addWidget(optDraft, 1, 0);
    grid->addWidget(txtFrom, 1, 1);
    grid->addWidget(new QLabel("to", this), 1, 2);
    grid->addWidget(txtTo, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 2, 0, 1, 4);
    cmdOk->setDefault(true);
    optGraphical->setChecked(true);
    auto pages = [this] {
        txtFrom->setEnabled(optDraft->isChecked());
        txtTo->setEnabled(optDraft->isChecked());
    };
    connect(optDraft, &QRadioButton::toggled, this, pages);
    // Called once by hand: the draft button starts unchecked and has sent no signal, so the boxes
    // would otherwise start enabled.
    pages();
    connect(cmdOk, &QPushButton::clicked, this, &PDialog::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &PDialog::cancel);
}

void PDialog::ok()
{
    // Disabled boxes still give their text, so a graphical report stores a range too, 1 to 9999 if
    // untouched. An empty box converts to 0.
    session().setGlobal("STPG", Value(txtFrom->text().trimmed().toLongLong()));
    session().setGlobal("ENDPG", Value(txtTo->text().trimmed().toLongLong()));
    rtvalue = Value(optDraft->isChecked() ? 3 : 2);
    done(QDialog::Accepted);
}

void PDialog::cancel()
{
    rtvalue = Value(0);
    done(QDialog::Rejected);
}

void PDialog::reject()
{
    // Without this, Esc would end the dialog without setting the result to 0.
    cancel();
}

int pdialog(Session& s, QWidget* parent)
{
    PDialog d(s, parent);
    return int(d.runModal().toInt());
}

}  // namespace vemora::dialogs
