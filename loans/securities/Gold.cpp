/*
 * Edits the gold rows of a loan in the caller's workspace, in one of two column layouts fixed at
 * construction. Leaving the net weight or the value cell hands the row to the shared security
 * rules and redraws it. The description box follows both the entered cell and changes in the
 * model, so it stays current while the user types. In the Kannada layout a translator fills the
 * second column from the text typed in the first.
 */
#include "securities/Gold.h"

#include "kanpad/kannada_box.h"
#include "party/KAddress.h"
#include "party/KannadaCells.h"
#include "party/UpperCase.h"
#include "securities/SecurityRules.h"

#include <QLineEdit>

namespace vemora::securities {

namespace {

// The Kannada layout has two description columns and the English one has one, so the shared
// columns shift: `lst_val` is at 3 in the first and at 2 in the second. Code that needs a position
// should ask column().
std::vector<controls::GridColumn> columnsOf(bool kannada)
{
    std::vector<controls::GridColumn> c;
    if (kannada) {
        c.push_back({"golde", "Gold/product Name(Kannada Translator)"});
        c.push_back({"goldk", "Gold/Product Name(Kannada)", true});
    } else {
        c.push_back({"gl_detai", "Gold/Product details"});
    }
    for (auto col : std::vector<controls::GridColumn>{{"tot_val", "Gross weight"},
                                                      {"lst_val", "Netweight"},
                                                      {"grm_val", "Value"},
                                                      {"rupees", "Amount"},
                                                      {"caret", "Caret (Gold)"},
                                                      {"plotno", "Plotno"},
                                                      {"yadhastu", "Yadhasthu"}})
        c.push_back(col);
    return c;
}

}  // namespace

// The base class is built before the members, so the layout test is made on `mbashe` there and not
// on m_kannada. The default rate is read once and kept while the dialog lives.
Gold::Gold(forms::Workspace& callers, bool isenable, const std::string& mbashe,
           controls::Transliterate transliterate, QWidget* parent)
    : SecurityGrid(callers, isenable, "vgldloan", "Gold/Product particulars",
                   columnsOf(mbashe == "K"), parent),
      lblDetail(new QLabel(this)), m_kannada(mbashe == "K"), m_rate(defaultGoldRate(session()))
{
    lblDetail->setObjectName("lblDetail");
    lblDetail->setFrameShape(QFrame::StyledPanel);
    lblDetail->setMinimumHeight(m_kannada ? 32 : 22);
    lblDetail->setFont(m_kannada ? kanpad::kannadaDisplayFont(13) : QFont(font().family(), 9));
    addBelow(lblDetail);
    if (m_kannada) {
        m_translator = new party::KannadaCells(session(), grid->model(),
                                               std::move(transliterate), "goldk", this);
        grid->setItemDelegateForColumn(0, m_translator);
    } else {
        grid->setItemDelegateForColumn(0, new party::UpperCaseCells(this));
    }
    // The model reports grid rows, so the row is mapped to its buffer row before the description
    // is read.
    connect(&grid->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from) { showDetail(grid->model().bufferRow(from.row())); });
    // No cell has been entered yet, so the box is filled by hand; -1 clears it.
    showDetail(rows().empty() ? -1 : 0);
}

// Gives -1 when the layout lacks the field, which matches no real column in the comparisons of
// cellLeft.
int Gold::column(const char* field) const
{
    const auto& cols = const_cast<Gold*>(this)->grid->model().columns();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].field == field)
            return int(i);
    return -1;
}

bool Gold::typeTranslator(int row, const QString& text)
{
    if (!m_translator || readOnly())
        return false;
    // The Roman text is stored only if the translator accepts it, so `golde` and its Kannada form
    // stay in step. The redraw happens either way, which brings the cell back to the stored text
    // after a refusal.
    bool taken = m_translator->apply(row, text);
    if (taken)
        rows().set(row, "golde", Value(text.toStdString()));
    redrawRow(row);
    return taken;
}

void Gold::showDetail(int row)
{
    if (row < 0 || row >= rows().rowCount()) {
        lblDetail->clear();
        return;
    }
    // The Kannada text is kept as bytes in its own encoding and needs converting for display,
    // unlike the plain English text.
    if (m_kannada)
        lblDetail->setText(kanpad::kannadaDisplayText(rows().get(row, "goldk").toBytes().data));
    else
        lblDetail->setText(QString::fromStdString(rows().get(row, "gl_detai").toText()));
}

void Gold::cellLeft(int row, int col)
{
    if (readOnly() || row < 0 || row >= rows().rowCount())
        return;
    // Only the net weight step takes the default rate; the value step works without it. Leaving
    // any other column changes nothing and skips the redraw.
    if (col == column("lst_val"))
        netWeightLeft(session(), rows(), row, m_rate);
    else if (col == column("grm_val"))
        rateLeft(session(), rows(), row);
    else
        return;
    redrawRow(row);
}

void Gold::cellEntered(int row, int) { showDetail(row); }

void golddetail(forms::Workspace& callers, bool isenable, const std::string& mbashe,
                QWidget* parent)
{
    Gold dialog(callers, isenable, mbashe, party::programTransliterator(), parent);
    dialog.runModal();
}

}  // namespace vemora::securities
