/*
 * Reads the groups, name and member link of a fill's party, then picks the transaction type to
 * start with from the voucher side, the posted head and those groups. `partyKind` has to run
 * first, because `chooseType` works on the groups it returns and itself asks only for a maturity
 * date. A missing head or account leaves the defaults in place. The choices for the type box come
 * separately from table `source`.
 */
#include "autofillnew/FillTypes.h"

#include "period/Maturity.h"
#include "schema/Record.h"

namespace vemora::autofill {

namespace {

std::string trimmed(const Value& v)
{
    std::string t = v.toText();
    // Blank text gives npos for both, so the test below has to come before `substr`, which would
    // throw.
    std::size_t b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
}

}  // namespace

PartyKind partyKind(Session& s, const FillParty& party)
{
    PartyKind k;
    auto head = s.year().query("SELECT supergrp, mastergrp FROM acmast WHERE accode = ?",
                               {Value(party.achead)});
    if (head.rowCount() > 0) {
        k.supergrp = head.at(0, "supergrp").toInt();
        k.mastergrp = head.at(0, "mastergrp").toInt();
    }
    const auto& acmast = *schema::Catalogue::instance().table("acmast");
    if (auto acc = schema::readRow(s.year(), acmast, {Value(party.acno)})) {
        k.name = trimmed(acc->get("name"));
        for (const char* f : {"add", "add1", "add2"}) {
            std::string line = trimmed(acc->get(f));
            if (!line.empty())
                k.address += (k.address.empty() ? "" : ", ") + line;
        }
        k.memhead = acc->get("memhead").toInt();
        k.mno = acc->get("mno").toInt();
    }
    return k;
}

int64_t chooseType(Session& s, const Fill& fill, const PartyKind& kind)
{
    const int64_t sg = kind.supergrp, mg = kind.mastergrp;
    const int64_t posted = fill.party.accode;
    const bool receipt = fill.receiptSide(), payment = fill.paymentSide();
    const bool ownHead = posted == fill.party.achead;
    if (receipt && sg == kLoansGiven)
        return kLoanRepayment;
    if (receipt && sg == kBorrowings)
        return kBorrowingReceipt;
    if (payment && sg == kLoansGiven)
        return kLoanDisbursement;
    if (payment && sg == kBorrowings)
        return kBorrowingRepayment;
    // Interest posts to head 650 while the party head remains the deposit's own, so `ownHead` is
    // not asked for here.
    if (payment && posted == kDepositInterestHead)
        return kDepositInterestPaid;
    if (payment && ownHead && sg == kDepositsTaken && (mg == 52 || mg == 56 || mg == 1503)) {
        // Premature means that maturity lies strictly after the voucher date. A deposit maturing
        // on 15/08 and paid on 15/08 is a plain withdrawal, and so is one without a maturity date.
        Date matures = period::getdpmatdt(s, fill.party.acno, fill.vdt);
        return !matures.isEmpty() && matures > fill.vdt ? kPrematureWithdrawal
                                                        : kDepositWithdrawal;
    }
    if (payment && ownHead && sg == kDepositsTaken && (mg == 53 || mg == 54))
        return kDepositWithdrawal;
    if (receipt && posted == kPenalHead)
        return kDepositPenalReceived;
    return 0;
}

std::vector<std::pair<int64_t, std::string>> fillTypes(Session& s)
{
    std::vector<std::pair<int64_t, std::string>> out;
    auto rows = s.year().query("SELECT source, fname FROM source WHERE groupcode = 3000 "
                               "ORDER BY fname, source");
    for (int r = 0; r < rows.rowCount(); ++r)
        out.emplace_back(rows.at(r, "source").toInt(), trimmed(rows.at(r, "fname")));
    return out;
}

}  // namespace vemora::autofill
