/*
 * Pairs the typed box with a hidden box that follows its code as text. Only `actor` is bound here;
 * two signals and `bind` keep the copy current.
 */
#include "controls/TextBound.h"

#include <QHBoxLayout>

namespace vemora::controls {

TextBound::TextBound(Session& s, QWidget* parent)
    : QWidget(parent), actor(new SubNo(s, this)), CONTROLER(new QLineEdit(this))
{
    actor->setObjectName("actor");
    CONTROLER->setObjectName("CONTROLER");
    CONTROLER->hide();
    actor->searchprefix = 8;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(actor);
    row->addWidget(CONTROLER);
    setFocusProxy(actor);
    connect(actor, &SubNo::programmaticChange, this, &TextBound::mirror);
    // `setValue` emits no `programmaticChange`; the changed text brings its code across, as
    // `rcode` is set first.
    connect(actor, &QLineEdit::textChanged, this, &TextBound::mirror);
}

void TextBound::bind(forms::EditBuffer* buffer, const std::string& field)
{
    actor->bind(buffer, field);
    mirror();
}

void TextBound::mirror()
{
    CONTROLER->setText(QString::number(actor->rcode));
}

}  // namespace vemora::controls
