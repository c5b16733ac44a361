// The frame every auto-fill dialog runs in, on the voucher form's workspace: the party and the
// `autofill` row a fill starts with, and AUTO FILL's replacing of the fill's earlier lines, the
// lines it writes with their display texts, and its notes (`enar.rem`, the party's `vvorem` row).
#pragma once

#include "voucher/VoucherForm.h"

#include <string>
#include <vector>

namespace vemora::autofill {

struct FillParty {
    int64_t accode = 0;  // the head posted
    int64_t achead = 0;  // the party head
    int64_t acno = 0;    // the party account
};

// What a dialog keeps of the hand-off from its start to its AUTO FILL.
struct Fill {
    vouchers::AutoFillCall call;
    FillParty party;
    int64_t fillid = 0;  // this fill's number: -1 the header's, else 1 and up
    Decimal amount;      // the amount to fill: of the fill's earlier run when there was one
    Date vdt;            // the voucher date (the working date when the voucher has none)
    int64_t memhead = 0, mno = 0;
    bool fromHeader() const { return call.from == 1; }
    // A fill of the receipt side: from the header of a receipt, or from a credit line.
    bool receiptSide() const;
    bool paymentSide() const;
};

// The start of a fill: the party from the call (from the header) or from the line at its
// position, the fill's number (its own when it has a row in `autofill`, a new one otherwise)
// and its amount. A fill from a line whose position holds no line has no party.
Fill startFill(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call);

// The `autofill` row of a fill number; -1 when there is none.
int fillRow(vouchers::VoucherForm& f, int64_t fillid);

// A line that a fill writes, on the party's head and account.
struct FillLine {
    int64_t accode = 0;  // the head posted
    Decimal dr = Decimal::fromUnits(0, 2), cr = Decimal::fromUnits(0, 2);
    std::string remarks;
    Date intdt;
    Decimal roundints = Decimal::fromUnits(0, 2), vrbtadj = Decimal::fromUnits(0, 2);
    bool pt = false;  // made by the program: its amount cells are read-only
};

struct FillNotes {
    std::string narration;  // the block appended to the narration's `rem` after its text
    bool vorem = false;     // the party's `vvorem` row is written
    std::string status;     // its status text: 254 characters, the rest leads its `rem`
    std::string remark;     // the notes box text
};

// AUTO FILL's frame. With no lines to write nothing is changed and false comes back: the
// clerk's line stays. Otherwise the line the fill started from (a line fill) and every line
// of the fill's earlier run and every line without a head go, the lines are written in the
// order given, the notes are written, every line with a party head gets that head's prefix
// and the fill's `autofill` row takes its party, side and amount.
bool applyFill(vouchers::VoucherForm& f, const Fill& fill, const std::vector<FillLine>& lines,
               const FillNotes& notes);

// The party's row of the fill notes (one per party account): status and remark replaced.
void writeVoremRow(forms::EditBuffer& vvorem, int64_t lp, const FillParty& party,
                   const std::string& status, const std::string& remark);

// A long text with another block appended after its text without trailing blanks.
std::string appendBlock(const std::string& text, const std::string& block);

// The line break of the fill notes.
inline constexpr const char* kBreak = "\n";

}  // namespace vemora::autofill
