/*
 * Decides whether an edited loan account may be saved, and changes a few fields of its edit copies
 * on the way. beforeSave builds a Save, stamps the account row and runs the checks one after
 * another, from the interest rate to the group fields. A check returns true to refuse, so the
 * first refusal ends the run with go still false and the focus or follow-up dialog left in the
 * outcome. When nothing refuses, complete fills in the last values and go becomes true. Dialogs
 * can open in the middle of the run, so later checks count the rows as they stand by then.
 */
#include "loanmast/SaveRules.h"

#include "library/Utility.h"
#include "party/AddressRules.h"
#include "securities/SecurityRules.h"
#include "settings/Settings.h"
#include "types/Text.h"

namespace vemora::loans {

const char* const kScheduleButton = "cmdRepay";
const char* const kSaveTitle = "Message...";

namespace {

const char* const kIgnoreIt = " Do you want ignore it now ? ";

bool blankDate(const Value& v) { return v.toDate().isEmpty(); }

// The state of one save attempt. beforeSave supplies the first five members; the rest are
// initialised from r and s in declaration order, so r must stay above s, e and l, and s above
// today. The references are not owned, so a Save must not outlive the call that made it.
struct Save {
    LoanRecord& r;
    TermsRules& rules;
    const SaveInput& in;
    bool adding;
    SaveOutcome out;
    Session& s = r.session();
    forms::EditBuffer& e = r.eacmast();
    forms::EditBuffer& l = r.eloan();
    Date today = s.today();

    Date date(const char* f) { return l.get(f).toDate(); }
    // A refusal: the message, then the focus.
    bool refuse(const std::string& text, const std::string& title, const std::string& focus)
    {
        MSGBOX(s, text, mb::Ok, title);
        out.focus = focus;
        return true;
    }
    // The second button is the default, so a plain Enter answers No. For the questions here that
    // is the stricter way: a refusal or the detail's dialog.
    bool yes(const std::string& question, const std::string& title)
    {
        return MSGBOX(s, question, mb::YesNo | mb::Default2, title) == mb::ResultYes;
    }
    void open(const std::string& detail)
    {
        // Without a callable no dialog opens, but a compulsory detail is still refused, because
        // that result does not depend on the dialog.
        if (in.openDetail)
            in.openDetail(detail);
    }
    // The schedule refusals: the focus on the schedule button, whose dialog then opens.
    bool refuseToSchedule()
    {
        // Unlike open(), this opens nothing itself: the name is handed back in the outcome for the
        // caller to act on.
        out.focus = kScheduleButton;
        out.openAfter = kScheduleButton;
        return true;
    }

    bool rateFails();
    void corrections();
    bool orderFails();
    bool detailFails(Need need, const char* detail, const char* compulsory,
                     const char* question);
    bool securityFails();
    bool depositsFail();
    bool scheduleFails();
    bool groupFails();
    void complete();
};

bool Save::rateFails()
{
    // An empty text means the rate passed, and the short circuit then skips the question. With a
    // text, Yes lets the rate stand and No refuses with that text.
    std::string text = rules.rateCheck(false);
    if (text.empty() || yes(" Allow Zero interest for this loan ? ", kSaveTitle))
        return false;
    return refuse(text + " Retry !", kSaveTitle, "intrate");
}

void Save::corrections()
{
    r.alignMemberHead();
    // An account issued on 5 May with no sanction date gets 5 May as its sanction date. This must
    // run before orderFails, which refuses a blank sanction date.
    if (blankDate(l.get("sancdt")) && !blankDate(l.get("issuedt")))
        l.set("sancdt", l.get("issuedt"));
}

bool Save::orderFails()
{
    Date sanctioned = date("sancdt"), issued = date("issuedt");
    // Compared only when the setting is on and both dates are filled: sanctioned 10 May and issued
    // 8 May is refused, while the same day for both passes.
    if (settingOn(s, setting::SanctionBeforeIssue) && !sanctioned.isEmpty() && !issued.isEmpty()
        && issued < sanctioned)
        return refuse(" Loan sanction date should not be greater than issue date ", kSaveTitle,
                      "sancdt");
    if (in.numberBlank && r.head().noid == 0)  // no series to give the number
        return refuse("Loan A/c No is blank ! Retry", "message...", "account");
    if (!trim(in.numberAnswer).empty())
        return refuse(in.numberAnswer + "  Retry !", "message....", "account");
    if (sanctioned.isEmpty())
        return refuse(" Blank Loan Sanction Date ! Retry !", kSaveTitle, "sancdt");
    // Today itself is accepted. A future issue date that corrections copied into a blank sanction
    // date is met here first, so the focus goes to sancdt and not to issuedt.
    if (today < sanctioned)
        return refuse(" Loan Sanction Date should not be greater than current date("
                          + today.toDmy() + ")",
                      kSaveTitle, "sancdt");
    if (!issued.isEmpty() && today < issued)
        return refuse(" Loan issuedt Date should not be greater than " + today.toDmy(),
                      kSaveTitle, "issuedt");
    if (std::string amount = rules.amountCheck(false); !amount.empty())
        return refuse(amount + " Retry !", kSaveTitle, "sancamt");
    if (l.get("inttype").toInt() == 0)
        return refuse(" Invalie Int Type. Retry !", kSaveTitle, "inttype");
    if (e.get("sex").toInt() == 0)
        return refuse("Error !Sex Should not be Blanck...!", "message..", "sex");
    return false;
}

// Returns true only for a compulsory detail without counted rows, and does so even if rows are
// entered in the dialog it opens, so the user has to save again. A need other than Compulsory or
// Ask passes at once, and an Ask detail passes whatever the answer.
bool Save::detailFails(Need need, const char* detail, const char* compulsory,
                       const char* question)
{
    if ((need != Need::Compulsory && need != Need::Ask) || r.counted(detail) > 0)
        return false;
    if (need == Need::Compulsory) {
        MSGBOX(s, compulsory, mb::Ok, kSaveTitle);
        open(detail);
        return true;
    }
    if (!yes(std::string(question) + "\n\n" + kIgnoreIt, kSaveTitle))
        open(detail);  // the save goes on once the dialog is closed
    return false;
}

bool Save::depositsFail()
{
    const Requirements& n = r.settings().need;
    int certificates = r.counted(view::Certificates), liens = r.counted(view::Liens);
    if (certificates > 0 && liens > 0)
        return false;
    auto asks = [](Need x) { return x == Need::Ask; };
    auto demands = [](Need x) { return x == Need::Compulsory; };
    // At 1 the two kinds stand in for each other: two certificates and no liens pass. At another
    // value each kind is checked against its own need further down.
    if (settingNumber(s, setting::DepositOrCertificate) == Decimal(1)) {
        if (certificates > 0 || liens > 0)
            return false;
        // Ask is tested before Compulsory, so with one need at Ask and the other at Compulsory the
        // user gets the question and the save goes on.
        if (asks(n.nscdetails) || asks(n.depodetails)) {
            if (!yes(std::string(" No entry found in Deposit/Nsc  Details !") + "\n\n" + kIgnoreIt,
                     kSaveTitle))
                open(view::Liens);
            return false;
        }
        if (demands(n.nscdetails) || demands(n.depodetails)) {
            MSGBOX(s, "No Entry found in Deposit/nsc details");
            open(view::Liens);
            return true;
        }
        return false;
    }
    if (certificates == 0 && detailFails(n.nscdetails, view::Certificates,
                                         "No Entry found in NSC details",
                                         " No entry found in Nsc  Details !"))
        return true;
    // The liens count was taken before the certificates dialog could open, but detailFails counts
    // again, so liens entered since then are noticed.
    return liens == 0 && detailFails(n.depodetails, view::Liens,
                                     "No Entry found in Deposit details",
                                     " No entry found in Deposit  Details !");
}

bool Save::securityFails()
{
    // A row index of 0 or more means such a surety was found. This is refused whatever the needs
    // in the settings say.
    if (r.ownSuretyRow() >= 0) {
        MSGBOX(s, securities::kOwnSurety, mb::Ok, kSaveTitle);
        open(view::Sureties);
        return true;
    }
    const Requirements& n = r.settings().need;
    // The chain stops at the first refusal, so the user deals with one missing compulsory detail
    // per attempt. Ask details return false, so several questions can follow one another in a
    // single save.
    return detailFails(n.jldetails, view::Gold, "No entry found in Jewel Details !",
                       " No entry found in JL/PL Product Details !")
           || detailFails(n.suridetails, view::Sureties, "No entry found in Surity Details !",
                          " No entry found in Surity  Details !")
           || detailFails(n.addmemdetails, view::JointMembers,
                          "No entry found in Additional Member Details !",
                          " No entry found in Additional Member  Details !")
           || depositsFail()
           || detailFails(n.othsecudetails, view::Remarks,
                          "No entry found in Other Security /Remarks Details !",
                          " No entry found in Other Security /Remarks Details !")
           || detailFails(n.nomineedetails, view::Nominees, "No entry found in Nominee Details !",
                          " No entry found in Nominee Details !")
           || detailFails(n.landdetails, view::Land, "No entry found in Land Pledged Detail !",
                          " No entry found in Land Pledged  Details !");
}

bool Save::scheduleFails()
{
    Date sanctioned = blankDate(l.get("sancdt")) ? date("issuedt") : date("sancdt");
    // With a dbookbfrm of 1 April, a loan sanctioned on 31 March is old and one sanctioned on 1
    // April is not. Without a date the loan counts as not old.
    bool old = !sanctioned.isEmpty() && sanctioned < s.date("dbookbfrm");
    if (limitKind(r.kind()) && settingOn(s, setting::LimitSchedule)) {
        auto& limits = r.rows(view::Limits);
        Decimal total;
        // A row missing either date adds nothing, so a limit typed without its due date does not
        // satisfy the check.
        for (int i = 0; i < limits.rowCount(); ++i)
            if (!blankDate(limits.get(i, "sancdt")) && !blankDate(limits.get(i, "duedt")))
                total += limits.get(i, "amt").toDecimal();
        if (!total.isZero())
            return false;
        MSGBOX(s, std::string(" Please Verify the Repayment Shedule before save ") + "\n\n"
                      + (old ? "[ Note : Repayment Shedule is Compulsory for all a/c (eg. "
                               "old/new a/c) ]"
                             : " "));
        return refuseToSchedule();
    }
    // Limit kinds arrive here too when the LimitSchedule setting is off, and are then treated like
    // other loans.
    if (!r.lending())
        return false;
    auto& rows = r.rows(view::Repayments);
    Decimal total;
    for (int i = 0; i < rows.rowCount(); ++i)
        if (!blankDate(rows.get(i, "dt")))
            total += rows.get(i, "dr").toDecimal();
    bool scheduled = !total.isZero();
    // Asks when the date and the schedule do not fit together: a new entry of an old loan with a
    // schedule, or a loan that is not old without one. Editing an old loan passes this function
    // without a question.
    if ((old && scheduled && adding) || (!old && !scheduled)) {
        if (!yes(" Are you sure that the sanction dt (eg." + date("sancdt").toDmy()
                     + ") enterd is valid ? ",
                 " Confirmation ")) {
            s.note(" Enter valid Loan Sanction Date !");
            out.focus = "sancdt";
            return true;
        }
    }
    // Confirming the date above is not enough for this case: the new entry is still refused until
    // the schedule total is zero.
    if (old && adding && scheduled) {
        MSGBOX(s, std::string(" Dont add any  Repayment Shedule for old A/Cs  ") + "\n\n"
                      + " If any entry found in repayment shedule for old a/c make it blank "
                        "before save");
        return refuseToSchedule();
    }
    if (!old && !scheduled
        && !yes(std::string(" No entry found in Repayment Shedule !") + "\n\n" + kIgnoreIt,
                kSaveTitle))
        return refuseToSchedule();
    return false;
}

bool Save::groupFails()
{
    int64_t type = l.get("shgtype").toInt();
    // A type of 0 or NotAGroup needs no group sex. The check depends on shgBoxes, the setting that
    // also shows the box in TermsArea, so a hidden box is not demanded.
    if (r.settings().shgBoxes && type != item::NotAGroup && type != 0
        && l.get("groupsex").toInt() == 0)
        return refuse(" Please select one of the group type of SHG loans ", "", "groupsex");
    if (settingOn(s, setting::CasteWanted) && e.get("mcastid").toInt() == 0)
        return refuse("Cast Should not be Blanck", "Message", "mcastid");
    if (settingOn(s, setting::PurposeWanted) && e.get("purposeid").toInt() == 0)
        return refuse("Purpose  Should Not be Blanck", "Message", "purposeid");
    return false;
}

// Runs after the last check, so a refused save leaves these values as they were.
void Save::complete()
{
    r.takeHead();
    r.stampSchedules();
    r.settleMemberLink();
    if (e.get("location").toInt() == 0)
        e.set("location", account::kHeadOffice);
}

}  // namespace

SaveOutcome beforeSave(LoanRecord& r, TermsRules& rules, const SaveInput& in, bool adding)
{
    Save sv{r, rules, in, adding, {}};
    // Without an account row the save is refused silently. A row without terms may be saved, and
    // skips the checks and the stamps.
    if (!r.hasRow() || !r.hasTerms()) {
        sv.out.go = r.hasRow();
        return sv.out;
    }
    // Stamped before the checks, so these two fields keep the head's values even when the save is
    // then refused.
    sv.e.set("groupcode", r.head().accode);
    sv.e.set("noid", r.head().noid);
    if (sv.rateFails())
        return sv.out;
    sv.corrections();
    std::string focus;
    if (sv.orderFails())
        return sv.out;
    if (!party::addressAccepted(r.workspace(), r.head().accode, focus)) {
        sv.out.focus = focus;
        return sv.out;
    }
    // The order matters to the user: securities may open dialogs before the schedule is looked at,
    // and the short circuit keeps later messages away after a refusal.
    if (sv.securityFails() || sv.scheduleFails() || sv.groupFails())
        return sv.out;
    sv.complete();
    sv.out.go = true;
    return sv.out;
}

}  // namespace vemora::loans
