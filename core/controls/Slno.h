// `slno`: the number box of an account or voucher, bound to its number text. Leaving it
// splits the typed text into prefix, number and suffix, writes the parts and the stored (padded)
// text into the row, shows the number as clerks read it ("A-10"), and checks that no other row
// of the series holds a typed number; a bare number typed under a head with a prefix takes it
// (FD-5 for "5"). An empty number stays empty here: the save gives it the next of the series
// (takeAccountNumber, takeNumber).
#pragma once

#include "library/NumberSeries.h"
#include "widgets/Bound.h"

#include <QLineEdit>

namespace vemora::controls {

class Slno : public QLineEdit, public widgets::Bound {
    Q_OBJECT
public:
    Slno(Session& s, NumberedTable table, QWidget* parent = nullptr);

    int64_t jnoid = 0;  // the series; screens set it from the chosen head
    int64_t jhead = 0;  // the chosen head: a number typed without a prefix takes the head's
    NumberedTable jsearchalias;

    // The lost-focus step: empty when the number is acceptable, else the message. The
    // masters call it again from their save checks.
    std::string lostFocusStep();
    std::string lastMessage;

    // The stored text while the number shown is the one read; else the text typed.
    Value value() const override;
    void setValue(const Value& v) override;
    void setEditable(bool e) override { setReadOnly(!e); }
    QWidget* widget() override { return this; }

signals:
    void refused(const QString& message);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void show(const std::string& stored);

    Session& m_s;
    std::string m_stored;
    QString m_shown;
};

}  // namespace vemora::controls
