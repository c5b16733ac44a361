// `subno`: the number of a sub-account typed under a head (`searchprefix`); on leaving the
// box the account is looked up by head and number, `rcode` is set (0 when not found) and
// written to the bound code field (`linkedcode`); a number that fits no account is said so.
#pragma once

#include "session/Session.h"
#include "widgets/Bound.h"

#include <QLineEdit>

#include <functional>

namespace vemora::controls {

// The message for a typed number that is no account of the head.
std::string noSuchAccount(const std::string& typed);

class SubNo : public QLineEdit, public widgets::Bound {
    Q_OBJECT
public:
    explicit SubNo(Session& s, QWidget* parent = nullptr);

    int64_t searchprefix = 0;
    int64_t rcode = 0;
    // The auto-fill dialogs' own step after the look-up.
    std::function<void()> usermethod;
    // Offers a choice when the number is not found or `downclk` is true (the sub-account
    // list); returns the chosen `accode`, 0 for none.
    std::function<int64_t(int64_t head, const std::string& typed, bool downclk)> onNotFound;

    // The lost-focus step: looks the typed number up under the head.
    void lostFocus(bool downclk = false);
    // A number is typed that is no account of the head; `refusals` counts the times the box
    // said so.
    bool notFound() const;
    int refusals = 0;
    // Clears the account (its head changed).
    void clearAccount();

    // The bound value is the account's code; the box shows its number.
    Value value() const override { return Value(rcode); }
    void setValue(const Value& v) override;
    void setEditable(bool e) override { setReadOnly(!e); }
    QWidget* widget() override { return this; }

signals:
    // After each look-up or clearing: the screen shows the account's party.
    void programmaticChange();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    Session& m_s;
    QString m_entryText;
};

}  // namespace vemora::controls
