// `cheque`, "Cheque Book Issue Details": the cheque books issued for a head and account (all
// without a filter), read-only, with the account's and the head's names.
#pragma once

#include "pickers/FinderLists.h"
#include "ui/CursorModel.h"
#include "widgets/OurForm.h"

#include <QPushButton>
#include <QTableView>

namespace vemora::pickers {

class Cheque : public widgets::OurForm {
    Q_OBJECT
public:
    Cheque(Session& s, const CodeFilter& filter = {}, QWidget* parent = nullptr);

    CodeFilter condi;
    QTableView* grid;
    QPushButton* cmdClose;
    const db::Cursor& rows() const { return m_model->cursor(); }

    // Reads the rows again and binds the grid to them with its columns.
    void sql() override;

private:
    ui::CursorModel* m_model;
};

}  // namespace vemora::pickers
