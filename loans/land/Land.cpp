/*
 * Builds the land dialog over the caller's own `vland` buffer and runs it modal, in one of two
 * column layouts. The grid is given a pointer to that buffer, not a copy, so what is typed is
 * there for the caller when the dialog closes, and the caller's workspace must outlive the dialog.
 * The two free functions differ only in the layout they pass.
 */
#include "land/Land.h"

#include "kanpad/kannada_box.h"
#include "party/KAddress.h"
#include "party/UpperCase.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vemora::land {

namespace {

// A column header in Kannada; the field's name when the component cannot make it.
QString header(const controls::Transliterate& t, const LandColumn& c)
{
    // A caption that fails costs only its own header; the dialog still opens.
    try {
        return kanpad::kannadaDisplayText(t(c.caption));
    } catch (const std::exception&) {
        return QString::fromUtf8(c.field);
    }
}

}  // namespace

Land::Land(forms::Workspace& callers, bool isenable, LandLayout layout,
           controls::Transliterate transliterate, QWidget* parent)
    : OurForm(callers, parent), grid(new controls::GridEntry(this)),
      cmdPreview(new QPushButton(widgets::caption("\\<Preview"), this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this))
{
    setModal(true);
    setWindowTitle(kLandCaption);
    auto& rows = workspace().buffer("vland");
    const auto& columns = landColumns(layout);
    std::vector<controls::GridColumn> shown;
    for (const auto& c : columns)
        shown.push_back({c.field, header(transliterate, c)});
    grid->setObjectName("grid");
    grid->setColumns(shown);
    grid->setRecordSource(&rows);
    grid->horizontalHeader()->setFont(kanpad::kannadaDisplayFont());
    grid->allowAdding = true;
    grid->setReadOnly(isenable);
    auto* upper = new party::UpperCaseCells(this);
    // The grid's columns were made from the same list in the same order, so index i means the same
    // column in both. The view does not own a delegate; the dialog does, as its parent.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].upper)
            grid->setItemDelegateForColumn(int(i), upper);
    // An empty buffer has no first row to select.
    if (!rows.empty()) {
        rows.setCurrent(0);
        grid->setCurrentIndex(grid->model().index(0, 0));
    }

    cmdPreview->setObjectName("cmdPreview");
    // Tab skips the button; with autoDefault off, Enter in the grid does not press it either.
    cmdPreview->setFocusPolicy(Qt::ClickFocus);
    cmdPreview->setAutoDefault(false);
    cmdPreview->setVisible(isenable && layout == LandLayout::Survey);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    connect(cmdPreview, &QPushButton::clicked, this, [this] { previewLand(workspace()); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPreview);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    box->addLayout(buttons);
    resize(900, 320);
}

void land(forms::Workspace& callers, bool isenable, QWidget* parent)
{
    // Lives on the stack, so it is gone once runModal has returned.
    Land dialog(callers, isenable, LandLayout::Survey, party::programTransliterator(), parent);
    dialog.runModal();
}

void land1(forms::Workspace& callers, bool isenable, QWidget* parent)
{
    Land dialog(callers, isenable, LandLayout::Boundary, party::programTransliterator(), parent);
    dialog.runModal();
}

}  // namespace vemora::land
