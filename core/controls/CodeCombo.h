// The base of the code combo boxes: a list of names with their codes from a row source, the
// code bound to a field, `defaultitem` for an empty field, `allowblank`, `llimittolist`, and
// `ovalue`. A change acts only while the screen may act (adding or editing).
#pragma once

#include "controls/RowSources.h"
#include "widgets/Bound.h"

#include <QComboBox>

namespace vemora::controls {

class CodeCombo : public QComboBox, public widgets::Bound {
    Q_OBJECT
public:
    explicit CodeCombo(Session& s, QWidget* parent = nullptr);

    RowSource rowsource;
    // Code taken when the bound value is empty; 0 and -1 take none.
    Value defaultitem = Value(0);
    bool allowblank = true;
    bool llimittolist = false;

    // Runs the row source again and fills the list, keeping the value.
    void Init();
    const Choices& rows() const { return m_rows; }

    // The chosen code (0 when none); with a text field bound, the chosen name.
    Value value() const override;
    void setValue(const Value& v) override;
    void setEditable(bool e) override;
    QWidget* widget() override { return this; }
    QString displayvalue() const { return currentText(); }

    // Takes what the clerk typed or picked; false when it was refused.
    bool commit();
    // A typed item is committed (checked against the list), as on leaving the box.
    void takeTyped() override;

signals:
    // A change by the clerk, after the field took it (`ovalue` holds the value on entry).
    void valueChanged(const Value& v);

protected:
    // A typed name not in the list; the code of a new item, or empty to refuse.
    virtual std::optional<Value> acceptNew(const std::string& name);
    // What the box does after a change (a head clears its sub-account).
    virtual void changed() {}
    Session& session() { return m_s; }
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool boundToText() const;
    bool isEmptyCode(const Value& v) const;
    void show(const Value& v);
    QString shownText() const;
    bool refuse(const char* message);

    Session& m_s;
    Choices m_rows;
    Value m_shown;  // the value the box shows
};

extern const char* const kChooseFromList;
extern const char* const kChooseAnItem;

}  // namespace vemora::controls
