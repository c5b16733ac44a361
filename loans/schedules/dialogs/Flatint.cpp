/*
 * Builds the flat-interest dialog over the caller's workspace: the input boxes write into the
 * inputs of `entry`, the generate button runs its generation, and the grid shows the flat-interest
 * rows. Edit mode decides whether the bound controls take input and whether the generate button is
 * shown. The dialog runs modally and its rows stay in the workspace when it closes.
 */
#include "schedules/dialogs/Flatint.h"

#include "schedules/ScheduleStore.h"

#include <QLabel>

namespace vemora::schedules {

Flatint::Flatint(forms::Workspace& callers, bool editmode, QWidget* parent)
    : ScheduleDialog(callers, editmode, "Flat Int Shedule", parent), entry(callers, editmode)
{
    entry.open();
    auto& in = entry.inputs();
    txtInstInt = addBox(in, "instint", "Instalment  Int ", 0);
    txtReceived = addBox(in, "received", "Tot Int Received Amt", 0, 2);
    txtFirstDt = addDate(in, "firstdt", "First Int Shedule  date ", 1);
    // the interval: years, months and days under their captions
    auto* interval = new QGridLayout;
    // Makes one small box with its caption above it, named after the field it is bound to. These
    // boxes are built by hand, so addBound has to register them; without it the loop over
    // boundControls would miss them.
    auto period = [&](const char* field, const char* caption, int column) {
        auto* b = new widgets::TextBox(this);
        b->setObjectName(field);
        b->bind(&in, field);
        b->setMaxLength(4);
        b->setAlignment(Qt::AlignRight);
        addBound(b);
        interval->addWidget(widgets::label(caption, b, this), 0, column, Qt::AlignHCenter);
        interval->addWidget(b, 1, column);
        return b;
    };
    txtYY = period("yy", "YY", 0);
    txtMM = period("mm", "MM", 1);
    txtDD = period("dd", "DD", 2);
    fields->addWidget(new QLabel("Interwal Period", this), 2, 0);
    fields->addLayout(interval, 2, 1);
    txtCount = addBox(in, "count", "No Of Instalaments", 2, 2);
    txtCount->setMaxLength(4);

    showRows(kFlatRows, {{"dt", "IntDuedate"}, {"dr", "Amount (Dr)"}, {"remarks", "Remark"}},
             {2});
    addTotal();
    cmdGenerate = addButton("Click to \\<Add  Interest.Shdl.->", "cmdGenerate");
    cmdRemoveAll = addRemoveAll("\\<Remove all entries from this Interest.Shdl.");
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    // The captured `this` stays valid, since the button is a child of the dialog and `entry` a
    // member of it.
    connect(cmdGenerate, &QPushButton::clicked, this,
            [this] { command([this] { return entry.generate(); }); });
    // Comes after the boxes are built, so that it reaches those registered above.
    for (widgets::Bound* b : boundControls())
        b->setEditable(editmode);
    cmdGenerate->setVisible(editmode);
    if (editmode)
        txtInstInt->setFocus();
    resize(760, 520);
}

void flatint(forms::Workspace& callers, bool editmode, QWidget* parent)
{
    Flatint dialog(callers, editmode, parent);
    dialog.runModal();
}

}  // namespace vemora::schedules
