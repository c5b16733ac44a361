// `datecontrol`, `frdt` and `todt`: a container with one date box `txtdt` typed day/month/year.
// The from-date box is the screen's `fdt` and the to-date box its `tdt`.
#pragma once

#include "widgets/ThinControls.h"

namespace vemora::controls {

class DateControl : public QWidget {
    Q_OBJECT
public:
    explicit DateControl(QWidget* parent = nullptr);

    widgets::DateBox* txtdt;
    Date date() const { return txtdt->value().toDate(); }
    void setDate(const Date& d);

signals:
    void dateChanged(const Date& d);

protected:
    // The screen's date that the box stands for (`fdt`, `tdt`); null for a single date.
    virtual Date* screenDate() { return nullptr; }

private:
    void changed();
};

// The from-date of a range: the screen's `fdt`.
class Frdt : public DateControl {
    Q_OBJECT
public:
    using DateControl::DateControl;

protected:
    Date* screenDate() override;
};

// The to-date of a range: the screen's `tdt`.
class Todt : public DateControl {
    Q_OBJECT
public:
    using DateControl::DateControl;

protected:
    Date* screenDate() override;
};

}  // namespace vemora::controls
