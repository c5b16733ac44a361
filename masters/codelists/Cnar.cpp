/*
 * Shows the rows of one code list, or the lists themselves, and turns the picked row into a return
 * value. The constructor loads the rows into the workspace cursor "STPOINT", and choose looks the
 * picked row up there by its position. cnar runs the dialog and returns its rtvalue.
 */
#include "codelists/Cnar.h"

#include "codelists/CodeLists.h"
#include "codelists/NewItem.h"
#include "kanpad/kannada_box.h"
#include "types/Text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vemora::codelists {

Cnar::Cnar(Session& s, int64_t l, bool lol, controls::Transliterate transliterate,
           QWidget* parent)
    : OurForm(s, parent), list(l), listOfLists(lol), lst(new controls::Lst(this)),
      cmdOk(new QPushButton("Ok", this)), cmdCancel(new QPushButton("Cancel", this)),
      m_transliterate(std::move(transliterate))
{
    setWindowTitle("MASTER CREATIONS");
    setModal(true);
    db::Cursor& rows = workspace().cursor("STPOINT");
    rows = cnarRows(s, list, listOfLists);
    // In list-of-lists mode the list number is ignored, so the names are then shown as plain text.
    bool kannada = !listOfLists && list == kKannadaNarrations;
    controls::Choices shown;
    for (int r = 0; r < rows.rowCount(); ++r) {
        std::string name = kannada
                               ? kanpad::kannadaDisplayText(rows.at(r, "name").toBytes().data)
                                     .toStdString()
                               : trim(rows.at(r, "name").toText());
        // The rows go in unsorted and unfiltered, because choose uses the list position as the
        // cursor row.
        shown.push_back({name, Value(r), {}});
    }
    if (kannada)
        lst->setFont(kanpad::kannadaDisplayFont(14));
    lst->setRows(std::move(shown));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(lst);
    box->addLayout(buttons);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &Cnar::choose);
    connect(cmdCancel, &QPushButton::clicked, this, &Cnar::reject);
    connect(lst, &controls::Lst::entered, this, &Cnar::choose);
    lst->setFocus();
    // The answer if the dialog ends without a choice.
    rtvalue = Value(true);
}

void Cnar::choose()
{
    const db::Cursor& rows = stpoint();
    int r = lst->currentRow();
    if (listOfLists) {
        rtvalue = Value(true);
        accept();
        if (r >= 0 && r < rows.rowCount()) {
            // The editor belongs to this dialog's parent, since the dialog itself may be gone
            // while the editor is still open.
            auto* editor = new NewItem(session(), rows.at(r, "mastergrp").toInt(),
                                       m_transliterate, parentWidget());
            editor->setAttribute(Qt::WA_DeleteOnClose);
            editor->show();
        }
        return;
    }
    // Ok with nothing highlighted still closes, giving an empty text for the narrations and 0 for
    // other lists.
    bool found = r >= 0 && r < rows.rowCount();
    if (list == kNarrations)
        rtvalue = Value(found ? trim(rows.at(r, "name").toText()) : std::string());
    else
        rtvalue = Value(found ? rows.at(r, "id").toInt() : int64_t(0));
    accept();
}

// Esc comes here as well as Cancel, so both return true.
void Cnar::reject()
{
    rtvalue = Value(true);
    OurForm::reject();
}

Value cnar(Session& s, const Value& list, bool listOfLists, controls::Transliterate t,
           QWidget* parent)
{
    // Callers get the same answer as for a cancelled list.
    if (list.toInt() == 0 && !listOfLists)
        return Value(true);
    Cnar c(s, list.toInt(), listOfLists, std::move(t), parent);
    c.exec();
    return c.rtvalue;
}

}  // namespace vemora::codelists
