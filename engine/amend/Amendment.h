// An interest-rate amendment as the amendment screen edits it, without widgets: the header
// `eintmast` and its account rows `vintran` in the screen's workspace, the four rate types,
// the heads that can be amended, who may amend, the start of a new amendment, a change of
// head, the checks before a save and what the save itself sets (row ids, who and when).
#pragma once

#include "forms/RecordToolbar.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora::amend {

// The texts of a rate type (0 normal, 1 penal, 2 rebate, 3 unused limit).
struct RateType {
    int type = 0;
    const char* caption;
    const char* rateHeader;
    const char* loanField;  // the rate of the `loan` row the fill reads
};
// The type of the screen's first argument: 0 to 3; anything else (empty) is 0.
int typeOf(const Value& v);
const RateType& rateType(int type);

inline constexpr const char* kNoAmendRight =
    "Only the manager or a user with the edit right may amend interest rates.";

// A head whose accounts an amendment may change: type 2 under supergroups 101, 50 and 515.
struct HeadChoice {
    int64_t accode = 0;
    std::string name;
    int64_t supergrp = 0;
};
std::vector<HeadChoice> amendableHeads(Session& s);

class AmendmentRecord {
public:
    // Opens `eintmast` and `vintran` in the workspace for amendments of `type`.
    AmendmentRecord(forms::Workspace& ws, int type);

    // The toolbar moves only among the amendments of the type, by `intid`.
    static forms::ToolbarConfig toolbarConfig(int type);

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    Session& session() { return m_ws.session(); }
    forms::EditBuffer& header() { return m_ws.buffer("eintmast"); }
    forms::EditBuffer& rows() { return m_ws.buffer("vintran"); }
    bool hasHeader() { return header().current() >= 0; }

    // The type of a stored amendment; nullopt when there is none with that id.
    std::optional<int> storedType(int64_t intid);
    // The last stored amendment of the type; 0 when there is none.
    int64_t lastOfType();

    // Amending needs the manager or the edit right, deleting the manager or the delete right;
    // each tells the clerk when not.
    bool mayAmend();
    bool mayDelete();
    // The toolbar's Add/Save protocol: before starting an amendment the right, before saving
    // the checks (the field to take the focus when refused goes to `focus`); after Add the
    // new amendment's values.
    void addorsave(forms::RecordToolbar& bar, const std::string& phase, std::string& focus);
    // A new amendment was started: its id, its reference (the id in digits), the entry date
    // (the working date), the type and one blank row.
    void addStarted();

    // Whether a row holds an account (its `account` is not blank).
    bool rowCounts(int row);
    // Chooses the head: when a listed account does not lie directly under it, asks to empty
    // the list; No keeps the head that was (false).
    bool changeHead(int64_t head);
    // Removes every row and leaves one blank row.
    void removeAll();
    // The account of a typed number under the header's head, put into the row with its name;
    // false (the row as it was) when the head has no such account.
    bool setRowAccount(int row, const std::string& typed);
    void setRowAccountCode(int row, int64_t accode);

    // The checks of Save in their order, with the rows' dates and the zero-rate question;
    // false with the field to take the focus when the save is refused.
    bool checkBeforeSave(std::string& focus);
    // Inside the save's transaction: ids for the new rows that grow in the order rows are
    // stored, and who saved the amendment and when.
    void insave(db::Connection& conn);

private:
    int64_t headOfRows(int row);

    forms::Workspace& m_ws;
    int m_type = 0;
};

// The rate history of an account for one type (`vacinttype`), by date then id.
struct HistoryRow {
    Date dt;
    Decimal intrate;
    int64_t intid = 0;
};
std::vector<HistoryRow> rateHistory(Session& s, int64_t accode, int type);

}  // namespace vemora::amend
