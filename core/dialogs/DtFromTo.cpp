/*
 * Asks for dates in one layout that serves all three modes, hiding what a mode does not need. The
 * constructor fills the boxes from startingDates, ok() has checkDates judge them, and only an
 * accepted answer reaches finish(), which hands the dates to the calling form and the session. A
 * refusal leaves the question open with the focus on the box to correct. The result travels in
 * `rtvalue`, which dtfromto returns as a number.
 */
#include "dialogs/DtFromTo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace vemora::dialogs {

DtFromTo::DtFromTo(Session& s, const Value& mode, widgets::OurForm* form,
                   const std::string& kind, QWidget* parent)
    : OurForm(s, parent), trialcode(dateModeOf(mode)), oform(form),
      lblHeading(new QLabel("Enter Date", this)), lblFrom(new QLabel("From :", this)),
      lblTo(new QLabel("To :", this)), fromDate(new controls::Frdt(this)),
      toDate(new controls::Todt(this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdCancel(new QPushButton(widgets::caption("\\<Cancel"), this))
{
    setWindowTitle("Enter Date");
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblHeading, 0, 0, 1, 4);
    grid->addWidget(lblFrom, 1, 0);
    grid->addWidget(fromDate, 1, 1);
    grid->addWidget(lblTo, 1, 2);
    grid->addWidget(toDate, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 2, 0, 1, 4);
    // Enter moves from the dates to Ok, and Enter on Ok presses it
    cmdOk->setAutoDefault(true);
    cmdCancel->setAutoDefault(false);
    connect(cmdOk, &QPushButton::clicked, this, &DtFromTo::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &DtFromTo::cancel);

    // Without a calling form this stays empty, and the boxes start with the year's first day and
    // the working date.
    std::optional<DatePair> caller;
    if (form)
        caller = DatePair{form->fdt, form->tdt};
    DatePair start = startingDates(s, caller, kind);
    fromDate->setDate(start.from);
    toDate->setDate(start.to);
    // Outside a period only the to-date box is left, and the from label becomes its caption. ok()
    // does not read the hidden box, so `fdt` gets its value here.
    if (trialcode != DateMode::Period) {
        fromDate->hide();
        lblTo->hide();
        fdt = trialcode == DateMode::AsOn ? s.yearStart() : s.today();
        lblFrom->setText(trialcode == DateMode::AsOn ? "As On :" : "Date :");
    }
    // Counts as cancelled until ok() says otherwise.
    rtvalue = Value(2);
}

void DtFromTo::ok()
{
    // what is still being typed counts
    tdt = toDate->date();
    if (trialcode == DateMode::Period)
        fdt = fromDate->date();
    if (auto refusal = checkDates(session(), trialcode, fdt, tdt)) {
        session().msgbox(refusal->message, 0, refusal->title);
        (refusal->focusFrom ? static_cast<QWidget*>(fromDate) : toDate)->setFocus();
        return;
    }
    session().setGlobal("mtdt", Value(tdt));
    rtvalue = Value(1);
    finish();
}

void DtFromTo::cancel()
{
    rtvalue = Value(2);
    done(QDialog::Rejected);
}

void DtFromTo::reject()
{
    // Esc takes the same way out as the Cancel button, so the result is 2 for both.
    cancel();
}

void DtFromTo::finish()
{
    // The form is written before the dialog ends, so the caller finds its new period as soon as
    // the modal call returns.
    if (oform) {
        oform->fdt = fdt;
        oform->tdt = tdt;
    }
    session().setGlobal("mfdt", Value(fdt));
    session().setGlobal("mtdt", Value(tdt));
    done(QDialog::Accepted);
}

int dtfromto(Session& s, const Value& mode, widgets::OurForm* form, const std::string& kind,
             QWidget* parent)
{
    DtFromTo d(s, mode, form, kind, parent);
    return int(d.runModal().toInt());
}

}  // namespace vemora::dialogs
