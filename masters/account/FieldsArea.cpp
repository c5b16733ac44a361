#include "account/FieldsArea.h"

#include <QHBoxLayout>

namespace vemora::account {

FieldsArea::FieldsArea(widgets::OurForm& form, QWidget* parent) : QWidget(parent), m_form(form)
{
}

widgets::Bound* FieldsArea::control(const std::string& field) const
{
    return widgets::findBound(m_controls, field);
}

void FieldsArea::redraw()
{
    for (auto* b : m_controls)
        b->readFromBuffer();
}

void FieldsArea::adopt(widgets::Bound* b)
{
    m_form.addBound(b);
    m_controls.push_back(b);
}

void FieldsArea::group(const char* name, std::initializer_list<QWidget*> widgets)
{
    auto& g = m_groups[name];
    g.insert(g.end(), widgets.begin(), widgets.end());
}

void FieldsArea::show(const char* name, bool shown)
{
    for (QWidget* w : m_groups[name])
        w->setVisible(shown);
}

QLabel* FieldsArea::label(const QString& caption, QWidget* buddy)
{
    return widgets::label(caption, buddy, this);
}

std::pair<QGridLayout*, QGridLayout*> FieldsArea::columns()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    for (auto* g : {left, right}) {
        g->setVerticalSpacing(2);
        row->addLayout(g, 1);
    }
    return {left, right};
}

void FieldsArea::put(QGridLayout* g, int row, QWidget* caption, QWidget* box, int span)
{
    if (caption)
        g->addWidget(caption, row, 0);
    g->addWidget(box, row, 1, 1, span);
}

}  // namespace vemora::account
