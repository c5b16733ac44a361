// The terms area the account masters build their own boxes in: each box bound to its field and
// registered with the screen, named groups of boxes shown or hidden with their captions, and
// the two columns of captions and boxes they are laid out in.
#pragma once

#include "widgets/OurForm.h"

#include <QGridLayout>
#include <QLabel>

#include <map>
#include <utility>

namespace vemora::account {

class FieldsArea : public QWidget {
public:
    FieldsArea(widgets::OurForm& form, QWidget* parent);

    // The boxes of the area by their field, and every box of the area.
    widgets::Bound* control(const std::string& field) const;
    const std::vector<widgets::Bound*>& controls() const { return m_controls; }
    // The area's boxes show their fields again.
    void redraw();

protected:
    widgets::OurForm& form() { return m_form; }
    // The box named and bound to the field, one of the screen's bound controls.
    template <class W>
    W* bound(W* w, forms::EditBuffer& buffer, const char* field)
    {
        w->setObjectName(field);
        w->bind(&buffer, field);
        m_form.addBound(w);
        m_controls.push_back(w);
        return w;
    }
    // A box bound elsewhere (a part of a compound box) that counts among the area's boxes.
    void adopt(widgets::Bound* b);
    void group(const char* name, std::initializer_list<QWidget*> widgets);
    void show(const char* name, bool shown);
    QLabel* label(const QString& caption, QWidget* buddy);
    // The two columns, side by side.
    std::pair<QGridLayout*, QGridLayout*> columns();
    // A caption (or none) and its box in a row of a column, the box over `span` columns.
    static void put(QGridLayout* g, int row, QWidget* caption, QWidget* box, int span = 3);

private:
    widgets::OurForm& m_form;
    std::vector<widgets::Bound*> m_controls;
    std::map<std::string, std::vector<QWidget*>> m_groups;
};

}  // namespace vemora::account
