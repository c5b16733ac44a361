/*
 * Makes the finder dialogs reachable by name in the screen registry, which hands back an unshown
 * modal dialog, and through hand-offs that a voucher form calls with itself, where the pickers
 * return the chosen number directly.
 */
#include "voucherfind/VoucherFinderScreens.h"

#include "types/Text.h"
#include "voucher/VoucherForm.h"
#include "voucherfind/ChkNo.h"
#include "voucherfind/VFilter.h"

namespace vemora::vouchers {

void registerVoucherFinderScreens(ui::ScreenRegistry& r)
{
    r.add("vfilter", [](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        // Without arguments, or with a kind of 0, the finder opens on kind 1.
        int64_t kind = args.empty() || args[0].toInt() == 0 ? 1 : args[0].toInt();
        // The size is tested before args[1] is read, and blanks and case are ignored, so " skmast
        // " selects the bill-type mode too.
        bool billTypes = args.size() > 1 && db::upper(trim(args[1].toText())) == "SKMAST";
        auto* f = new VFilter(s, billTypes ? VFilter::Mode::BillType : VFilter::Mode::Finder,
                              finderKinds(s), kind, p);
        f->setModal(true);
        return f;
    });
    r.add("vclone", [](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        int64_t kind = args.empty() || args[0].toInt() == 0 ? 1 : args[0].toInt();
        auto* f = new VFilter(s, VFilter::Mode::Clone, kindsOf(s, {kind}), kind, p);
        f->setModal(true);
        return f;
    });
}

void fillFinderHandoffs(VoucherHandoffs& h)
{
    h.finder = [](VoucherForm& f) {
        // With no voucher loaded the kind falls to the first one the form offers; if there is none
        // either, 0 goes through and no kind is preselected.
        int64_t kind = f.ebillmast().empty() ? 0 : f.ebillmast().get("vctype").toInt();
        if (kind == 0 && !f.kindsOffered.empty())
            kind = f.kindsOffered.front();
        return vfilter(f.session(), kind);
    };
    h.cloner = [](VoucherForm& f) {
        int64_t kind = f.ebillmast().empty() ? 0 : f.ebillmast().get("vctype").toInt();
        return vclone(f.session(), kind == 0 ? 1 : kind);
    };
    h.chequeCheck = [](VoucherForm& f) { chkno(f.workspace()); };
}

}  // namespace vemora::vouchers
