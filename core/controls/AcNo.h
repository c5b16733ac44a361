// `acno`: a head entry box that hands its keys to its popup list `aclist` and binds the
// chosen head's code; a change of head clears the dependent sub-account box. `itno` is the
// same box over the items.
#pragma once

#include "controls/AcList.h"
#include "widgets/Bound.h"

#include <QLineEdit>

namespace vemora::controls {

class SubNo;

class AcNo : public QLineEdit, public widgets::Bound {
    Q_OBJECT
public:
    AcNo(Session& s, AcList* linkedaclist, QWidget* parent = nullptr);

    AcList* linkedaclist;
    SubNo* linkedchild = nullptr;
    int rowno = 0, colno = 0;  // the grid cell the box edits
    Value rcode = Value(0);
    QString displayvalue() const { return text(); }

    // Validation; `changedfromlist` is true when the value was just chosen from the list.
    void validate(bool changedfromlist);

    // The bound value is the head's code; the box shows its text.
    Value value() const override { return rcode; }
    void setValue(const Value& v) override;
    void setEditable(bool e) override { setReadOnly(!e); }
    QWidget* widget() override { return this; }

signals:
    void validated();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void takeChoice();
};

class ItNo : public AcNo {
    Q_OBJECT
public:
    ItNo(Session& s, AcList* itlist, QWidget* parent = nullptr);
};

}  // namespace vemora::controls
