/*
 * Asks for a number and, unless it searches by reference, a date range, then looks the row up in
 * the caller's table. The constructor fixes the table, the key field and the mode; ok() gathers
 * these and the typed values into a NumberQuery and leaves the key from findNumber() in rtvalue.
 * The search by reference uses the same widgets, with the date part hidden.
 */
#include "pickers/ChkFind.h"

#include "controls/Choices.h"
#include "types/Text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>

namespace vemora::pickers {

namespace {

// A text of blanks alone counts as not given; any other text is returned as it came, blanks
// included.
std::string orDefault(const std::string& given, const char* fallback)
{
    return trim(given).empty() ? fallback : given;
}

// An upper-case box that selects its whole content on entry.
class NumberBox : public QLineEdit {
public:
    explicit NumberBox(QWidget* parent) : QLineEdit(parent)
    {
        // textEdited fires for the user's typing but not for setText(), so the handler does not
        // call itself. setText() moves the cursor to the end, hence the saved position: a letter
        // typed in the middle leaves the cursor just behind it.
        connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
            int at = cursorPosition();
            setText(t.toUpper());
            setCursorPosition(at);
        });
    }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // Selecting waits for the event loop, because a mouse click that gives the focus would
        // otherwise clear the selection again.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
};

}  // namespace

ChkFind::ChkFind(Session& s, const std::string& table, const std::string& caption,
                 const std::string& key, bool byRef, QWidget* parent)
    : OurForm(s, parent), mastfile(orDefault(table, "consmast")), prykey(orDefault(key, "cid")),
      byReference(byRef), lblNo(new QLabel(" No", this)), txtNo(new NumberBox(this)),
      chkRange(new QCheckBox(widgets::caption("\\<Date Range between"), this)),
      fromDate(new controls::DateControl(this)), toDate(new controls::DateControl(this)),
      lblAmount(new QLabel("Amount", this)), txtAmount(new QLineEdit(this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this))
{
    setWindowTitle("Fast Finder");
    if (!trim(caption).empty())
        lblNo->setText(QString::fromStdString(caption));
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblNo, 0, 0);
    grid->addWidget(txtNo, 0, 1, 1, 3);
    grid->addWidget(chkRange, 1, 0, 1, 4);
    grid->addWidget(new QLabel("From", this), 2, 0);
    grid->addWidget(fromDate, 2, 1);
    grid->addWidget(new QLabel("To", this), 2, 2);
    grid->addWidget(toDate, 2, 3);
    grid->addWidget(lblAmount, 3, 0);
    grid->addWidget(txtAmount, 3, 1);
    lblAmount->hide();
    txtAmount->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 4, 0, 1, 4);
    cmdOk->setDefault(true);
    // The range starts as the session's whole year and is switched on.
    fromDate->setDate(s.yearStart());
    toDate->setDate(s.yearEnd());
    chkRange->setChecked(true);
    connect(chkRange, &QCheckBox::toggled, this, [this](bool on) {
        fromDate->setEnabled(on);
        toDate->setEnabled(on);
    });
    // The widgets to keep are named and the rest hidden, so a widget added to this form is also
    // hidden in this mode unless it is listed here.
    if (byReference)
        for (QWidget* w : grid->parentWidget()->findChildren<QWidget*>())
            if (w != lblNo && w != txtNo && w != cmdOk && w != cmdClose)
                w->hide();
    connect(cmdOk, &QPushButton::clicked, this, &ChkFind::ok);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        rtvalue = Value(0);
        reject();
    });
}

void ChkFind::ok()
{
    // The hidden check box is still ticked in the search by reference, so the mode has to switch
    // the range off itself.
    NumberQuery q{mastfile, prykey, txtNo->text().toStdString(), byReference,
                  !byReference && chkRange->isChecked(), fromDate->date(), toDate->date()};
    rtvalue = Value(findNumber(session(), q));
    // The dialog is accepted even when nothing was found, so a caller must look at rtvalue and not
    // at the dialog's result.
    accept();
}

}  // namespace vemora::pickers
