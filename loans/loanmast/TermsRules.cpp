/*
 * Decides which terms boxes may be entered, checks the rate and the amount, and fills neighbouring
 * fields when a box is left, all on the edit copies of the loan record. The checks hand their text
 * back to the caller, while warnings and notices go straight to the session. Without a terms row
 * the checks pass, every box may be entered and the leaving steps change nothing. Taking another
 * deposit ends in the focus rule, which therefore has to run after the party copy.
 */
#include "loanmast/TermsRules.h"

#include "library/Lookups.h"
#include "party/PartyCopy.h"
#include "types/Text.h"

namespace vemora::loans {

const char* const kConfirmRate = " Please conform again the interest rate you entered ";
const char* const kBlankRate = "Blank Intrest Rate !";
const char* const kBlankAmount = "Blank Loan Sanction Amount !";
const char* const kNoOtherDeposit =
    " enter valid deposit a/c not yet selected !press a key to continue";

namespace {

bool isRate(const std::string& f)
{
    return f == "intrate" || f == "pintrate" || f == "rintrate";
}

}  // namespace

std::string TermsRules::rateCheck(bool readOnly)
{
    if (readOnly || !m_r.hasTerms())
        return {};
    Decimal rate = m_r.term("intrate").toDecimal();
    // This warns but does not refuse: 120 brings the message and still returns an empty text, and
    // 99 exactly brings no message.
    if (rate.sign() < 0 || Decimal(99) < rate)
        session().msgbox(kConfirmRate);
    return rate.isZero() ? kBlankRate : "";
}

std::string TermsRules::amountCheck(bool readOnly)
{
    if (readOnly || !m_r.hasTerms())
        return {};
    return m_r.term("sancamt").toDecimal().isZero() ? kBlankAmount : "";
}

bool TermsRules::rateLocked(bool edit, bool add) const
{
    // An add is exempt even with the lock on, so a new account's rates can always be typed.
    return m_r.settings().opdisable && edit && !add && !m_r.session().isManager();
}

bool TermsRules::mayEnter(const std::string& field, bool edit, bool add)
{
    if (!m_r.hasTerms())
        return true;
    if (isRate(field))
        return !rateLocked(edit, add);
    if (field == "groupsex") {
        if (!edit)
            return false;
        int64_t type = m_r.term("shgtype").toInt();
        // A type never chosen reads as 0 and counts as no group.
        if (type == item::NotAGroup || type == 0) {
            m_r.setTerm("groupsex", 0);
            return false;
        }
        return true;
    }
    if (field == "intacno") {
        if (m_r.term("inthd").toInt() != 0)
            return true;
        m_r.setTerm("intacno", 0);
        return false;
    }
    if (field == "dacno")
        return m_r.term("dachead").toInt() != 0;
    if (field == "opintupto") {
        if (!edit)
            return false;
        Date sanctioned = m_r.term("sancdt").toDate();
        // With books beginning on 01/04/2026, a sanction on 01/04 opens the box and one on 02/04
        // does not, unless a date already stands there.
        return !m_r.term("opintupto").toDate().isEmpty()
               || (!sanctioned.isEmpty() && !(session().date("dbookbfrm") < sanctioned));
    }
    return true;
}

void TermsRules::sanctionDateLeft()
{
    if (!m_r.hasTerms() || !m_r.hasRow())
        return;
    Date sanctioned = m_r.term("sancdt").toDate();
    if (m_r.eacmast().get("bmrdate").toDate().isEmpty())
        m_r.eacmast().set("bmrdate", sanctioned);
    if (m_r.term("issuedt").toDate().isEmpty())
        m_r.setTerm("issuedt", sanctioned);
}

void TermsRules::issueDateLeft()
{
    if (m_r.hasTerms() && m_r.term("sancdt").toDate().isEmpty())
        m_r.setTerm("sancdt", m_r.term("issuedt"));
}

void TermsRules::termChosen(const std::string& shown)
{
    if (!m_r.hasTerms() || m_r.settings().allowlongterms != 0)
        return;
    int64_t term = m_r.term("lnterms").toInt();
    if (term == item::LongTerm || term == item::LongerTerm)
        session().msgbox("Error ! " + shown + " is not a valid selecion  ");
}

void TermsRules::shgTypeLeft()
{
    if (m_r.hasTerms() && m_r.term("shgtype").toInt() == item::NotAGroup)
        m_r.setTerm("groupsex", 0);
}

std::string TermsRules::otherDepositTaken(int64_t deposit)
{
    if (!m_r.hasTerms() || !m_r.hasRow())
        return {};
    auto& e = m_r.eacmast();
    // Code 0 skips the lookup and joins the path of an account that was not found.
    auto holder = deposit != 0 ? party::storedParty(session(), "acmast", deposit) : std::nullopt;
    if (!holder) {
        session().note(kNoOtherDeposit);
        m_r.setTerm("dacno", 0);
        return {};
    }
    m_r.setTerm("dacno", deposit);
    bool member = e.get("mno").toInt() > 0;
    // A linked member's own particulars stay, so the deposit holder's block is copied only when
    // there is no member.
    if (!member && e.get("expand").toInt() != 1) {
        party::addrepla(m_r.workspace(), "ACMAST", *holder);
        if (auto twin = party::storedParty(session(), "kacmast", deposit))
            party::addrepla(m_r.workspace(), "KACMAST", *twin);
    }
    // Asked last because the rule reads the deposit and the name that were just written.
    return focusAfterOtherDeposit();
}

std::string TermsRules::focusAfterOtherDeposit() const
{
    const auto& e = m_r.eacmast();
    bool member = e.get("mno").toInt() > 0;
    bool deposit = m_r.hasTerms() && m_r.term("dacno").toInt() != 0;
    if ((!member && !deposit) || trim(e.get("name").toText()).empty())
        return "name";
    return member ? "lncatg" : "mcastid";
}

bool TermsRules::introducerLeft()
{
    int64_t code = m_r.hasTerms() ? m_r.term("intacno").toInt() : 0;
    auto party = code != 0 ? party::storedParty(session(), "acmast", code) : std::nullopt;
    if (!party)
        return false;
    session().note(trim(party->get("name").toText()) + " - "
                   + trim(party->get("pname").toText()));
    return true;
}

}  // namespace vemora::loans
