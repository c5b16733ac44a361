// `mastfind`, "Find ...": the account finder of the masters. An account number typed in full
// returns that account at once; anything else opens the match list `mastfil` with the typed
// texts, and the finder stays open until the list hands back an account or the clerk cancels.
#pragma once

#include "controls/DateControls.h"
#include "finders/FinderRows.h"
#include "widgets/OurForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace vemora::finders {

extern const char* const kSelectHead;

class MastFind : public widgets::OurForm {
    Q_OBJECT
public:
    MastFind(Session& s, int64_t head, int64_t supergrp, QWidget* parent = nullptr);

    QComboBox* cboHead;  // one entry: the head, when acmast holds it as a head
    QLineEdit* txtAccount;
    QLineEdit* txtName;
    QLineEdit* txtPname;
    controls::DateControl* asOn;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    // The match list that Ok opens; the default runs `mastfil`. Tests put their own.
    std::function<int64_t(const Filter&, int64_t supergrp, int64_t head, const Date& asOn)>
        matchList;

public slots:
    void ok();

private:
    int64_t m_head;
    int64_t m_supergrp;
};

// The finder, modal: the chosen `accode`, or 0.
int64_t mastfind(Session& s, int64_t head, int64_t supergrp, QWidget* parent = nullptr);

}  // namespace vemora::finders
