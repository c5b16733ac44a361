/*
 * Sets up two modal grids that edit rows in the calling form's workspace, so changes are made in
 * the caller's buffers and there is nothing to hand back. The shared grid behaviour comes from
 * SecurityGrid; each class supplies the buffer name, the title and the columns. Crops also reacts
 * to a choice or to leaving a cell, filling in the account code and the amount.
 */
#include "securities/Certificates.h"

#include "party/UpperCase.h"
#include "securities/SecurityRules.h"

namespace vemora::securities {

Certificates::Certificates(forms::Workspace& callers, bool isenable, QWidget* parent)
    : SecurityGrid(callers, isenable, "vnsc", "Nsc certificate details",
                   {{"nscno", "Certificate no."},
                    {"nscvalue", "Certificate value"},
                    {"duedt", "Due date"},
                    {"remarks", "Remarks"}},
                   parent)
{
    auto* upper = new party::UpperCaseCells(this);
    // Delegates are attached by position: 0 is the certificate number and 3 the remarks, so
    // reordering the columns means changing these too.
    grid->setItemDelegateForColumn(0, upper);
    grid->setItemDelegateForColumn(3, upper);
}

Crops::Crops(forms::Workspace& callers, bool isenable, QWidget* parent)
    : SecurityGrid(callers, isenable, "vcropdet", "Crop Details",
                   {{"cropid", "Crop Name"},
                    {"ownfund", "Own Fund"},
                    {"dccbank", "DCC Bank Fund"},
                    {"amount", "Amount", true}},
                   parent)
{
    grid->requiredcolumnindex = 1;
    grid->lastcolumnindex = {3};
    grid->setColumnWidth(ColCrop, 220);
    auto items = cropItems(session());
    grid->setItemDelegateForColumn(
        ColCrop, new ChoiceCells(
                     items,
                     [this, items](int row, int at) {
                         // The row is checked at the time of the choice, as the buffer may hold
                         // fewer rows than the grid reports.
                         if (readOnly() || row < 0 || row >= rows().rowCount())
                             return;
                         rows().set(row, "accode",
                                    workspace().buffer("eacmast").get("accode"));
                         // `at` is a position in `items`, not a crop code; a negative one means no
                         // crop and stores 0. The list is captured by value because the callback
                         // outlives the constructor.
                         rows().set(row, "cropid",
                                    at < 0 ? Value(0) : items[size_t(at)].code);
                         redrawRow(row);
                     },
                     true, this));
}

void Crops::cellLeft(int row, int column)
{
    if (readOnly() || row < 0 || row >= rows().rowCount())
        return;
    // Leaving any cell stamps the account code, so a row is tied to the account even if no crop
    // was chosen.
    rows().set(row, "accode", workspace().buffer("eacmast").get("accode"));
    // Only the two funds feed the amount, so the other columns need no recalculation.
    if (column == ColOwn || column == ColBank) {
        cropAmount(rows(), row);
        redrawRow(row);
    }
}

void nscdetail(forms::Workspace& callers, bool isenable, QWidget* parent)
{
    Certificates dialog(callers, isenable, parent);
    dialog.runModal();
}

void cropdetail(forms::Workspace& callers, bool isenable, QWidget* parent)
{
    Crops dialog(callers, isenable, parent);
    dialog.runModal();
}

}  // namespace vemora::securities
