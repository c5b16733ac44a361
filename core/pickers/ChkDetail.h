// `chkdetail`, "Cheque issue details": a pick list of cheque books (kind 1), new-style (3) or
// old-style (2, any other) standing instructions over a filter; Enter or Ok hands back the
// row's key, Close 0.
#pragma once

#include "pickers/FinderLists.h"
#include "ui/CursorModel.h"
#include "widgets/OurForm.h"

#include <QPushButton>
#include <QTableView>

namespace vemora::pickers {

class ChkDetail : public widgets::OurForm {
    Q_OBJECT
    // First of the members: events arrive while the widgets below are made.
    bool m_ready = false;

public:
    ChkDetail(Session& s, const CodeFilter& filter, int kind, QWidget* parent = nullptr);

    int previousform;
    QTableView *grid1, *grid2;  // cheque books; standing instructions
    QPushButton *cmdOk, *cmdClose;

    const db::Cursor& rows() const { return m_model->cursor(); }
    // The key of the current row and close; 0 when there is none.
    void ok();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QTableView* shownGrid() const { return previousform == 1 ? grid1 : grid2; }
    ui::CursorModel* m_model;
};

}  // namespace vemora::pickers
