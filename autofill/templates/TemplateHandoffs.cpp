/*
 * Fills the voucher screens' callbacks with the template fills and periodic processes. The two
 * template entries are wrapped in lambdas because they also need a progress window and the filler
 * dialog; the other four are assigned directly.
 */
#include "templates/TemplateHandoffs.h"

#include "periodic/PayDemandDialog.h"
#include "periodic/PeriodicDialogs.h"
#include "periodic/RunProgress.h"
#include "templates/ClubAuto.h"
#include "templates/InterestTransfer.h"
#include "templates/TemplateFill.h"
#include "voucher/VoucherForm.h"

#include <QApplication>

namespace vemora::templates {

namespace {

// The result holds the form by reference, so it must not outlive the form; both callers below use
// it within a single call.
AskFiller dialogOf(vouchers::VoucherForm& f)
{
    return [&f](const Date& dt, int64_t id) {
        return askFiller(f.session(), dt, id, QApplication::activeWindow());
    };
}

}  // namespace

void fillTemplateHandoffs(vouchers::VoucherHandoffs& h)
{
    h.templateProgram = [](vouchers::VoucherForm& f, int64_t id) {
        periodic::RunProgress progress("Interest transfer", QApplication::activeWindow());
        return templateProgram(f, id, dialogOf(f), progress.callback());
    };
    h.clubauto = [](vouchers::VoucherForm& f, const Date& dt, int64_t id) {
        periodic::RunProgress progress("Template fill", QApplication::activeWindow());
        return clubautoFill(f, dt, id, dialogOf(f), progress.callback());
    };
    h.divitransfer = periodic::divitransfer;
    h.lastoloan = periodic::lastoloan;
    h.sbminbalpenal = periodic::sbminbalpenal;
    h.paydmdadj = periodic::paydmdadj;
}

}  // namespace vemora::templates
