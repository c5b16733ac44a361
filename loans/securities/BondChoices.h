// The loan master's bond papers: the check boxes "Surity Bond" and "Promisary Note" that a
// surety loan shows (when setting 1748 is not 0, both ticked at start), and the printing of the
// papers of the account shown, as the Print button of the record toolbar asks for it.
#pragma once

#include "session/Session.h"

#include <QCheckBox>
#include <QWidget>

namespace vemora::securities {

class BondChoices : public QWidget {
    Q_OBJECT
public:
    BondChoices(Session& s, int64_t kind, QWidget* parent = nullptr);

    // Whether the kind prints bonds at all (jewel and surety loans).
    bool prints() const;
    // Prints the stored account's papers; `hmno` the member-number box's text.
    void print(int64_t accode, const std::string& hmno);

    QCheckBox* chksubond;
    QCheckBox* chkpronote;

private:
    Session& m_s;
    int64_t m_kind;
};

}  // namespace vemora::securities
