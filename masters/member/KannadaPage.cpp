/*
 * Lays out the Kannada page and binds its boxes to ekacmast, registering each with the form. The
 * Roman-letter boxes also report to eventFilter, which shows the same field's value from m_eacmast
 * in the reference box while one has the focus. That buffer is held by reference and must outlive
 * the page.
 */
#include "member/KannadaPage.h"

#include "party/KannadaTwin.h"

#include <QEvent>
#include <QGridLayout>

namespace vemora::member {

namespace {

void colour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

}  // namespace

KannadaPage::KannadaPage(widgets::OurForm& form, forms::EditBuffer& ekacmast,
                         forms::EditBuffer& eacmast, const MemberSettings& settings,
                         controls::Transliterate transliterate, QWidget* parent)
    : QWidget(parent), reference(new QLineEdit(this)), m_eacmast(eacmast)
{
    auto* grid = new QGridLayout(this);
    // One counter runs through the pairs, the places and the reference box, so each gets a grid
    // row of its own. The caption must be added before the statement that increments it.
    int row = 0;
    for (const party::TwinPair& p : party::twinPairs()) {
        auto* pair = new controls::KannadaPair(form.session(), transliterate, this);
        pair->setObjectName(QString("k") + p.english);
        pair->bind(&ekacmast, p.english, p.kannada);
        pair->modienglish->installEventFilter(this);
        form.addBound(pair->modienglish);
        form.addBound(pair->trnskannada);
        grid->addWidget(controls::kannadaCaption(transliterate, p.label, this), row, 0);
        grid->addWidget(pair, row++, 1);
        pairs.push_back(pair);
    }
    const std::pair<const char*, std::string> placeRows[] = {
        {"kadd2", settings.villageCaption},
        {"kadd3", settings.postCaption},
        {"kadd4", settings.talukCaption}};
    for (const auto& [field, caption] : placeRows) {
        auto* label = new QLabel(QString::fromStdString(caption), this);
        auto* box = new controls::KannadaField(this);
        box->setObjectName(field);
        box->bind(&ekacmast, field);
        // Place names are shown here but cannot be typed.
        box->setEnabled(false);
        form.addBound(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
        placeLabels.push_back(label);
        places.push_back(box);
    }
    reference->setObjectName("reference");
    reference->setReadOnly(true);
    // Keeps the box out of the tab order, so showing it does not disturb the typing.
    reference->setFocusPolicy(Qt::NoFocus);
    reference->hide();
    grid->addWidget(reference, row, 1);
    // The Kannada boxes are filled from their Roman partners, so they take no input.
    for (auto* p : pairs)
        p->trnskannada->setEnabled(false);
}

controls::KannadaPair* KannadaPage::pair(const std::string& english) const
{
    for (auto* p : pairs)
        if (p->modienglish->field() == english)
            return p;
    // Null when no pair has that field; callers must check.
    return nullptr;
}

bool KannadaPage::eventFilter(QObject* watched, QEvent* e)
{
    for (auto* p : pairs) {
        if (watched != p->modienglish)
            continue;
        if (e->type() == QEvent::FocusIn) {
            // Read at each focus-in, so a value changed on the English page appears the next time
            // the box is entered.
            reference->setText(QString::fromStdString(m_eacmast.get(p->modienglish->field())
                                                          .toText()));
            reference->show();
            // Blue marks the pair being typed in, red one that has been left.
            colour(p->trnskannada, QColor(0, 0, 255));
        } else if (e->type() == QEvent::FocusOut) {
            reference->hide();
            colour(p->trnskannada, QColor(255, 0, 0));
        }
    }
    // The event is passed on, so the box still handles its own focus change.
    return QWidget::eventFilter(watched, e);
}

}  // namespace vemora::member
