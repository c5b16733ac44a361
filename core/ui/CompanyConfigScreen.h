// The company configuration screen: the numbered settings of `depoctrl`, listed by their
// reference number; the manager changes a value and saves it over the row as it was read.
#pragma once

#include "session/Session.h"
#include "ui/CursorModel.h"
#include "widgets/OurForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vemora::ui {

class CompanyConfigScreen : public widgets::OurForm {
    Q_OBJECT
public:
    explicit CompanyConfigScreen(Session& s, QWidget* parent = nullptr);

    QTableView* list() const { return m_list; }
    QLineEdit* valueBox() const { return m_value; }
    QPushButton* saveButton() const { return m_save; }
    void selectSetting(int64_t id);

public slots:
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void reload(int keepRow);
    void showRow(int row);
    int currentRow() const;

    Session& m_s;
    CursorModel m_model;
    QTableView* m_list;
    QLineEdit* m_value;
    QPushButton* m_save;
};

}  // namespace vemora::ui
