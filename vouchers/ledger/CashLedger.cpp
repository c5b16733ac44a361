/*
 * Turns an opener's positional arguments into a filter and options, builds the ledger from them
 * and packs it as layout, cursor and values for output. partyLedgerArgs and cashArgs are the two
 * ends of the same list, so their positions must agree. Every build goes through use, which
 * replaces the rows and their page reader together. Sums are signed throughout, with debit
 * negative, and the side is worked out as separate text. output and passBookLines complete a
 * partly read ledger before using it.
 */
#include "ledger/CashLedger.h"

#include "balances/Balances.h"
#include "db/Cursor.h"
#include "ledger/PassBook.h"
#include "report/SendPrn.h"
#include "types/Text.h"

namespace vemora::ledger {

namespace {

std::string text(const Value& v)
{
    return emptyArgument(v) ? std::string() : v.toText();
}

bool beginsWith(const std::string& text, const char* start)
{
    return db::upper(text).starts_with(start);
}

}  // namespace

// A position past the end reads as a null value, so openers may leave off trailing arguments.
Value argument(const std::vector<Value>& args, size_t i)
{
    return i < args.size() ? args[i] : Value();
}

// False, zero, blank text and an empty date count as not given, just like null. An opener passing
// 0 as report format therefore gets the default.
bool emptyArgument(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: return true;
    case Value::Kind::Bool: return !v.toBool();
    case Value::Kind::Int:
    case Value::Kind::Decimal: return v.toDecimal().isZero();
    case Value::Kind::Text: return trim(v.toText()).empty();
    case Value::Kind::Date: return v.toDate().isEmpty();
    case Value::Kind::Bytes: return v.toBytes().data.empty();
    }
    return true;
}

std::vector<Value> partyLedgerArgs(int64_t head, int64_t acno, const Date& voucherDate,
                                   const Date& from, const Decimal& opening)
{
    // The account's lines up to and including the voucher's date; the lower bound is added only
    // when a start date is given. The terms travel as text in position 1, where cashArgs decodes
    // them.
    LineFilter f{{"accode", schema::Op::Eq, head},
                 {"acno", schema::Op::Eq, acno},
                 {"dt", schema::Op::Le, voucherDate}};
    if (!from.isEmpty())
        f.push_back({"dt", schema::Op::Ge, from});
    return {Value(acno), Value(schema::encodeTerms(f)), Value(opening)};
}

CashArgs cashArgs(const std::vector<Value>& args)
{
    CashArgs a;
    a.paccode = argument(args, 0).toInt();
    a.filter = schema::decodeTerms(text(argument(args, 1)));
    if (!emptyArgument(argument(args, 2)))
        a.opening = a.opening + argument(args, 2).toDecimal();
    a.order = text(argument(args, 3));
    a.viewOnly = db::upper(trim(text(argument(args, 4)))) == "BOOKBAL";
    a.captionMode = text(argument(args, 5));
    if (!emptyArgument(argument(args, 6)))
        a.reportformat = int(argument(args, 6).toInt());
    if (!emptyArgument(argument(args, 7)))
        a.bashe = int(argument(args, 7).toInt());
    a.passBook = !emptyArgument(argument(args, 8));
    a.isMemo = int(argument(args, 9).toInt());
    int64_t out = argument(args, 10).toInt();
    // 1 previews and 2 prints; other numbers open the screen.
    a.output = out == 1 ? CashOutput::Preview : out == 2 ? CashOutput::Print : CashOutput::Show;
    return a;
}

void sendOutput(Session& s, int towhere, const LedgerOutput& out)
{
    // The destructor puts the destination back to 0 even when SENDPRN throws, so that a later
    // output does not inherit it.
    struct Reset {
        Session& s;
        ~Reset() { s.setGlobal("towhere", 0); }
    } reset{s};
    s.setGlobal("towhere", towhere);
    report::SENDPRN(s, out.cursor, out.layout, std::nullopt, out.values);
}

CashLedger::CashLedger(Session& s, CashArgs args)
    : m_s(s), m_args(std::move(args)), m_names(s)
{
    isMemo = m_args.isMemo;
    reportformat = m_args.reportformat;
    bashe = m_args.bashe;
    formcap = m_args.captionMode;
    qord = m_args.order;
    pbookaccode = m_args.paccode;
    const AccountInfo& ac = m_names.account(m_args.paccode);
    if (ac.found) {
        pbAccount = ac.shown();
        caption = ac.type == 3 ? "A/C NO :" + pbAccount + "  Name:" + trim(ac.name)
                               : pbAccount;
    }
    if (beginsWith(formcap, "ASON"))
        fdt = s.date("dbookbfrm");
    else
        fdt = s.mfdt();
    tdt = s.mtdt();
    para2 = m_args.opening;
    m_pages = std::make_unique<LedgerPages>(m_s, m_ledger);
}

// A given order outranks the report format, and the memo flag counts only with format 2.
Builder CashLedger::builder() const
{
    if (!qord.empty())
        return Builder::Ledgac;
    if (reportformat == 2)
        return isMemo == 1 ? Builder::Ledgsql1memo : Builder::Ledgsql1;
    return Builder::Ledgsql;
}

void CashLedger::sql()
{
    use(buildLedger(m_s, builder(), m_args.filter, para2));
}

void CashLedger::sqlFirst(size_t rows)
{
    use(firstRows(m_s, builder(), m_args.filter, para2, rows));
}

void CashLedger::use(Ledger built)
{
    // The page reader was made over the old rows, so it goes before they are replaced and a new
    // one is made afterwards; otherwise details of old rows could be served for new ones.
    m_pages.reset();
    m_ledger = std::move(built);
    m_pages = std::make_unique<LedgerPages>(m_s, m_ledger);
}

// Builds the whole ledger again instead of reading on from the first rows, so those rows may come
// out different. A complete ledger is left alone, which makes repeated calls cheap.
void CashLedger::finish()
{
    if (!m_ledger.complete)
        sql();
}

std::string CashLedger::periodLine() const
{
    if (beginsWith(formcap, "AS ON"))
        return "Date As on " + tdt.toDmy();
    return fdt.toDmy() + " TO " + tdt.toDmy();
}

std::string CashLedger::openingSide() const
{
    // A zero opening reads as "Cr", whereas closingSide leaves a zero closing without a side.
    return para2.sign() < 0 ? "Dr" : "Cr";
}

std::string CashLedger::closingSide() const
{
    int sign = m_ledger.closing.sign();
    return sign < 0 ? "DR" : sign > 0 ? "CR" : "";
}

std::string CashLedger::balanceSide(int64_t balance)
{
    return balance < 0 ? "D" : "C";
}

// lastrec counts from 1. With 10 rows, 5 gives index 4, while 0 or 12 falls back to the first row;
// an empty ledger also gives 0, so callers check for rows first.
size_t CashLedger::currentRow() const
{
    return lastrec >= 1 && lastrec <= m_ledger.rows.size() ? lastrec - 1 : 0;
}

LedgerOutput CashLedger::output(bool confirmation)
{
    // The totals and the closing balance below are right only for a complete ledger.
    finish();
    LedgerOutput out;
    out.values["opbal"] = para2.abs();
    out.values["opdrcrcap"] = openingSide();
    out.values["totdebit"] = m_ledger.totalDebit;
    out.values["totcredit"] = m_ledger.totalCredit;
    out.values["clbal"] = m_ledger.closing.abs();
    out.values["mbashe"] = int64_t(bashe);
    // what the layouts print beside them: the closing side, the caption and the period line
    out.values["cldrcrcap"] = closingSide();
    out.values["ledgercaption"] = caption;
    out.values["periodline"] = periodLine();
    // The session's period is overwritten with the ledger's own before the cursors are made.
    m_s.setGlobal("mfdt", fdt);
    m_s.setGlobal("mtdt", tdt);
    m_s.setGlobal("mbashe", int64_t(bashe));
    // With no rows there is still an opening balance to print, which has its own layout.
    if (m_ledger.rows.empty()) {
        out.layout = "LEDGOP";
        out.cursor = ledgopCursor(fdt, para2);
    } else if (!qord.empty() || confirmation || reportformat != 2) {
        // An order wins over the confirmation, and the confirmation over the plain ledger. The
        // format 2 layouts in the last branch are reached only without either.
        out.layout = !qord.empty() ? "LEDGAC" : confirmation ? "othercnfmledger" : "LEDGER";
        out.cursor = ledgsqlCursor(m_s, m_names, m_ledger);
    } else {
        out.layout = bashe == 1 ? "HLEDG" : "HLEDGK";
        out.cursor = stpointCursor(m_s, m_names, m_ledger);
    }
    return out;
}

std::optional<LedgerOutput> CashLedger::passBookLines(size_t current, int64_t startLine)
{
    // Refused before anything is read; the empty result tells the caller to send nothing.
    if (startLine < 0) {
        m_s.msgbox(kStartLineBlank);
        return std::nullopt;
    }
    finish();
    LedgerOutput out;
    out.layout = "dpbooke1";
    // The opening is the balance of the current row's account at that row's date, or zero when the
    // ledger has no such row.
    if (current < m_ledger.rows.size()) {
        const LedgerRow& r = m_ledger.rows[current];
        out.values["opening"] = balances::opsubbal(m_s, r.acno, r.dt);
    } else {
        out.values["opening"] = Decimal::fromUnits(0, 2);
    }
    out.values["pbookaccount"] = pbAccount;
    out.values["pstartno"] = startLine;
    out.cursor = tempPbook(stpbookCursor(m_s, m_names, m_ledger, current), startLine);
    return out;
}

LedgerOutput CashLedger::passBookFront()
{
    FrontPage page = frontPage(m_s, pbookaccode);
    // The members are filled by position: layout, cursor, values. The page needs only the account,
    // so the ledger is not completed here.
    LedgerOutput out{"pbookadde", std::move(page.pbookadd), std::move(page.values)};
    return out;
}

}  // namespace vemora::ledger
