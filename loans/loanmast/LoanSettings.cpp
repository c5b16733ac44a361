/*
 * Collects in one pass what the loan master fixes for a head: read() takes the company settings,
 * the head's own row in loan and, through readRequirements(), the head's features. The result is a
 * plain value that nothing here refreshes later.
 */
#include "loanmast/LoanSettings.h"

#include "library/Lookups.h"
#include "settings/Settings.h"

namespace vemora::loans {

Need needOf(int64_t featureValue)
{
    switch (featureValue) {
    case 1: return Need::Compulsory;
    case 2: return Need::Ask;
    case 3: return Need::Hidden;
    default: return Need::None;
    }
}

Requirements readRequirements(Session& s, int64_t head)
{
    auto need = [&](int64_t feature) {
        return needOf(getchildfeatur(s, Value(head), Value(feature)).wholePart());
    };
    Requirements r;
    r.jldetails = need(feature::Gold);
    r.suridetails = need(feature::Sureties);
    r.addmemdetails = need(feature::JointMembers);
    r.nscdetails = need(feature::Certificates);
    r.depodetails = need(feature::Liens);
    r.othsecudetails = need(feature::OtherSecurity);
    r.nomineedetails = need(feature::Nominees);
    r.landdetails = need(feature::Land);
    return r;
}

int64_t shgDefaultFor(Session& s, int64_t k)
{
    // The parent is tested before the kind itself, so even master group 1521 gets 1511 only while
    // its own acmast row has groupcode 1522; a kind without a row counts as not a group.
    auto parent = s.year().query("SELECT groupcode FROM acmast WHERE accode = ?", {k});
    if (parent.empty() || parent.at(0, 0).toInt() != kind::ShgGroup)
        return item::NotAGroup;
    return k == kind::ShgOwn ? item::SelfHelpGroup : item::OtherGroup;
}

LoanSettings LoanSettings::read(Session& s, const account::AccountHead& h)
{
    LoanSettings l;
    // A missing row must stay distinct from a stored 0: missing leaves the rates open, 0 locks
    // them, 1 leaves them open.
    auto lock = settingIfPresent(s, setting::TermsLock);
    l.opdisable = lock && *lock != Decimal(1);
    l.allowlongterms = settingNumber(s, setting::LongTerms).wholePart();
    l.focustokan = settingOn(s, setting::FocusToKannada);
    if (auto other = settingIfPresent(s, setting::FocusToOtherAccount))
        l.focustootherac = other->wholePart();
    l.shgBoxes = settingOn(s, setting::ShgBoxes);
    l.shgDefault = shgDefaultFor(s, h.mastergrp);
    auto product = s.year().query("SELECT rebate, unused, inttype FROM loan WHERE accode = ?",
                                  {h.accode});
    // Without a terms row the three product switches keep their false defaults.
    if (!product.empty()) {
        l.rebate = product.at(0, 0).toInt() == 1;
        l.unused = product.at(0, 1).toInt() == 1;
        l.flat = product.at(0, 2).toInt() == item::Flat;
    }
    l.landformat = settingOn(s, setting::LandFormat);
    l.goldbashe = std::string(1, settingOn(s, setting::GoldInKannada) ? 'K' : 'E');
    // For other kinds duedt stays unset and limitSchedule false, even when the settings rows
    // exist.
    if (limitKind(h.mastergrp)) {
        l.duedt = settingDate(s, h.mastergrp == kind::Mkcc ? setting::MkccDueDate
                                                            : setting::CclDueDate);
        l.limitSchedule = settingOn(s, setting::LimitSchedule);
    }
    l.standingButton = settingOn(s, setting::StandingButton);
    l.standinsnew = !settingNumber(s, setting::StandingRegister).isZero();
    l.boats = settingOn(s, setting::BoatDetails);
    l.crops = settingOn(s, setting::CropDetails);
    l.need = readRequirements(s, h.accode);
    return l;
}

}  // namespace vemora::loans
