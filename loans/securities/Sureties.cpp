/*
 * Runs the surety and boat dialogs from one class, with a PartyGrid choosing the view, columns and
 * heads. Cell events arrive from the delegates and from the base class's cursor hooks, pass to the
 * rules that change the buffer row, and come back as a redraw. The outcome of a number lookup
 * decides where the cursor goes next.
 */
#include "securities/Sureties.h"

#include "finders/SubList.h"
#include "party/UpperCase.h"
#include "types/Text.h"

namespace vemora::securities {

namespace {

// The first three columns must stay in the order of ColHead, ColNumber and ColName, since
// delegates and focus moves address them by index. Both lists have seven columns, which the loops
// in the constructor count on.
std::vector<controls::GridColumn> columnsOf(const PartyGrid& g)
{
    if (g.boats)
        return {{"memac", "BOAT HEAD"},  {"account", "BOAT NO"}, {"name", "BOAT NAME"},
                {"pname", "PARNT/GRDN"}, {"add1", "ADDRESS : "}, {"add2", " "},
                {"add3", " "}};
    return {{"memac", "MemHead"}, {"account", "MNO"},        {"name", "NAME"},
            {"pname", "PARNT/GRDN"}, {"add", "ADDRESS : "}, {"add1", " "},
            {"add2", " "}};
}

}  // namespace

// `g` is kept by reference, so it must outlive the dialog; kSureties and kBoats last as long as
// the program.
PartyDetail::PartyDetail(forms::Workspace& callers, bool isenable, const PartyGrid& g,
                         QWidget* parent)
    : SecurityGrid(callers, isenable, g.view, g.boats ? "Boat Details" : "Surity Details",
                   columnsOf(g), parent),
      m_grid(g), m_heads(partyHeads(session(), g))
{
    picker = [this](int64_t head, const std::string& typed) {
        return finders::sublist(session(), head, typed, true, this);
    };
    grid->requiredcolumnindex = 3;
    grid->lastcolumnindex = {g.boats ? 3 : 7};
    grid->setItemDelegateForColumn(
        ColHead, new ChoiceCells(
                     m_heads, [this](int row, int at) { headChosen(row, at); }, false, this));
    grid->setItemDelegateForColumn(
        ColNumber, new LookupCells([this](int row, const QString& t) { numberEntered(row, t); },
                                   this));
    // One delegate serves columns 2 to 6. The view does not own it, so the dialog is its parent.
    auto* upper = new party::UpperCaseCells(this);
    for (int c = ColName; c < 7; ++c)
        grid->setItemDelegateForColumn(c, upper);
    // Boats show head, number and name only; numberLeft still fills the hidden parent and address
    // fields.
    if (g.boats)
        for (int c = ColName + 1; c < 7; ++c)
            grid->setColumnHidden(c, true);
    const int widths[] = {200, 90, 200, 180, 150, 150};
    for (int c = 0; c < 6; ++c)
        grid->setColumnWidth(c, widths[c]);
}

void PartyDetail::headChosen(int row, int index)
{
    if (readOnly() || row < 0 || row >= rows().rowCount())
        return;
    // A position outside the list, such as -1, empties both name and code.
    if (index < 0 || index >= int(m_heads.size())) {
        chooseHead(rows(), row, 0, "");
    } else {
        const auto& h = m_heads[size_t(index)];
        chooseHead(rows(), row, h.code.toInt(), h.display);
    }
    redrawRow(row);
}

NumberOutcome PartyDetail::numberEntered(int row, const QString& typed)
{
    if (row < 0 || row >= rows().rowCount())
        return NumberOutcome::Unchanged;
    NumberOutcome out =
        numberLeft(workspace(), m_grid, row, typed.toStdString(), readOnly(), picker);
    redrawRow(row);
    // NoHead sends the clerk back to choose a head, NoNumber on to type a name, and OwnSurety
    // reopens the number with its text selected. After Found or NotFound the cursor goes where it
    // was heading.
    switch (out) {
    case NumberOutcome::NoHead: focusCell(row, ColHead, false); break;
    case NumberOutcome::NoNumber: focusCell(row, ColName, false); break;
    case NumberOutcome::OwnSurety: focusCell(row, ColNumber, true); break;
    default: break;
    }
    return out;
}

// Stamped on leaving as well as on entering, so a row is tied to the account whichever way the
// cursor passes through it.
void PartyDetail::cellLeft(int row, int)
{
    if (!readOnly())
        stampRow(workspace(), m_grid, row);
}

void PartyDetail::cellEntered(int row, int column)
{
    if (readOnly() || row < 0 || row >= rows().rowCount())
        return;
    stampRow(workspace(), m_grid, row);
    // A surety row with a blank head name takes head 8 as soon as its head cell is entered, if
    // that head is among those offered. A name already there is kept, and boats have default 0, so
    // they get none.
    if (column == ColHead && m_grid.defaultHead != 0
        && trim(rows().get(row, "memac").toText()).empty())
        if (auto at = controls::findCode(m_heads, Value(m_grid.defaultHead))) {
            chooseHead(rows(), row, m_grid.defaultHead, m_heads[*at].display);
            redrawRow(row);
        }
}

void surity(forms::Workspace& callers, bool isenable, QWidget* parent)
{
    PartyDetail dialog(callers, isenable, kSureties, parent);
    dialog.runModal();
}

void boattran(forms::Workspace& callers, bool isenable, QWidget* parent)
{
    PartyDetail dialog(callers, isenable, kBoats, parent);
    dialog.runModal();
}

}  // namespace vemora::securities
