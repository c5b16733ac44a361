/*
 * Fills a screen registry by calling the modules' register functions in turn, and joins modules to
 * one another by handing them tables of callbacks. Each table is a function-local static, built
 * the first time it is asked for and then shared by the registrations that take it. The tables
 * outlive any registry, so registering into a second registry reuses them. The auto-fill table is
 * reached only through a callback in the voucher table, when that callback runs.
 */
#include "app/Screens.h"

#include "amendscreen/AmendScreens.h"
#include "autofilla/AutoFillADialog.h"
#include "autofillnew/AutoFillNewDialog.h"
#include "balances/Balances.h"
#include "card/CardScreens.h"
#include "codelists/CodeListScreens.h"
#include "collection/CcAction.h"
#include "deposits/DepositScreens.h"
#include "deposits/ledger/Depledger.h"
#include "deposits/standing/Standinst.h"
#include "dialogs/DialogScreens.h"
#include "finders/FinderScreens.h"
#include "handoff/RemarkViewer.h"
#include "intupto/GetIntDtByAmt.h"
#include "ledger/LedgerScreens.h"
#include "loanmast/LoanScreens.h"
#include "screen/ItemSalesK.h"
#include "member/MemberScreens.h"
#include "memo/Memovou.h"
#include "opening/OpeningScreens.h"
#include "paydemand/PayDemandScreens.h"
#include "pickers/PickerScreens.h"
#include "instruments/InstrumentScreens.h"
#include "invoice/PrintBill.h"
#include "posting/Posting.h"
#include "receipt/Receipt.h"
#include "reference/ReferenceScreens.h"
#include "slips/PrintSlip.h"
#include "templates/TemplateHandoffs.h"
#include "screen/ExportDialog.h"
#include "securities/SecurityScreens.h"
#include "ui/KannadaComponent.h"
#include "voucherfind/VoucherFinderScreens.h"

namespace vemora::app {

namespace {

// What later parts plug into the auto-fill dialog (the interest-upto date search).
autofill::AutoFillNewHandoffs& autoFillNewHandoffs()
{
    // The lambda runs once, at the first call. Later calls return the same object, so a change
    // made through the returned reference is seen wherever the table is used.
    static autofill::AutoFillNewHandoffs h = [] {
        autofill::AutoFillNewHandoffs made;
        made.getintdtbyamt = intupto::getintdtbyamt;
        return made;
    }();
    return h;
}

// What later screens plug into the voucher screens (auto-fill, templates, slips, finder);
// it lives as long as the program.
vouchers::VoucherHandoffs& voucherHandoffs()
{
    static vouchers::VoucherHandoffs h = [] {
        vouchers::VoucherHandoffs made;
        made.printSlip = vouchers::printSlip;
        made.vouchremark = autofill::vouchremark;
        made.autofilla = autofilla::autofilla;
        // The callback's signature has no place for the auto-fill table, so the lambda supplies
        // it. The table is looked up when the callback runs, not while this one is being built.
        made.autofillnew = [](vouchers::VoucherForm& f, const vouchers::AutoFillCall& c) {
            autofill::runAutoFillNew(f, c, autoFillNewHandoffs());
        };
        // Both calls get the table after the assignments above, so a callback they also set would
        // replace the one set here.
        vouchers::fillFinderHandoffs(made);
        templates::fillTemplateHandoffs(made);
        return made;
    }();
    return h;
}

// The dialogs the loan master's detail and schedule buttons open.
const loans::LoanDialogs& loanDialogs()
{
    static const loans::LoanDialogs d = [] {
        // Starts from the standard dialogs and adds to them. The finished table is const, so a
        // further dialog has to be added inside this lambda.
        loans::LoanDialogs made = loans::standardLoanDialogs();
        opening::addOpeningScreen(made);
        // The two standing instruction entries differ only in the register they pass, Old or New;
        // both open beside the parent given in the call.
        made.addScreen(loans::screen::StandingInstructions, [](const loans::ScreenCall& c) {
            standing::openBeside(standing::Register::Old, c.parent);
        });
        made.addScreen(loans::screen::StandingInstructionsNew, [](const loans::ScreenCall& c) {
            standing::openBeside(standing::Register::New, c.parent);
        });
        made.addScreen(loans::screen::LedgerCard, loanledger::ledgerCardScreen());
        return made;
    }();
    return d;
}

// What later parts plug into the item bills (posting, stock rows, the bill's print).
items::ItemBillHandoffs& itemBillHandoffs()
{
    static items::ItemBillHandoffs h = [] {
        items::ItemBillHandoffs made;
        items::fillPostingHandoffs(made);
        items::fillInvoiceHandoffs(made);
        return made;
    }();
    return h;
}

}  // namespace

void registerAllScreens(ui::ScreenRegistry& r)
{
    ui::registerCoreScreens(r);
    dialogs::registerDialogScreens(r);
    pickers::registerPickerScreens(r, [](Session& s, int64_t head, const Date& on) {
        return balances::opbal(s, head, on);
    });
    finders::registerFinderScreens(r);
    member::registerMemberScreens(r);
    ledger::registerLedgerScreens(r);
    deposits::registerDepositScreens(r);
    deposits::registerDepositDialogs(r);
    depledger::registerDepledger(r);
    standing::registerStandingScreens(r);
    // The loan screens and the loan cards further down take the same dialog table, so a dialog
    // added in loanDialogs() is there for both.
    loans::registerLoanScreens(r, loanDialogs());
    securities::registerSecurityScreens(r);
    opening::registerOpeningScreens(r);
    loanledger::registerLoanCardScreens(r, loanDialogs());
    amendscreen::registerAmendScreens(r);
    // Captures nothing and asks for the component at each call rather than at registration, so one
    // small function can be handed to several modules.
    auto getbashe = [](const std::string& roman) {
        return ui::KannadaComponent::instance().getbashe(roman);
    };
    codelists::registerCodeListScreens(r, getbashe);
    vouchers::registerReceiptScreen(r, voucherHandoffs(), getbashe);
    vouchers::registerMemoScreen(r, voucherHandoffs(), getbashe);
    paydemand::registerPayDemandScreen(r);
    vouchers::registerCollectionScreens(r, voucherHandoffs(), getbashe);
    vouchers::instruments::registerInstrumentScreen(r);
    vouchers::registerVoucherFinderScreens(r);
    items::registerItemScreens(r, voucherHandoffs(), itemBillHandoffs(), getbashe);
    items::reference::registerReferenceScreens(r);
    migration::registerExportScreen(r);
}

}  // namespace vemora::app
