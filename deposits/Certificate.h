// The deposit certificate and the savings-account master sheet: the layout an account prints
// by its kind and the settings, the cursor `stpoint` with the values handed to the layout,
// and the record toolbar's Print (the balance and format checks, then the printer).
#pragma once

#include "deposits/DepositRecord.h"
#include "report/ReportJob.h"

namespace vemora::deposits {

extern const char* const kFinaliseEntries;  // " Finalise all accounting entries before ..."
extern const char* const kNoCertificateFormat;

// "DepoMast" for a savings account; "Ccerti" + format for a cash certificate under setting
// 1767, else "fdcerti" + format; "K" after either under setting 1643.
std::string certificateLayout(Session& s, int64_t kind, int64_t format);

// The kinds that print: savings, fixed, cash certificate, current and permanent deposits.
bool certificateKind(int64_t kind);

struct CertificateData {
    // One row per joint member of the account, at least one: the account's party and terms,
    // the introducer, the remarks class, the name with its salutation, the joint member, and
    // the Kannada twin's name and address for the Kannada layouts.
    db::Cursor stpoint;
    // NomineeName and NomineeNamek as nomineename1, nomineerelation1, nomineename2 ... and
    // nomineenamek1, nomineerelationk1 ...; the Kannada place names, salutation, captions,
    // interest interval, schedule total, head names, mode of operation and opened-by.
    report::ReportVariables values;
};
// From the account's saved rows and, for the captions and Kannada names, its edit copies.
CertificateData certificateData(DepositRecord& r);

enum class CertificateOutput { Printer, Preview };

// The Print button: the balance test of setting 1641, the format number, the kind; then the
// first row of `stpoint` printed with its layout. The layout's name when it was sent to the
// printer or the preview; empty when a check stopped it or nothing was printed.
std::string printCertificate(DepositRecord& r, CertificateOutput how);

}  // namespace vemora::deposits
