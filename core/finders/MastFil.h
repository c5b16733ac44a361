// `mastfil`, "Browse....": the match list of the account finder. The accounts of the head
// that fit the typed texts (only those with a balance on the as-on date when the company asks
// for it), in the columns of the calling master; Enter, "Ok" or a double click choose.
#pragma once

#include "finders/FinderRows.h"
#include "widgets/OurForm.h"

#include <QPushButton>
#include <QTableView>

namespace vemora::ui {
class CursorModel;
}

namespace vemora::finders {

extern const char* const kSearching;

class MastFil : public widgets::OurForm {
    Q_OBJECT
public:
    MastFil(Session& s, const Filter& f, int64_t supergrp, int64_t head, const Date& asOn,
            QWidget* parent = nullptr);

    QTableView* grid;
    QPushButton* cmdOk;
    QPushButton* cmdClose;

    const db::Cursor& rows() const;
    // The current row's account (0 when the list is empty), and closes the list with it.
    void choose();
    void doubleClicked(const QModelIndex& at);

private:
    ui::CursorModel* m_model;
    std::vector<ListColumn> m_columns;
};

// The match list, modal: the chosen `accode`, or 0.
int64_t mastfil(Session& s, const Filter& f, int64_t supergrp, int64_t head, const Date& asOn,
                QWidget* parent = nullptr);

}  // namespace vemora::finders
