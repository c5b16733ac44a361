// The account ledger `cash` apart from its widgets: its opening arguments, caption and
// period, the builder they choose, the ledger with its totals and sides, the row to return to
// after a rebuild, and what each output sends (layout, cursor and the values it prints).
#pragma once

#include "ledger/LedgerCursors.h"
#include "report/ReportJob.h"

#include <memory>
#include <optional>

namespace vemora::ledger {

// What an opener asks the screen to do with the ledger once it is built.
enum class CashOutput { Show = 0, Preview = 1, Print = 2 };

// The arguments of `cash`(paccode, PDCONDI, POPBAL, DORD, DREP, MCAP, MREPOFORMAT, BASHE,
// fromMembal, pIsMemo, output), all positional; a missing or empty one (no value, blank
// text, 0, .F., the empty date) takes its default. PDCONDI is a line filter in the text form
// of schema/Terms.h; `output` is the opener's explicit output target.
struct CashArgs {
    int64_t paccode = 0;
    LineFilter filter;
    Decimal opening = Decimal::fromUnits(0, 2);  // credit positive
    std::string order;                           // not empty: the ledger by account
    bool viewOnly = false;                       // DREP "BOOKBAL"
    std::string captionMode;                     // "ASON ...", "AS ON ..." or anything else
    int reportformat = 1;
    int bashe = 1;          // 1 English, any other value Kannada
    bool passBook = false;  // the pass-book controls are shown
    int isMemo = 0;
    CashOutput output = CashOutput::Show;
};

// Argument `i` of a screen's arguments; an empty value when the opener left it out.
Value argument(const std::vector<Value>& args, size_t i);
bool emptyArgument(const Value& v);

// The arguments with which a voucher screen's party-ledger button opens `cash` for a line's
// sub-account: the lines posted to the line's head and sub-account dated on or before the
// voucher date (and on or after `from` when given), from the opening balance `opening`
// (credit positive; 0 when the lines are not bounded below).
std::vector<Value> partyLedgerArgs(int64_t head, int64_t acno, const Date& voucherDate,
                                   const Date& from = {},
                                   const Decimal& opening = Decimal::fromUnits(0, 2));
// Throws std::invalid_argument when PDCONDI is not a line filter.
CashArgs cashArgs(const std::vector<Value>& args);

// One output: the layout, the cursor it prints and the values handed to it.
struct LedgerOutput {
    std::string layout;
    db::Cursor cursor;
    report::ReportVariables values;
};

// Sends an output to `towhere` (1 preview, 2 printer with its prompt, 3 text draft, 4 printer)
// through SENDPRN and sets `towhere` back to 0 afterwards, whatever happens.
void sendOutput(Session& s, int towhere, const LedgerOutput& out);

// Rows a ledger screen reads at once when it opens: more than a screenful, one page of details.
inline constexpr size_t kFirstRows = 200;

class CashLedger {
public:
    CashLedger(Session& s, CashArgs args);
    CashLedger(const CashLedger&) = delete;
    CashLedger& operator=(const CashLedger&) = delete;

    const CashArgs& args() const { return m_args; }
    int64_t pbookaccode = 0;
    std::string pbAccount;
    std::string caption;  // empty: the screen's own caption
    Date fdt, tdt;
    Decimal para2 = Decimal::fromUnits(0, 2);
    int reportformat = 1;
    int bashe = 1;
    int isMemo = 0;
    std::string formcap, qord;
    size_t lastrec = 1;  // 1-based

    Builder builder() const;
    // Builds the ledger from the stored filter and opening balance.
    void sql();
    // Builds only the ledger's first `rows` rows when it has more (a screenful to show at
    // once); finish() then builds the whole of it, which the outputs do first by themselves.
    void sqlFirst(size_t rows);
    bool complete() const { return m_ledger.complete; }
    void finish();
    const Ledger& ledger() const { return m_ledger; }
    LedgerPages& pages() { return *m_pages; }
    Names& names() { return m_names; }

    std::string periodLine() const;
    std::string openingSide() const;  // "Dr" below 0, else "Cr"
    std::string closingSide() const;  // "DR", "CR", or blank at 0
    static std::string balanceSide(int64_t balance);  // "D" below 0, else "C"
    // The row current after a build (0-based): `lastrec` when the ledger has that many rows.
    size_t currentRow() const;

    // The output group's output; `confirmation` is the confirmation-letter box.
    LedgerOutput output(bool confirmation);
    // The pass-book lines from row `current` (0-based) on, printed from line `startLine`;
    // nullopt (after the message) for a start line below 0.
    std::optional<LedgerOutput> passBookLines(size_t current, int64_t startLine);
    LedgerOutput passBookFront();

private:
    void use(Ledger built);  // a ledger built whole: the one before stays when it fails

    Session& m_s;
    CashArgs m_args;
    Names m_names;
    Ledger m_ledger;
    std::unique_ptr<LedgerPages> m_pages;
};

}  // namespace vemora::ledger
