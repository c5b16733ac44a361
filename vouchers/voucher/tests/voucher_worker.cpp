// Saves vouchers of three lines through the voucher form class, all of one series, and writes
// the numbers they were given, one a line.
//   voucher_worker APPFOLDER COUNT OUTFILE
#include "startup/Startup.h"
#include "voucher/VoucherForm.h"

#include <fstream>
#include <iostream>

// Drives the form as a clerk would, without a window loop. The exit code is 0 when all vouchers
// were saved, 1 when anything was refused or threw, and 2 for a wrong call. A COUNT that is not a
// number reads as 0 and gives an empty output file.
int main(int argc, char** argv)
{
    using namespace vemora;
    using namespace vemora::vouchers;
    if (argc != 4) {
        std::cerr << "usage: voucher_worker APPFOLDER COUNT OUTFILE\n";
        return 2;
    }
    try {
        ScriptedPrompter prompter;
        Session s(prompter, argv[1]);
        openCompany(s, "1");
        s.signIn({2, "CLERK", {}});
        forms::Workspace ws(s);
        VoucherForm form(ws);
        forms::RecordToolbar bar(ws, form.config, form);
        form.attach(bar);
        form.Init();
        std::ofstream out(argv[3]);
        const auto fifty = Decimal::fromString("50.00"), hundred = Decimal::fromString("100.00");
        for (int i = 0, n = std::atoi(argv[2]); i < n; ++i) {
            // The same button starts a voucher and, at the second click below, saves it.
            if (!form.clickAdd())
                throw std::runtime_error("Add refused");
            auto& h = form.ebillmast();
            h.set("dt", s.yearStart());
            auto& l = form.vvoucher();
            setHead(s, l, 0, kCash);
            // One cash debit of 100.00 faces two credits of 50.00, so the voucher balances.
            setAmount(l, 0, true, hundred);
            for (int64_t head : {int64_t(2003), int64_t(2005)}) {  // the test books' plain heads
                int row = l.appendBlank();
                setHead(s, l, row, head);
                setAmount(l, row, false, fifty);
            }
            if (!form.clickAdd())
                throw std::runtime_error("Save refused: "
                                         + (prompter.shown.empty() ? std::string()
                                                                   : prompter.shown.back().text));
            // Read only after the save succeeded, so numbers of vouchers that failed do not reach
            // the file.
            out << h.get("vcno").toInt() << '\n';
        }
    } catch (const std::exception& e) {
        std::cerr << "voucher_worker: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
