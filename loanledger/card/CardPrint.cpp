/*
 * Turns a loaded LoanCard into what a report needs: a map of named values, a cursor of rows and
 * the name of a layout. buildPrint drives the work; the put helpers fill the shared map, while
 * placeRows sets schedule, ledger, disbursements and lines on other heads side by side in one
 * cursor. Multi-line blocks are built as text with carriage returns and padded columns, so widths
 * and line counts matter. The card's rows are used as loaded, but sureties' names, land, gold,
 * nominees, disbursements and dues are read from the session while printing.
 */
#include "card/CardPrint.h"

#include "library/ShownNumber.h"
#include "library/Lookups.h"
#include "older/LoanDues.h"
#include "schema/OpenView.h"
#include "schema/Record.h"
#include "status/Status.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace vemora::loanledger {

const char* const kNoAccountToPrint = "Please enter the account No. and try again";

namespace {

// Separates the lines inside one report value, where a block such as the sureties is a single
// string.
constexpr const char* kCr = "\r";

std::string trimmed(const Value& v)
{
    return trim(v.toText());
}


// A whole-rupee figure right-aligned in `width` characters.
std::string rupees(const Decimal& v, int width)
{
    // The width is a minimum: 1235 in 10 gets six leading spaces, but a figure longer than the
    // width is printed whole and pushes the rest of its line to the right.
    return fmt::format("{:>{}}", v.roundRupee().toString(0), width);
}

std::string padded(const std::string& s, size_t width)
{
    // Unlike rupees, this also cuts, so the result is exactly `width` bytes long: "AB12" in 15
    // gets eleven spaces, and a text of 20 loses its last five.
    return s.size() >= width ? s.substr(0, width) : s + std::string(width - s.size(), ' ');
}

const char* relationAbbreviation(int64_t prelation)
{
    // A code not listed gives an empty text rather than null, so callers can join the result
    // without a test.
    switch (prelation) {
    case 551: return "S/O";
    case 552: return "W/O";
    case 553: return "D/O";
    case 554: return "C/O";
    case 555: return "N/O";
    case 558: return "B/O";
    default: return "";
    }
}

// Builds three blocks in one pass over the sureties: names in glyph codes, account numbers, and a
// full English line. The first two must keep one line for each surety, since they are separate
// values that match only by line position.
void putSureties(Session& s, const LoanCard& card, report::ReportVariables& v)
{
    db::Connection& y = s.year();
    std::string kan, acnos, eng;
    const db::Cursor& m = card.msurity;
    for (int r = 0; r < m.rowCount(); ++r) {
        const int64_t mno = m.at(r, "mno").toInt();
        const std::string number = trim(shownNumber(m.at(r, "account").toText()));
        acnos += number + kCr;
        auto k = typedQuery(s, "kacmast", "SELECT kname FROM kacmast WHERE accode = ?", {mno});
        // The carriage return is added even when no Kannada name is found; leaving it out would
        // move later names up against the wrong numbers.
        kan += (k.empty() ? std::string() : trimmed(k.at(0, "kname"))) + kCr;
        // The member head comes from the surety's own row and gives only its first letter, while
        // the relation code below is read from the acmast row of the surety's mno.
        auto h = y.query("SELECT account FROM acmast WHERE accode = ?", {m.at(r, "memhead")});
        const std::string headName = h.empty() ? std::string() : trimmed(h.at(0, "account"));
        auto own = y.query("SELECT prelation FROM acmast WHERE accode = ?", {mno});
        const int64_t prelation = own.empty() ? 0 : own.at(0, "prelation").toInt();
        // Head "Members", number 12, name "Ravi", code 551 and parent "Gopal" give "M 12 Ravi, S/O
        // Gopal", followed by the address. The length test gives an empty text when the head has
        // no name.
        eng += headName.substr(0, headName.empty() ? 0 : 1) + " " + number + " "
            + trimmed(m.at(r, "name")) + ", " + relationAbbreviation(prelation) + " "
            + trimmed(m.at(r, "pname"));
        // Each address field brings its comma even when it is blank.
        for (const char* f : {"add", "add1", "add2", "add3", "add4"})
            eng += "," + trimmed(m.at(r, f));
        // The 15 spaces after the carriage return indent the line of the next surety; the first
        // one starts without them.
        eng += std::string(kCr) + std::string(15, ' ');
    }
    // Glyph codes travel as Bytes and ordinary text as a string, so the two kinds must not be
    // swapped when a value is added here.
    v["msurity"] = Value(Bytes{kan});
    v["msuriacno"] = Value(acnos);
    v["msuritye"] = Value(eng);

    // the Kannada block keeps the numbers in a text of their own: in glyph codes their
    // letters would be drawn as Kannada letters
    std::string dk, dno, de;
    auto liens = schema::openView(y, "vcloan", {{"paramcode", card.account}});
    for (int r = 0; r < liens.rowCount(); ++r) {
        const std::string cacno = trim(shownNumber(liens.at(r, "cacno").toText()));
        auto h = typedQuery(s, "acmast", "SELECT accountk FROM acmast WHERE accode = ?",
                            {liens.at(r, "achead")});
        // As with the sureties, a missing head name still takes its line, which keeps this block
        // level with the numbers in dno.
        dk += (h.empty() ? std::string() : trimmed(h.at(0, "accountk"))) + kCr;
        dno += cacno + kCr;
        de += cacno + " " + trimmed(liens.at(r, "cachead")) + kCr;
    }
    v["mdlean"] = Value(Bytes{dk});
    v["mdleanno"] = Value(dno);
    v["mdleane"] = Value(de);
}

// Non-empty trimmed values of a column joined by carriage returns.
std::string joined(const db::Cursor& c, const char* col)
{
    std::string out;
    for (int r = 0; r < c.rowCount(); ++r) {
        std::string t = trimmed(c.at(r, col));
        // A blank value loses its line too, so the result can have fewer lines than the cursor has
        // rows. The separator goes before each later value, leaving no carriage return at the end.
        if (t.empty())
            continue;
        out += (out.empty() ? "" : kCr) + t;
    }
    return out;
}

void putLand(Session& s, const LoanCard& card, report::ReportVariables& v)
{
    auto land = typedQuery(s, "lndmast",
                           "SELECT sarveno, hissa, wet, graden, dry, acre FROM lndmast "
                           "WHERE accode = ?",
                           {card.account});
    // Holds the number of land rows, so an account without land gives 0 here and empty texts in
    // the values below.
    v["misland"] = Value(land.rowCount());
    v["msarveno"] = Value(joined(land, "sarveno"));
    v["mhissa"] = Value(joined(land, "hissa"));
    v["mwet"] = Value(joined(land, "wet"));
    v["mgraden"] = Value(joined(land, "graden"));
    v["mpunja"] = Value(joined(land, "dry"));
    v["macre"] = Value(joined(land, "acre"));
}

void putGold(Session& s, const LoanCard& card, const std::string& goldbashe,
             report::ReportVariables& v)
{
    // The totals and texts start empty and are stored after the test, so a loan of another group
    // still gets these names, with zeros and blanks, in the map.
    Decimal tot, lst, grm, rs;
    std::string gold, goldK;
    if (card.mastergrp == 320) {
        auto g = typedQuery(s, "gldloan",
                            "SELECT gl_detai, goldk, tot_val, lst_val, grm_val, rupees "
                            "FROM gldloan WHERE accode = ? ORDER BY id",
                            {card.account});
        // One description is filled and the other stays empty: "K" takes the glyph column goldk,
        // and any other setting takes gl_detai.
        if (goldbashe == "K")
            goldK = joined(g, "goldk");
        else
            gold = joined(g, "gl_detai");
        for (int r = 0; r < g.rowCount(); ++r) {
            tot += g.at(r, "tot_val").toDecimal();
            lst += g.at(r, "lst_val").toDecimal();
            grm += g.at(r, "grm_val").toDecimal();
            rs += g.at(r, "rupees").toDecimal();
        }
    }
    v["hgold"] = Value(gold);
    v["hgoldk"] = Value(goldK);
    v["htotval"] = Value(tot);
    v["hlstval"] = Value(lst);
    v["hgrmval"] = Value(grm);
    v["hrupees"] = Value(rs);
}

void putNominees(Session& s, const LoanCard& card, report::ReportVariables& v)
{
    auto n = typedQuery(s, "nominee",
                        "SELECT name, relationid FROM nominee WHERE accode = ? ORDER BY name",
                        {card.account});
    std::string names, relations;
    for (int r = 0; r < n.rowCount(); ++r) {
        // The separator depends on the row number, not on the text before it, so names and
        // relations keep the same count of places. Three nominees of whom the second has no
        // relation give a relations text like "A,,B".
        const char* sep = r == 0 ? "" : ",";
        names += sep + n.at(r, "name").toText();
        const int64_t rel = n.at(r, "relationid").toInt();
        relations += sep + (rel ? GETALL(s, Value(rel)).toText() : std::string());
    }
    v["hnominame"] = Value(names);
    v["hnomirele"] = Value(relations);
}

// Copies the particulars under the report's names and reads the head and account titles again, as
// LoanCard holds only their codes. A missing head or account row gives an empty title or number.
void putParticulars(Session& s, const LoanCard& card, report::ReportVariables& v)
{
    auto h = typedQuery(s, "acmast", "SELECT account, accountk FROM acmast WHERE accode = ?",
                        {card.head});
    auto a = s.year().query("SELECT account FROM acmast WHERE accode = ?", {card.account});
    const std::string headName = h.empty() ? std::string() : trimmed(h.at(0, "account"));
    const std::string number =
        a.empty() ? std::string() : trim(shownNumber(a.at(0, "account").toText()));
    const Particulars& p = card.p;
    v["drtitle"] = Value("A/c:" + headName + " : " + number + "   Name:" + trim(p.name));
    v["subdrtitle"] = h.empty() ? Value(std::string()) : h.at(0, "accountk");
    v["subdrtitlee"] = Value(headName);
    v["hmacno"] = Value(number);
    v["mname"] = Value(p.name);
    // A missing name is replaced by empty Bytes, so the value keeps the glyph kind in either case.
    v["mkname"] = p.kanname.isNull() ? Value(Bytes{}) : p.kanname;
    v["mpname"] = Value(p.otheradd);
    v["mprele"] = Value(p.prele);
    v["hmno"] = Value(p.memberNo);
    v["mpurpose"] = Value(p.purpose);
    v["mint"] = Value(p.intrate);
    v["mintrate"] = Value(p.intrate);
    v["mpint"] = Value(p.pintrate);
    v["mdt"] = Value(p.issuedt);
    v["mbmrno"] = Value(p.bmrno);
    v["mbmrdt"] = Value(p.sancdt);
    v["marbdt"] = Value(p.arbdt);
    v["mlnbal"] = Value(card.lent);
    v["lstbal"] = Value(card.lent);
    v["mbal"] = Value(card.balance);
    Date cldt;
    Decimal mprince;
    if (card.hprince.rowCount() > 0) {
        // Takes the first repayment row in the order the view gave it. Without repayments the date
        // falls back to the start of the books and the principal stays zero.
        cldt = card.hprince.at(0, "dt").toDate();
        mprince = card.hprince.at(0, "principle").toDecimal();
    }
    v["cldt"] = Value(cldt.isEmpty() ? s.date("dbookbfrm") : cldt);
    v["mprince"] = Value(mprince);
}

}  // namespace

std::string shortDate(const Date& d)
{
    // Eight spaces are as wide as a printed date, so the columns after an empty date stay in
    // place. 5 March 2021 prints as 05/03/21.
    if (d.isEmpty())
        return std::string(8, ' ');
    return fmt::format("{:02}/{:02}/{:02}", d.day(), d.month(), d.year() % 100);
}

db::Cursor salakhatheCursor()
{
    // The order of these names is binding for blankLine in placeRows, which fills a row by
    // position; the other writes there go by name.
    return db::Cursor({"dt", "accountk", "ACCOUNT", "ODR", "OCR", "rdt", "dr", "rint",
                       "rsancdt", "rbmrdt", "rbmrno", "rrecno", "pdt", "principle", "INT",
                       "pint", "BAL", "intdt", "intuptodt", "precno", "issuedt", "issueamt"});
}

// Works out the interest for each instalment on what is outstanding before it, for the days since
// the previous due date. Two instalments of 1000 at rate 10, each after 30 days, give 2000 * 10 *
// 30 / 36500 = 16 and 1000 * 10 * 30 / 36500 = 8. The rows must be in date order, as mergeSchedule
// leaves them.
std::vector<Decimal> scheduledInterest(const db::Cursor& repayac, const Date& issue,
                                       const Date& books, const Decimal& rate)
{
    Date from = issue;
    // A loan issued before the books start, or without an issue date, counts from the day before
    // they start, so that first day is itself included. Without a books date the issue date is
    // used as it is.
    if (!books.isEmpty() && (issue.isEmpty() || issue < books))
        from = books.addDays(-1);
    Decimal outstanding;
    // The starting amount is the sum of the schedule itself, not the card's balance, so it comes
    // down to zero after the last instalment.
    for (int r = 0; r < repayac.rowCount(); ++r)
        outstanding += repayac.at(r, "dr").toDecimal();
    std::vector<Decimal> out;
    for (int r = 0; r < repayac.rowCount(); ++r) {
        const Date due = repayac.at(r, "dt").toDate();
        // A missing start or due date counts as no days and gives zero interest, which keeps one
        // entry in the result for each schedule row.
        const long days = from.isEmpty() || due.isEmpty() ? 0 : from.daysTo(due);
        out.push_back((outstanding * rate * Decimal(int64_t(days)))
                          .divided(Decimal(36500), 0, Rounding::HalfAwayFromZero));
        outstanding -= repayac.at(r, "dr").toDecimal();
        // An instalment without a date still lowers the outstanding amount but leaves the start of
        // the next period where it was.
        if (!due.isEmpty())
            from = due;
    }
    return out;
}

// Lays four independent lists side by side, each in columns of its own, so a line holds the nth
// row of each and not rows that belong together. `rint` must follow the same row order as
// `repayac`.
db::Cursor placeRows(const db::Cursor& repayac, const std::vector<Decimal>& rint,
                     const db::Cursor& totledg, const db::Cursor& disb,
                     const db::Cursor& vouchloan)
{
    db::Cursor out = salakhatheCursor();
    // Each cell starts with an empty value of its own kind, so cells that no list fills keep the
    // kind of their column.
    const Value noDate{Date()}, zero{Decimal()}, blank{std::string()}, noGlyphs{Bytes{}};
    auto blankLine = [&] {
        return std::vector<Value>{noDate, noGlyphs, blank, zero, zero, noDate, zero, zero,
                                  noDate, noDate, blank, Value(0), noDate, zero, zero,
                                  zero, zero, noDate, noDate, Value(0), noDate, zero};
    };
    auto putSchedule = [&](int line, int k) {
        out.set(line, "rdt", Value(repayac.at(k, "dt").toDate()));
        out.set(line, "dr", Value(repayac.at(k, "dr").toDecimal()));
        // A schedule longer than `rint` gets zero interest on the extra rows instead of reading
        // past its end.
        out.set(line, "rint", Value(k < int(rint.size()) ? rint[size_t(k)] : Decimal()));
        out.set(line, "rsancdt", Value(repayac.at(k, "sancdt").toDate()));
        out.set(line, "rbmrdt", Value(repayac.at(k, "bmrdt").toDate()));
        out.set(line, "rbmrno", Value(trimmed(repayac.at(k, "bmrno"))));
        // Row numbers start at 1, so the 0 from blankLine marks a line without a schedule row;
        // precno does the same for the ledger.
        out.set(line, "rrecno", Value(k + 1));
    };
    auto putLedger = [&](int line, int k) {
        out.set(line, "pdt", Value(totledg.at(k, "dt").toDate()));
        out.set(line, "principle", Value(totledg.at(k, "prince").toDecimal()));
        out.set(line, "INT", Value(totledg.at(k, "intr").toDecimal()));
        out.set(line, "pint", Value(totledg.at(k, "pint").toDecimal()));
        out.set(line, "BAL", Value(totledg.at(k, "bal").toDecimal()));
        out.set(line, "intuptodt", Value(totledg.at(k, "intdt").toDate()));
        out.set(line, "precno", Value(k + 1));
    };
    auto putDisbursement = [&](int line, int k) {
        out.set(line, "issuedt", Value(disb.at(k, "dt").toDate()));
        out.set(line, "issueamt", Value(disb.at(k, "dr").toDecimal()));
    };
    auto newLine = [&] {
        out.append(blankLine());
        return out.rowCount() - 1;
    };
    const int schedules = repayac.rowCount();
    for (int k = 0; k < schedules; ++k) {
        int line = newLine();
        putSchedule(line, k);
        if (k < totledg.rowCount())
            putLedger(line, k);
        if (k < disb.rowCount())
            putDisbursement(line, k);
    }
    // Rows beyond the schedule get new lines, and the two lists do not share them: 3 instalments,
    // 5 ledger rows and 4 disbursements make 3 + 2 + 1 = 6 lines.
    for (int k = schedules; k < totledg.rowCount(); ++k)
        putLedger(newLine(), k);
    for (int k = schedules; k < disb.rowCount(); ++k)
        putDisbursement(newLine(), k);
    // Runs once the ledger rows are placed, since it reads INT and pdt from the lines; where no
    // interest was paid the date stays empty.
    for (int line = 0; line < out.rowCount(); ++line)
        if (out.at(line, "INT").toDecimal().sign() > 0)
            out.set(line, "intdt", out.at(line, "pdt"));
    for (int k = 0; k < vouchloan.rowCount(); ++k) {
        // Lines on other heads start again from the top and reuse what is there. This overwrites
        // nothing, as the five columns set here are not written by the other lists; a new line is
        // added only when the lines run out.
        int line = k < out.rowCount() ? k : newLine();
        out.set(line, "dt", Value(vouchloan.at(k, "dt").toDate()));
        out.set(line, "accountk", Value(Bytes{rtrim(vouchloan.at(k, "accountk").toText())}));
        out.set(line, "ACCOUNT", Value(trimmed(vouchloan.at(k, "account"))));
        out.set(line, "ODR", Value(vouchloan.at(k, "dr").toDecimal()));
        out.set(line, "OCR", Value(vouchloan.at(k, "cr").toDecimal()));
    }
    return out;
}

// Takes the interest and other dues from one of two engines, chosen by dintcalsys, and brings both
// to the same three figures. An empty date asks neither and returns the defaults.
Dues duesOn(Session& s, const LoanCard& card, const Date& asOn)
{
    Dues d;
    if (asOn.isEmpty())
        return d;
    if (s.integer("dintcalsys") == 1) {
        status::StatusParams p;
        p.paccode = card.account;
        p.pdt = asOn;
        p.pfind = "*";
        auto r = status::status(s, p);
        // The first LF row of the account is the one used; if there is none, the dues stay at
        // their defaults and the older engine is not tried.
        for (int k = 0; k < r.LF.rowCount(); ++k)
            if (r.LF.at(k, "accode").toInt() == card.account) {
                d.interest = r.LF.at(k, "irunbal").toDecimal().roundRupee();
                d.other = r.LF.at(k, "tototrdue").toDecimal();
                d.lastdt = r.LF.at(k, "lastrepaydt").toDate();
                break;
            }
        return d;
    }
    older::LoanDuesArgs a;
    a.codes = "573A";
    a.accode = card.account;
    a.asOn = asOn;
    auto v = older::lautofill(s, a);
    for (const auto& row : v.rows) {
        // Subcodes 5 and 7 count as interest only with a positive dr, and subcode 3 as other dues
        // only with a dr of zero; rows that fit neither test are passed over.
        if ((row.subcode == "5" || row.subcode == "7") && row.dr.sign() > 0)
            d.interest += row.amt;
        if (row.subcode == "3" && row.dr.isZero())
            d.other += row.amt;
    }
    // The merged schedule is in date order, so its last row carries the latest due date; the other
    // branch takes its date from the engine.
    if (card.repayac.rowCount() > 0)
        d.lastdt = card.repayac.at(card.repayac.rowCount() - 1, "dt").toDate();
    return d;
}

// The tests run from the strongest choice down: format1 wins over english, and the loan's group
// matters only when neither is set. With format1 a loan of group 320 still gets memlblwithint1.
std::string layoutFor(bool format1, bool english, int64_t mastergrp)
{
    if (format1)
        return "memlblwithint1";
    if (english)
        return "memlblwithint";
    if (mastergrp == 320)
        return "jlmemlblk";
    if (cashCredit(mastergrp))
        return "memlblCCLknew";
    return "memlblk";
}

// Fills the values and rows first and picks the layout last, because the layout decides whether
// blank rows are added at the end. `card` must come complete from loadCard, as its schedule,
// ledger and sureties are not loaded again here.
CardPrint buildPrint(Session& s, const LoanCard& card, const PrintChoice& choice)
{
    CardPrint out;
    report::ReportVariables& v = out.values;
    auto disb = schema::openView(s.year(), "vldisp", {{"paramcode", card.head},
                                                      {"paramcode1", card.account}});
    std::string totdisp;
    // Each line is the running number from 1, nine spaces, the date, four spaces and the amount in
    // ten places.
    for (int k = 0; k < disb.rowCount(); ++k)
        totdisp += " " + std::to_string(k + 1) + std::string(9, ' ')
            + shortDate(disb.at(k, "dt").toDate()) + std::string(4, ' ')
            + rupees(disb.at(k, "dr").toDecimal(), 10) + kCr;
    v["mtotdisp"] = Value(totdisp);

    // Computed from the same merged schedule that placeRows gets below, so entry k belongs to row
    // k in both.
    auto rint = scheduledInterest(card.repayac, card.p.issuedt, s.date("dbookbfrm"),
                                  card.p.intrate);
    std::string repaydisp;
    for (int k = 0; k < card.repayac.rowCount(); ++k) {
        const db::Cursor& r = card.repayac;
        // While the amount fits its 11 places a line has 8 + 11 + 1 + 8 + 1 + 8 + 1 + 15 = 53
        // characters, as empty dates and short BMR numbers are filled with spaces.
        repaydisp += shortDate(r.at(k, "sancdt").toDate()) + rupees(r.at(k, "dr").toDecimal(), 11)
            + " " + shortDate(r.at(k, "dt").toDate()) + " " + shortDate(r.at(k, "bmrdt").toDate())
            + " " + padded(trimmed(r.at(k, "bmrno")), 15) + kCr;
    }
    v["mrepaydisp"] = Value(repaydisp);

    out.cursor = placeRows(card.repayac, rint, card.totledg, disb, card.vouchloan);
    putSureties(s, card, v);
    putParticulars(s, card, v);

    Dues d = duesOn(s, card, choice.asOn);
    v["masondt"] = Value(choice.asOn);
    // Without a date the balance and the total print as zero, in step with the empty dues from
    // duesOn. With one, a balance of 1000, interest of 40 and other dues of 10 give a total of
    // 1050.
    v["mlastbal"] = Value(choice.asOn.isEmpty() ? Decimal() : card.balance);
    v["mlastdt"] = Value(d.lastdt);
    v["mtotint"] = Value(d.interest);
    v["mtototherd"] = Value(d.other);
    // the total due is what is outstanding with the interest and dues on it
    v["mjumla"] = Value(choice.asOn.isEmpty() ? Decimal() : card.balance + d.interest + d.other);

    putLand(s, card, v);
    // The language of the gold description is read from the settings at each print, so a changed
    // setting applies without loading the card again.
    putGold(s, card, cardSettings(s).goldbashe, v);
    putNominees(s, card, v);

    out.layout = layoutFor(choice.format1, choice.english, card.mastergrp);
    // This layout is reached only for group 320 with neither format1 nor english chosen. Its five
    // extra rows come from appendBlank, not from blankLine, and follow the filled lines.
    if (out.layout == "jlmemlblk")
        for (int k = 0; k < 5; ++k)
            out.cursor.appendBlank();
    return out;
}

}  // namespace vemora::loanledger
