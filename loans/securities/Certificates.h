// `nscdetail` "Nsc certificate details" and `cropdetail` "Crop Details": grids over the loan
// master's `vnsc` and `vcropdet` in its workspace. The crop is chosen from the crops' list and
// its amount is the sum of the borrower's own fund and the bank's. They save nothing.
#pragma once

#include "securities/SecurityGrid.h"

namespace vemora::securities {

class Certificates : public SecurityGrid {
    Q_OBJECT
public:
    // `isenable` true: read-only.
    Certificates(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);
};

class Crops : public SecurityGrid {
    Q_OBJECT
public:
    enum Column { ColCrop, ColOwn, ColBank, ColAmount };
    Crops(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);

protected:
    void cellLeft(int row, int column) override;
};

void nscdetail(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);
void cropdetail(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);

}  // namespace vemora::securities
