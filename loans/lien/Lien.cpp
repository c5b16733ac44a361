/*
 * Finds the loans that hold a deposit through the `ccloan` rows and judges each by its balance,
 * and fills a lien row on the screen from what the clerk picks. isleaned and leanedLoans take the
 * current balance and leanedElsewhere the balance at a given date, so they can answer differently
 * for one deposit. For a lien row, lienHeads gives the list and chooseHead enters the pick;
 * depositEntered then runs chooseDeposit and leanedElsewhere. The statements run here only read
 * the books, and the choices go into the caller's edit buffer.
 */
#include "lien/Lien.h"

#include "balances/Balances.h"
#include "library/ShownNumber.h"
#include "schema/Record.h"
#include "types/Text.h"

namespace vemora::lien {

const char* const kAlreadyLeaned = "This Account Is Already Leaned";

namespace {

constexpr int64_t kLoansGiven = 101, kBorrowings = 515, kMembers = 2, kDepositsTaken = 50;

}  // namespace

int64_t isleaned(Session& s, int64_t deposit)
{
    if (deposit == 0)
        return 0;
    auto rows = s.year().query("SELECT accode FROM ccloan WHERE acno = ?", {deposit});
    for (int r = 0; r < rows.rowCount(); ++r) {
        int64_t loan = rows.at(r, 0).toInt();
        // The first balance that is not zero ends the search: with liens of loans at 0.00, -500.00
        // and 10.00, the second loan is returned.
        if (!balances::subbal(s, loan).isZero())
            return loan;
    }
    return 0;
}

std::vector<LeanedLoan> leanedLoans(Session& s, int64_t deposit)
{
    std::vector<LeanedLoan> out;
    if (deposit == 0)
        return out;
    // the lien rows in stored order, as isleaned reads them, each with its loan's head
    auto rows = s.year().query("SELECT accode, remarks FROM ccloan WHERE acno = ?", {deposit});
    for (int r = 0; r < rows.rowCount(); ++r) {
        LeanedLoan l;
        l.loan = rows.at(r, 0).toInt();
        auto loan = s.year().query(
            "SELECT l.account, h.account FROM acmast l "
            "LEFT JOIN acmast h ON h.accode = l.groupcode WHERE l.accode = ?",
            {l.loan});
        // A lien row whose loan has no `acmast` row is passed over; a loan whose head is not found
        // still comes through, by the LEFT JOIN.
        if (loan.rowCount() == 0)
            continue;
        // A debit balance is negative, so the sign is turned: -750.50 becomes 750.50 owed. A
        // repaid loan gives 0.00 and one 10.00 in credit gives -10.00, and both are dropped.
        l.outstanding = -balances::subbal(s, l.loan);
        if (l.outstanding <= Decimal())
            continue;
        l.number = trim(shownNumber(loan.at(0, 0).toText()));
        l.head = trim(loan.at(0, 1).toText());
        l.remark = trim(rows.at(r, 1).toText());
        out.push_back(std::move(l));
    }
    return out;
}

std::vector<LienHead> lienHeads(Session& s, int64_t supergrp)
{
    const std::string select = "SELECT accode, account FROM acmast WHERE type = 2 AND ";
    // The code settles the order of heads that share a name.
    const std::string order = " ORDER BY account, accode";
    db::Cursor rows;
    if (supergrp == kLoansGiven || supergrp == 0)
        rows = s.year().query(select + "supergrp = ?" + order, {kDepositsTaken});
    else if (supergrp == kBorrowings)
        rows = s.year().query(select + "supergrp IN (?, ?, ?, ?)" + order,
                              {514, 350, 351, 522});
    else
        rows = s.year().query(select + "supergrp NOT IN (?, ?)" + order,
                              {kLoansGiven, kMembers});
    std::vector<LienHead> out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out.push_back({rows.at(r, 0).toInt(), trim(rows.at(r, 1).toText())});
    return out;
}

void chooseHead(forms::EditBuffer& rows, int row, const LienHead& head)
{
    rows.set(row, "cachead", Value(head.name));
    rows.set(row, "achead", Value(head.code));
}

bool leanedElsewhere(Session& s, int64_t deposit, int64_t loan, const Date& asOn)
{
    auto rows = s.year().query("SELECT accode FROM ccloan WHERE acno = ? AND accode <> ?",
                               {deposit, loan});
    // One loan with a balance is enough. A loan lent on 20/06 is still at zero at the close of
    // 10/06 and does not count for that date.
    for (int r = 0; r < rows.rowCount(); ++r)
        if (!balances::clsubbal(s, rows.at(r, 0).toInt(), asOn).isZero())
            return true;
    return false;
}

void chooseDeposit(Session& s, forms::EditBuffer& rows, int row, int64_t deposit)
{
    auto acc = s.year().query("SELECT account, name FROM acmast WHERE accode = ?", {deposit});
    rows.set(row, "acno", Value(deposit));
    if (acc.rowCount() > 0) {
        rows.set(row, "cacno", Value(trim(acc.at(0, 0).toText())));
        rows.set(row, "name", acc.at(0, 1));
    }
    const auto& table = *schema::Catalogue::instance().table("deposit");
    auto terms = s.year().query("SELECT * FROM deposit WHERE accode = ?", {deposit});
    if (terms.rowCount() > 0) {
        schema::Row t = schema::rowOf(terms, 0, table);
        rows.set(row, "amount", t.get("matval"));
        rows.set(row, "dtofmatur", t.get("matdt"));
        rows.set(row, "intrate", t.get("intrate"));
    }
}

bool depositEntered(Session& s, forms::EditBuffer& rows, int row, int64_t deposit, int64_t loan,
                    const Date& sancdt)
{
    chooseDeposit(s, rows, row, deposit);
    // The row is already filled here, so the warning takes nothing back. A deposit of 0 returns
    // before the lien query.
    if (deposit == 0 || !leanedElsewhere(s, deposit, loan, sancdt))
        return false;
    s.msgbox(kAlreadyLeaned, mb::Ok);
    return true;
}

}  // namespace vemora::lien
