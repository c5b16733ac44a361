// The rate history window `othqry`: the amendments of one type for one account, by date;
// Enter on a row opens the amendment screen on that amendment, "EntryForm" opens it for the
// type, and either closes the window.
#pragma once

#include "widgets/OurForm.h"

#include <QPushButton>
#include <QTableWidget>

#include <functional>

namespace vemora::amendscreen {

class Othqry : public widgets::OurForm {
    Q_OBJECT
public:
    // Opens the amendment screen: type and amendment (0: none).
    using OpenAmendment = std::function<void(int type, int64_t intid)>;

    Othqry(Session& s, int64_t accode, const Value& type, const std::string& caption,
           OpenAmendment open, QWidget* parent = nullptr);

    int type() const { return m_type; }
    QTableWidget* list;
    QPushButton *cmdEntryForm, *cmdClose;

public slots:
    void openRow(int row);
    void entryForm();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int m_type = 0;
    std::vector<int64_t> m_intids;
    OpenAmendment m_open;
};

}  // namespace vemora::amendscreen
