// `headfind`, the Find of the groups and heads screen: the groups, heads and master groups
// narrowed as the clerk types a code or a part of a name; Enter or Ok hands back the chosen
// row's code, Cancel and Esc 0.
#pragma once

#include "ui/CursorModel.h"
#include "widgets/OurForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vemora::ui {

class HeadFind : public widgets::OurForm {
    Q_OBJECT
public:
    explicit HeadFind(Session& s, QWidget* parent = nullptr);

    QLineEdit* txtKey;
    QTableView* grid;
    QPushButton *cmdOk, *cmdCancel;

    void typeKey(const QString& key);
    void ok();
    int64_t currentCode() const;  // 0 when no row is shown

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    db::Cursor m_heads;
    CursorModel m_model;
};

// Modal; the chosen code, or 0.
int64_t headfind(Session& s, QWidget* parent = nullptr);

}  // namespace vemora::ui
