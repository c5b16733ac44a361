/*
 * Decides whether a terms box may be entered and works out what follows when it is left, reading
 * and writing the record's edit copies. mayEnter() is asked on arrival; the step named after a box
 * runs when that box is left. The steps feed one another: a period gives a maturity date, the
 * dates give a slab rate, and cc() comes last so that it works from the fields already updated. A
 * record without terms makes the steps do nothing, and warnings leave the typed value in place.
 */
#include "deposits/TermsRules.h"

#include "controls/Choices.h"
#include "deposits/DepositKinds.h"
#include "deposits/Maturity.h"
#include "library/Utility.h"
#include "period/Slabs.h"
#include "settings/Settings.h"
#include "types/Text.h"

namespace vemora::deposits {

const char* const kConfirmRate = " Please conform the interest rate you entered ";
const char* const kReplaceDue = "!Due date which is Entered may be invalid Replace ";
const char* const kPaidUptoRange = " Int paid upto date should  be between  ";
const char* const kQuestionTitle = "Message...";

namespace {

// A code of 0 or below means no head was chosen and is answered without a query. Otherwise only a
// type 2 head flagged as having sub-accounts counts.
bool isTypedAccount(Session& s, int64_t head)
{
    if (head <= 0)
        return false;
    return s.year().scalar("SELECT hassubac FROM acmast WHERE accode = ? AND type = 2", {head})
               .toInt()
           == 1;
}

}  // namespace

bool byKey(Arrival a)
{
    return a == Arrival::Enter || a == Arrival::Tab || a == Arrival::Backtab;
}

Decimal certificateRate(const Decimal& principal, const Period& p, const Decimal& value)
{
    // Days are multiplied by 12 before the division, so rounding happens once, at six decimals.
    // One year, 2 months and 73 days give 14 + 876 / 365 = 16.4 months.
    Decimal months = Decimal(12 * p.years + p.months)
                     + Decimal(p.days * 12).divided(Decimal(365), 6, Rounding::HalfAwayFromZero);
    return GETINTRATE(principal, months, value).rounded(3, Rounding::HalfAwayFromZero);
}

bool rateInRange(const Decimal& rate)
{
    // Both ends are included: 0 and 99.99 pass, 100 does not.
    return rate.sign() >= 0 && rate <= Decimal::fromString("99.99");
}

// Adding overrides editing, so a caller may pass edit as true throughout and let `add` lift the
// lock, as openDateLeft() does.
bool TermsRules::locked(bool edit, bool add) const
{
    return m_r.settings().opdisable && edit && !add
           && m_r.session().userId() != 1;
}

// Field names are compared in lower case, and a field without a rule may be entered. Most tests
// only read, but those for `intacno` and `sbgroupsex` also zero their field when they refuse it
// during an edit.
bool TermsRules::mayEnter(const std::string& field, Arrival how, bool edit, bool add)
{
    if (!m_r.hasTerms())
        return true;
    const std::string f = db::lower(field);
    auto zero = [&](const char* name) { return m_r.term(name).toDecimal().isZero(); };
    // Strictly before the start of the books: an account opened on that very day is not older and
    // has no opening figures to bring in.
    bool older = m_r.term("acopndt").toDate() < books();
    if (f == "matdt" || f == "matval" || f == "prdy" || f == "prdm" || f == "prdd"
        || f == "intdt")
        return !locked(edit, add);
    if (f == "intrate") {
        if (locked(edit, add))
            return false;
        // For these two kinds the rate is worked out from the maturity value unless the setting is
        // 1. The keyboard then passes the box by, while a click still opens it.
        bool derived = isOneOf(m_r.kind(), {kind::Cumulative, kind::CashCertificate})
                       && m_r.settings().ccmatvalasperintrate != 1;
        return !(derived && byKey(how));
    }
    // An amount already there can always be reached. A zero one opens only for an older account,
    // and then not by key.
    if (f == "opcr")
        return !zero("opcr") || (older && !byKey(how));
    // An empty date is refused only when a key brings the focus to an account that is not older.
    if (f == "opintdt")
        return !m_r.term("opintdt").toDate().isEmpty() || !byKey(how) || older;
    if (f == "opintpaid")  // an amount is first entered once the date it was paid to is given
        return !zero("opintpaid") || !m_r.term("opintdt").toDate().isEmpty();
    if (f == "opproduct")
        return !zero("opproduct") || (m_r.kind() == kind::DailyCollection && older);
    // The sub-account makes sense only under a head that has sub-accounts, so a number left from
    // an earlier head is cleared.
    if (f == "intacno") {
        int64_t head = m_r.term("inthd").toInt();
        if (edit && isTypedAccount(session(), head))
            return true;
        if (edit)
            m_r.setTerm("intacno", 0);
        return false;
    }
    // The name may be typed only when no introducer account is given, as choosing an account fills
    // it in.
    if (f == "intdnm")
        return zero("intacno");
    if (f == "transacno")
        return edit && isTypedAccount(session(), m_r.term("transhead").toInt());
    if (f == "sbgroupsex") {
        if (m_r.term("sbtype").toInt() != item::OrdinaryAccount)
            return true;
        if (edit)
            m_r.setTerm("sbgroupsex", 0);
        return false;
    }
    // This flag is kept by shgTypeLeft(), not derived here from the account type.
    if (f == "fldsprvsr")
        return m_r.fldsprvsr;
    // A tick already set can be reached for any kind, so that it can be taken off.
    if (f == "int2pr")
        return m_r.term("int2pr").toInt() == 1 || m_r.kind() == kind::CashCertificate;
    if (f == "remarks")
        return how != Arrival::Enter;
    return true;
}

// Does nothing unless the setting is 1, so the leaving steps can call it without testing the
// setting.
void TermsRules::cc()
{
    if (m_r.settings().ccmatvalasperintrate == 1)
        ccmatvalasperint(m_r);
}

void TermsRules::openDateLeft(bool add)
{
    if (!m_r.hasTerms())
        return;
    Date opened = m_r.term("acopndt").toDate();
    // Tells whether the user could correct the interest date himself: the layout shows it and the
    // lock does not close it.
    bool fromUsable = m_r.layout().intdt && !locked(true, add);
    // An empty interest date takes the open date for every kind. A filled one is overwritten only
    // for the three kinds listed, and only when its box is out of the user's reach.
    if (m_r.term("intdt").toDate().isEmpty())
        m_r.setTerm("intdt", opened);
    else if (isOneOf(m_r.kind(), {kind::Recurring, kind::DailyCollection, kind::Group58})
             && !fromUsable)
        m_r.setTerm("intdt", opened);
    // An account opened on or after the start of the books cannot have an opening balance.
    if (!(opened < books()))
        m_r.setTerm("opcr", Decimal());
}

void TermsRules::interestFromLeft()
{
    getintrate();
    cc();
}

void TermsRules::rateLeft()
{
    if (!m_r.hasTerms())
        return;
    Decimal rate = m_r.term("intrate").toDecimal();
    if (rate.sign() < 0 || rate > Decimal(99))
        MSGBOX(session(), kConfirmRate);
    cc();
}

void TermsRules::periodLeft()
{
    if (!m_r.hasTerms())
        return;
    int64_t y = m_r.term("prdy").toInt(), m = m_r.term("prdm").toInt(),
            d = m_r.term("prdd").toInt();
    Date from = m_r.term("intdt").toDate();
    // Without a period or a starting date there is nothing to count, and the maturity date stays.
    if (y + m + d == 0 || from.isEmpty())
        return;
    auto next = depo_matdt(session(), from, y, m, d);
    if (!next)
        return;
    Date old = m_r.term("matdt").toDate();
    if (old == *next)
        return;
    // A different date already entered is replaced only on a clear Yes; the second button is the
    // default, and any other answer leaves both date and rate untouched.
    if (!old.isEmpty()
        && MSGBOX(session(), kReplaceDue + old.toDmy() + " with " + next->toDmy(),
                  mb::YesNo | mb::Default2, kQuestionTitle)
               != mb::ResultYes)
        return;
    m_r.setTerm("matdt", *next);
    getintrate();  // the maturity date changed by the program
    cc();
}

void TermsRules::maturityDateLeft()
{
    if (m_r.kind() == kind::Recurring)
        recurringValue(m_r);
    getintrate();
    cc();
}

void TermsRules::maturityValueLeft()
{
    if (!m_r.hasTerms())
        return;
    // The opposite direction to cc(): with the setting at 0 the typed maturity value determines
    // the rate.
    if (isOneOf(m_r.kind(), {kind::Cumulative, kind::CashCertificate})
        && m_r.settings().ccmatvalasperintrate == 0) {
        Period p{m_r.term("prdy").toInt(), m_r.term("prdm").toInt(), m_r.term("prdd").toInt()};
        m_r.setTerm("intrate", certificateRate(m_r.term("intlamt").toDecimal(), p,
                                               m_r.term("matval").toDecimal()));
    }
    cc();
}

void TermsRules::initialAmountLeft()
{
    if (!m_r.hasTerms())
        return;
    Decimal amount = m_r.term("intlamt").toDecimal();
    Date opened = m_r.term("acopndt").toDate();
    if (opened < books()) {
        // For an older account an opening balance of 500 survives a new initial amount of 1000,
        // unless the setting is 0, when it becomes 1000. A zero balance always takes the amount.
        if (m_r.term("opcr").toDecimal().isZero() || m_r.settings().addCCinttoprincipal == 0)
            m_r.setTerm("opcr", amount);
    } else {
        m_r.setTerm("opcr", Decimal());
    }
    if (m_r.settings().ccmatvalasperintrate == 1)
        cc();
    else if (m_r.kind() == kind::CashCertificate && m_r.term("matval").toDecimal().isZero())
        m_r.setTerm("matval", amount * Decimal(2));
}

void TermsRules::instalmentLeft()
{
    // The first instalment serves as the initial amount only while that is still zero.
    if (m_r.hasTerms() && m_r.term("intlamt").toDecimal().isZero())
        m_r.setTerm("intlamt", m_r.term("mntpay"));
}

void TermsRules::paidUptoLeft()
{
    if (!m_r.hasTerms())
        return;
    Date upto = m_r.term("opintdt").toDate();
    Date from = m_r.term("intdt").toDate();
    if (upto.isEmpty() || m_r.kind() == kind::DailyCollection)
        return;
    if (!(upto < books()) || upto < from) {
        Date matures = m_r.term("matdt").toDate();
        // The end shown is the earlier of the books date and the maturity date, or the books date
        // when no maturity is set.
        Date until = matures.isEmpty() || books() < matures ? books() : matures;
        MSGBOX(session(), kPaidUptoRange + from.toDmy() + " - " + until.toDmy(),
               mb::IconInformation, "Message... ");
    }
}

std::optional<std::pair<std::string, std::string>> TermsRules::partyOf(const char* field)
{
    // A record without terms gives code 0, which ends in an empty result just like an unknown
    // account.
    int64_t code = m_r.hasTerms() ? m_r.term(field).toInt() : 0;
    auto c = session().year().query("SELECT name, pname FROM acmast WHERE accode = ?", {code});
    if (code == 0 || c.empty())
        return std::nullopt;
    return std::pair{trim(c.at(0, 0).toText()),
                     trim(c.at(0, 1).toText())};
}

bool TermsRules::introducerAccountLeft()
{
    auto party = partyOf("intacno");
    if (party)
        m_r.setTerm("intdnm", party->first);
    return party.has_value();
}

bool TermsRules::transferAccountLeft()
{
    auto party = partyOf("transacno");
    if (party)
        session().note(party->first + " - " + party->second);
    return party.has_value();
}

void TermsRules::shgTypeLeft()
{
    if (!m_r.hasTerms())
        return;
    // For an ordinary account the group fields are emptied and the supervisor box closed; any
    // other type opens it and keeps what was entered.
    if (m_r.term("sbtype").toInt() == item::OrdinaryAccount) {
        m_r.setTerm("sbgroupsex", 0);
        m_r.setTerm("fldsprvsr", 0);
        m_r.fldsprvsr = false;
    } else {
        m_r.fldsprvsr = true;
    }
}

void TermsRules::getintrate()
{
    if (!m_r.hasTerms())
        return;
    Session& s = session();
    // The kind and its own setting must both match; otherwise the rate is left exactly as it was.
    SlabSets sets{};
    if (m_r.kind() == kind::Fixed && settingOn(s, setting::SlabRateFixed))
        sets = kFixedSlabs;
    else if (m_r.kind() == kind::CashCertificate && settingOn(s, setting::SlabRateCertificate))
        sets = kCertificateSlabs;
    else
        return;
    Date from = m_r.term("intdt").toDate();
    Date matures = m_r.term("matdt").toDate();
    // The last day counted is the one before maturity, so a deposit maturing on 1 April is looked
    // up to 31 March. An empty date is passed on empty.
    Date to = matures.isEmpty() ? matures : matures.addDays(-1);
    auto slab = [&](int64_t set) -> std::optional<Decimal> {
        int64_t id = period::getprdid(s, set, from, to);
        auto row = id == 0 ? std::nullopt : period::loadSlab(s, id);
        if (!row)
            return std::nullopt;
        return row->nvalue;
    };
    // Without a matching base slab the rate starts from 0, and the field is still written below.
    Decimal rate = slab(sets.base).value_or(Decimal());
    Decimal extra;
    if (m_r.term("citizen").toInt() == 1)
        extra = slab(sets.senior).value_or(extra);
    // The staff extra replaces the senior one and is not added to it. With base 7, senior 0.5 and
    // staff 1, someone who is both gets 8; if no staff slab is found, the senior 0.5 stays and
    // gives 7.5.
    if (m_r.term("staff").toInt() == 1)
        extra = slab(sets.staff).value_or(extra);
    m_r.setTerm("intrate", rate + extra);
}

}  // namespace vemora::deposits
