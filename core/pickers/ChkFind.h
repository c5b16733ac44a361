// `chkfind` and `chkfind1`, "Fast Finder": a number typed (with a date range for `chkfind`)
// finds a row of the caller's table, whose key is handed back; 0 with "Such no is not found "
// otherwise, and 0 on Close.
#pragma once

#include "controls/DateControls.h"
#include "pickers/NumberSearch.h"
#include "widgets/OurForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vemora::pickers {

class ChkFind : public widgets::OurForm {
    Q_OBJECT
public:
    // Table (default `consmast`), caption of the number box (default " No"), key field
    // (default `cid`). `byReference`: `chkfind1`, which searches `ref` without dates.
    ChkFind(Session& s, const std::string& table = {}, const std::string& caption = {},
            const std::string& key = {}, bool byReference = false, QWidget* parent = nullptr);

    std::string mastfile, prykey;
    bool byReference;

    QLabel* lblNo;
    QLineEdit* txtNo;
    QCheckBox* chkRange;
    controls::DateControl *fromDate, *toDate;
    QLabel *lblAmount;
    QLineEdit* txtAmount;  // kept hidden
    QPushButton *cmdOk, *cmdClose;

public slots:
    void ok();
};

// `chkfind1`.
class ChkFind1 : public ChkFind {
    Q_OBJECT
public:
    ChkFind1(Session& s, const std::string& table = {}, const std::string& caption = {},
             const std::string& key = {}, QWidget* parent = nullptr)
        : ChkFind(s, table, caption, key, true, parent)
    {
    }
};

}  // namespace vemora::pickers
