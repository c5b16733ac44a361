// The template button's fill from the filler dialog's answers (templates 1810, 1829, 1837):
// the interest of the cash-credit loans transferred into them, the incidental charge of each
// account, and the plain fill of every account of a head without amounts.
#pragma once

#include "periodic/PreparedLines.h"
#include "templates/FillerAnswers.h"

namespace vemora::templates {

// The lines the answers give; empty after a cancel (`rtvalue` 0).
periodic::Prepared templateFillLines(Session& s, int64_t id, const FillerAnswers& a,
                                     const periodic::Progress& progress = {});

// `clubauto`'s hand-off: asks the dialog, prepares the lines and, unless cancelled, follows
// the voucher's lines with them. Returns the dialog's result code.
int clubautoFill(vouchers::VoucherForm& f, const Date& voucherDate, int64_t id,
                 const std::function<FillerAnswers(const Date&, int64_t)>& ask,
                 const periodic::Progress& progress = {});

}  // namespace vemora::templates
