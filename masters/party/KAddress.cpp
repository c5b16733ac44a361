#include "party/KAddress.h"

#include "party/KannadaTwin.h"
#include "ui/KannadaComponent.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace vemora::party {

const char* const kKAddressCaption = "Kannada Address entry for :";
const char* const kOtherSubsidiary = "Other subsidiary ";

controls::Transliterate programTransliterator()
{
    return [](const std::string& roman) {
        return ui::KannadaComponent::instance().getbashe(roman);
    };
}

namespace {

void colour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

}  // namespace

KAddress::KAddress(forms::Workspace& callers, const std::string& heading,
                   controls::Transliterate transliterate, QWidget* parent)
    : OurForm(callers, parent), cmdClose(new QPushButton(widgets::caption("\\<Close"), this))
{
    setModal(true);
    setWindowTitle(QString::fromUtf8(kKAddressCaption)
                   + QString::fromStdString(heading.empty() ? kOtherSubsidiary : heading));
    Session& s = session();
    auto& twin = workspace().buffer("ekacmast");
    if (twin.current() >= 0 && workspace().has("eacmast"))
        fillKannadaPlaces(s, workspace().buffer("eacmast"), twin);

    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const TwinPair& p : twinPairs()) {
        auto* pair = new controls::KannadaPair(s, transliterate, this);
        pair->setObjectName(p.english);
        pair->bind(&twin, p.english, p.kannada);
        pair->modienglish->installEventFilter(this);
        grid->addWidget(controls::kannadaCaption(transliterate, p.label, this), row, 0);
        grid->addWidget(pair, row++, 1);
        pairs.push_back(pair);
    }
    for (const PlaceCaption& place : placeCaptions()) {
        auto* box = new controls::KannadaField(this);
        box->setObjectName(place.field);
        box->bind(&twin, place.field);
        box->setEnabled(false);
        grid->addWidget(controls::kannadaCaption(transliterate, place.label, this), row, 0);
        grid->addWidget(box, row++, 1);
        places.push_back(box);
    }
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    grid->addWidget(cmdClose, row, 1, Qt::AlignRight);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    for (auto* pair : pairs)
        pair->trnskannada->setEnabled(false);
}

bool KAddress::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
        for (auto* pair : pairs)
            if (watched == pair->modienglish)
                colour(pair->trnskannada, e->type() == QEvent::FocusIn ? QColor(0, 0, 255)
                                                                       : QColor(255, 0, 0));
    return OurForm::eventFilter(watched, e);
}

void kaddress(forms::Workspace& callers, const std::string& heading, QWidget* parent)
{
    KAddress dialog(callers, heading, programTransliterator(), parent);
    dialog.runModal();
}

}  // namespace vemora::party
