// The filler dialog offscreen: its set-up by template id and the answers of Fill and Cancel.
#include "TemplateBooks.h"

#include "templates/ClubAuto.h"

#include <QApplication>

using namespace vemora;
using namespace vemora::templates;
using namespace vemora::templates::test;

namespace {

// QApplication keeps a reference to argc and uses argv for its whole life, so these need static
// storage; the name is an array because argv takes writable strings.
int argc = 1;
char name[] = "templates_tests";
char* argv[] = {name, nullptr};
// Qt allows one application object per process and widgets need it first, so each test calls this
// before building a dialog. It is created on the first call and kept until the process ends.
QApplication* app()
{
    static QApplication* a = new QApplication(argc, argv);
    return a;
}

}  // namespace

TEST_F(TemplateBooks, TheFillerDialogOfAnInterestTransfer)
{
    app();
    ClubAuto c(s, d(2026, 7, 1), kInvestmentsInterest);
    EXPECT_EQ(c.windowTitle(), "Filler");
    EXPECT_TRUE(c.txtDate->isHidden());
    EXPECT_TRUE(c.cmdMore->isHidden());
    EXPECT_TRUE(c.cboSide->isHidden());
    EXPECT_FALSE(c.chkInclude->isHidden());
    EXPECT_FALSE(c.chkRound->isHidden());
    EXPECT_TRUE(c.chkIgnoreFraction->isChecked());
    EXPECT_FALSE(c.cboAcName->isEnabled());
    EXPECT_EQ(c.cboAcName->currentData().toLongLong(), 1101);
    EXPECT_EQ(c.cboAcHead->count(), 1);  // the one head placed with banks
    EXPECT_EQ(c.txtTo->value().toDate(), d(2026, 7, 1));
    c.txtTo->setValue(Value(d(2026, 8, 15)));
    // An empty from-date must come back empty, leaving the period open at its start.
    c.txtFrom->setValue(Value(Date()));
    c.chkRound->setChecked(true);
    // click() runs the connected handlers before it returns, so the answers can be read straight
    // away.
    c.cmdFill->click();
    const auto& a = c.answers();
    EXPECT_EQ(a.rtvalue, 2);
    EXPECT_EQ(a.accode, 1101);
    EXPECT_EQ(a.achead, kInvestmentHead);
    EXPECT_EQ(a.intsheduletdt, d(2026, 8, 15));
    EXPECT_TRUE(a.intshedulefdt.isEmpty());
    EXPECT_TRUE(a.RoundNearestInt);
    EXPECT_FALSE(c.isVisible());
}

TEST_F(TemplateBooks, TheFillerDialogOfCashCreditAndCharges)
{
    app();
    ClubAuto cc(s, d(2026, 7, 1), kCashCreditInterest);
    EXPECT_EQ(cc.lblDate->text(), " Int As On ");
    EXPECT_FALSE(cc.chkFill2Od->isHidden());
    EXPECT_TRUE(cc.chkFill2ZeroBal->isChecked());
    EXPECT_EQ(cc.cboAcName->currentData().toLongLong(), 606);
    EXPECT_EQ(cc.cboAcHead->currentData().toLongLong(), kCashCreditHead);
    cc.cmdCancel->click();
    // Result code 0 is what templateFillLines and clubautoFill take as a cancel.
    EXPECT_EQ(cc.answers().rtvalue, 0);

    ClubAuto ch(s, d(2026, 7, 1), kIncidentalCharges);
    EXPECT_EQ(ch.lblAmount->text(), "Charge Rs");
    EXPECT_EQ(ch.lblPeriod->text(), "Date from :");
    EXPECT_TRUE(ch.chkFillBalance->isHidden());
    EXPECT_FALSE(ch.txtAmount->isHidden());
    ch.cboAcName->setCurrentIndex(ch.cboAcName->findData(qlonglong(kSavingsHead)));
    // Qt emits activated for a user's choice, not for setCurrentIndex, so the test sends it by
    // hand to make the dialog follow the new account.
    emit ch.cboAcName->activated(ch.cboAcName->currentIndex());
    EXPECT_EQ(ch.cboAcHead->currentData().toLongLong(), kSavingsHead);  // fixed by the head
    EXPECT_FALSE(ch.cboAcHead->isEnabled());
    ch.txtAmount->setText("12.50");
    ch.cboSide->setCurrentIndex(1);
    ch.cmdFill->click();
    EXPECT_EQ(ch.answers().rtvalue, 2);
    EXPECT_EQ(ch.answers().amount, money("12.50"));
    // The second entry of the side box gives 212, which the charge fill puts on the credit side;
    // any other value goes to debit.
    EXPECT_EQ(ch.answers().crdrprefix, 212);
    EXPECT_EQ(ch.answers().intdt, d(2026, 7, 1));
    EXPECT_EQ(s.date("mfdt"), d(2026, 7, 1));

    ClubAuto plain(s, d(2026, 7, 1), kPlainFill);
    EXPECT_TRUE(plain.cmdMore->isHidden());
    EXPECT_TRUE(plain.chkFillBalance->isHidden());
    EXPECT_TRUE(plain.lblAmount->isHidden());
}
