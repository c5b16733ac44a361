// `navbuttons`, the output button group of a ledger: `value` chooses the output (4 preview,
// 1 print, 2 text draft to the printer, 3 printer without prompt); a click lets the screen
// prepare its cursor and `repname`, then sends that report where `value` says.
#pragma once

#include "session/Session.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace vemora::controls {

// The output target (`towhere`) of a button value; 0 for a value that has none.
int towhereOf(int value);

class NavButtons : public QWidget {
    Q_OBJECT
public:
    NavButtons(Session& s, QWidget* parent = nullptr);

    int value = 4;
    std::string repname;
    int dtfromtono = 0;
    db::Cursor cursor;  // the rows the report prints

    // The screen's step before sending: fill `cursor`, set `repname`; false stops the output.
    std::function<bool(NavButtons&)> prepare;
    // Sends the report; SENDPRN by default.
    std::function<void(Session&, const db::Cursor&, const std::string&)> send;

    // Presses the group from code with the current `value`.
    void click();

    QPushButton* Command1;  // print
    QPushButton* Command2;  // text draft
    QPushButton* Command3;  // printer without prompt
    QPushButton* Command4;  // preview

private:
    Session& m_s;
    QButtonGroup m_group;
};

}  // namespace vemora::controls
