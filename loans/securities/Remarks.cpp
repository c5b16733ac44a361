/*
 * Shows one memo field of the caller's workspace in a modal box and puts the text back in the
 * buffer when the box closes. The source string is split into alias and field first, and the edit
 * box is bound to that pair.
 */
#include "securities/Remarks.h"

#include "types/Text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vemora::securities {

// Splits at the first dot and lowers both halves: "LOAN.Remarks" gives `loan` and `remarks`, and
// "a.b.c" gives `a` and `b.c`. Text without a dot falls back to the default pair.
std::pair<std::string, std::string> remarksSource(const std::string& mcntsource)
{
    std::string s = trim(mcntsource);
    auto dot = s.find('.');
    if (s.empty() || dot == std::string::npos)
        return {"eloan", "remarks"};
    return {db::lower(s.substr(0, dot)), db::lower(s.substr(dot + 1))};
}

Remarks::Remarks(forms::Workspace& callers, bool isenable, const std::string& mcntsource,
                 QWidget* parent)
    : OurForm(callers, parent), edtRemarks(new widgets::EditBox(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)), m_readOnly(isenable)
{
    setModal(true);
    setWindowTitle(trim(mcntsource).empty() ? "Other Security Details and Remarks"
                                            : "Remarks");
    auto [alias, field] = remarksSource(mcntsource);
    edtRemarks->setObjectName("edtRemarks");
    edtRemarks->allowenter = true;
    edtRemarks->uppercase = true;
    // The box is handed the address of the workspace's buffer, and it must be bound before it can
    // read its text.
    edtRemarks->bind(&workspace().buffer(alias), field);
    edtRemarks->readFromBuffer();
    edtRemarks->setEditable(!isenable);
    addBound(edtRemarks);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* box = new QVBoxLayout(this);
    box->addWidget(edtRemarks);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    box->addLayout(buttons);
    resize(600, 300);
}

// Close and Escape both end in done() in Qt, so the text is written back either way; leaving the
// dialog does not discard typing. A read-only box writes nothing.
void Remarks::done(int r)
{
    if (!m_readOnly)
        edtRemarks->writeToBuffer();
    OurForm::done(r);
}

void remarks(forms::Workspace& callers, bool isenable, const std::string& mcntsource,
             QWidget* parent)
{
    Remarks dialog(callers, isenable, mcntsource, parent);
    dialog.runModal();
}

}  // namespace vemora::securities
