// `selectco`: the company list with a panel on the highlighted row. OK (or Enter, or Esc)
// makes the highlighted company current through COINISET; Cancel closes without a choice.
#pragma once

#include "session/Session.h"
#include "ui/CursorModel.h"

#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QTableView>

namespace vemora::ui {

class SelectCompanyDialog : public QDialog {
    Q_OBJECT
public:
    explicit SelectCompanyDialog(Session& s, QWidget* parent = nullptr);

    // The chosen company's code, or 0 when closed without a choice.
    int64_t chosenCode() const { return m_chosen; }
    QTableView* list() const { return m_list; }
    QLineEdit* box(const QString& field) const { return m_boxes.value(field); }
    int currentRow() const;

public slots:
    void choose();  // "OK"

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void reload(int keepRow);
    void showRow(int row);
    void storeBox(const QString& field);

    Session& m_s;
    CursorModel m_model;
    QTableView* m_list;
    QMap<QString, QLineEdit*> m_boxes;
    int64_t m_chosen = 0;
};

}  // namespace vemora::ui
