/*
 * Turns a press on one of four output buttons into a report run. The button's id becomes value,
 * and click() maps it to a target, lets the screen prepare its rows, stores the target in the
 * session and then sends.
 */
#include "controls/NavButtons.h"

#include "report/SendPrn.h"
#include "widgets/Bound.h"

#include <QHBoxLayout>

namespace vemora::controls {

int towhereOf(int value)
{
    // The two numberings differ: button 4 gives target 1, while button 1 gives target 2.
    switch (value) {
    case 4: return 1;  // preview
    case 1: return 2;  // printer with prompt
    case 2: return 3;  // text draft to the printer
    case 3: return 4;  // printer without prompt
    default: return 0;
    }
}

NavButtons::NavButtons(Session& s, QWidget* parent) : QWidget(parent), m_s(s)
{
    send = [](Session& ses, const db::Cursor& c, const std::string& rep) {
        report::SENDPRN(ses, c, rep);
    };
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const char* name, const char* text, int v) {
        auto* b = new QPushButton(widgets::caption(text), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        row->addWidget(b);
        // The group id is the button's value, so idClicked can store it directly.
        m_group.addButton(b, v);
        return b;
    };
    Command1 = button("Command1", "P\\<rint", 1);
    Command2 = button("Command2", "\\<Text", 2);
    Command3 = button("Command3", "Print \\<direct", 3);
    Command4 = button("Command4", "Pre\\<view", 4);
    connect(&m_group, &QButtonGroup::idClicked, this, [this](int id) {
        value = id;
        click();
    });
}

void NavButtons::click()
{
    int towhere = towhereOf(value);
    if (towhere == 0)
        return;
    if (prepare && !prepare(*this))
        return;
    // The target is set only after prepare agrees, so a stopped output leaves the global as it
    // was, and before send, so it is in place when the report starts.
    m_s.setGlobal("towhere", towhere);
    if (send)
        send(m_s, cursor, repname);
}

}  // namespace vemora::controls
