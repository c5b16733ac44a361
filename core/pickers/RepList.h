// `replist`, "Account Selection List": the account heads in a list; the chosen head is the
// result, or for "SHEDULE" a condition over the head and its accounts, or for any other mode
// the head's ledger `cash` opens for the period asked first. With no argument at all it is a
// plain head picker without a period.
#pragma once

#include "controls/AcList.h"
#include "ui/ScreenRegistry.h"
#include "widgets/OurForm.h"

#include <QPushButton>

#include <functional>

namespace vemora::pickers {

// The opening balance of a head at the start of a date, for the ledger it opens.
using OpeningBalance = std::function<Decimal(Session&, int64_t head, const Date&)>;

class RepList : public widgets::OurForm {
    Q_OBJECT
    // First of the members: events arrive while the widgets below are made.
    bool m_ready = false;

public:
    RepList(Session& s, const ui::ScreenRegistry& screens, const Value& mode = {},
            const Value& periodKind = {}, const Value& memberFlag = {},
            QWidget* parent = nullptr);

    // Asks the period (unless opened without arguments) and fills the list.
    void start();

    int retvalue = 1;
    bool nopara = false;
    Value periodKind;
    // The date question; the dialog of the report screens unless replaced.
    std::function<int(int mode)> askPeriod;
    OpeningBalance openingBalance;
    // The ledger's further arguments after its account, filter and opening balance (by
    // account, view only, caption mode, report format, language, pass book, memo lines), as
    // the menu entry that opened the list gives them.
    std::vector<Value> ledgerOptions;

    controls::AcList* aclist;
    QPushButton *cmdOk, *cmdCancel;

    // Takes the list's current head (Enter, a double-click, or Ok with arguments).
    void choose();

public slots:
    void ok();
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void openLedger(int64_t head, const std::string& condition);

    const ui::ScreenRegistry& m_screens;
};

}  // namespace vemora::pickers
