#include "party/PartyBlock.h"

#include "controls/FormState.h"
#include "party/AddList.h"
#include "party/AddressRules.h"
#include "party/MemberLink.h"
#include "party/PartyCopy.h"
#include "party/PartyLookups.h"
#include "party/UpperCase.h"
#include "settings/Settings.h"

#include <QGridLayout>

#include <algorithm>

namespace vemora::party {

template <class W>
W* PartyBlock::put(W* w, const char* field, const QString& label, int row, int col)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    if (!label.isEmpty())
        grid->addWidget(widgets::label(label, w, this), row, col);
    grid->addWidget(w, row, col + 1);
    w->setObjectName(field);
    w->bind(&m_e, field);
    m_form.addBound(w);
    m_controls.push_back(w);
    return w;
}

PartyBlock::PartyBlock(widgets::OurForm& form, forms::EditBuffer& eacmast, Master master,
                       QWidget* parent)
    : QWidget(parent), m_form(form), m_e(eacmast), m_master(master)
{
    Session& s = form.session();
    new QGridLayout(this);
    auto combo = [&](int64_t list) { return new controls::AllMastCombo(s, list, this); };
    name = put(new widgets::TextBox(this), "name", "Name:", 0, 0);
    salutid = put(combo(list::Salutation), "salutid", {}, 0, 2);
    pname = put(new widgets::TextBox(this), "pname", "Parnt./Grdan.", 1, 0);
    prelation = put(combo(list::Relation), "prelation", {}, 1, 2);
    houseno = put(new widgets::TextBox(this), "houseno", "House No:", 2, 0);
    add = put(new widgets::TextBox(this), "add", "Address:", 3, 0);
    add1 = put(new widgets::TextBox(this), "add1", {}, 4, 0);
    vcode = put(combo(list::Village), "vcode", "\\<Village:", 5, 0);
    pcode = put(combo(list::Post), "pcode", "Panchayath:", 6, 0);
    tcode = put(combo(list::Taluk), "tcode", "Taluk:", 7, 0);
    add5 = put(new widgets::TextBox(this), "add5", "Pin:", 8, 0);
    phone = put(new widgets::TextBox(this), "phone", "Phone:", 9, 0);
    mobile = put(new widgets::TextBox(this), "mobile", "Mobile:", 9, 2);
    email = put(new widgets::TextBox(this), "email", "Email:", 10, 0);
    sex = put(combo(list::Sex), "sex", "Se\\<x:", 11, 0);
    dob = put(new widgets::DateBox(this), "dob", "DOB", 12, 0);
    age = put(new widgets::TextBox(this), "age", "Age:", 12, 2);
    mcastid = put(combo(list::Caste), "mcastid", "\\<Cast:", 13, 0);
    mcastname = put(new widgets::TextBox(this), "mcastname", {}, 13, 2);
    mgroupid = put(combo(list::Group), "mgroupid", "\\<Group:", 14, 0);
    mgroupname = put(new widgets::TextBox(this), "mgroupname", {}, 14, 2);
    ocuptionid = put(combo(list::Occupation), "ocuptionid", "Ocupation", 15, 0);
    expand = put(new widgets::CheckBox(kOwnAddressCaption, this), "expand",
                 {}, 16, 0);
    expand->setToolTip(kOwnAddressTip);

    auto* grid = static_cast<QGridLayout*>(layout());
    villageLabel = qobject_cast<QLabel*>(grid->itemAtPosition(5, 0)->widget());
    postLabel = qobject_cast<QLabel*>(grid->itemAtPosition(6, 0)->widget());
    talukLabel = qobject_cast<QLabel*>(grid->itemAtPosition(7, 0)->widget());
    struct Place {
        QLabel* label;
        int64_t setting;
        const char* own;
    };
    const Place places[] = {{villageLabel, setting::VillageCaption, "\\<Village:"},
                            {postLabel, setting::PostCaption, "Panchayath:"},
                            {talukLabel, setting::TalukCaption, "Taluk:"}};
    for (const Place& p : places)
        p.label->setText(
            widgets::caption(QString::fromStdString(placeCaption(s, p.setting, p.own))));

    for (auto* box : {name, pname, houseno, add, add1, add5, mcastname, mgroupname})
        box->setValidator(new UpperCase(box));
    for (auto* c : {salutid, prelation, sex, mgroupid})
        c->llimittolist = true;
    for (auto* c : {vcode, pcode, tcode})
        c->askkannada = true;
    vcode->llimittolist = false;
    tcode->allowblank = true;
    // A member starts as male; a deposit or loan account's sex is chosen or copied from its
    // member, never assumed.
    if (master == Master::Member)
        sex->defaultitem = Value(kMale);
    mcastid->rowsource = [](Session& ses) { return casteItems(ses); };
    for (auto* c : {salutid, prelation, vcode, pcode, tcode, sex, mgroupid, ocuptionid, mcastid})
        c->Init();

    connect(vcode, &controls::CodeCombo::valueChanged, this, [this] {
        if (controls::mayAct(this) && villageChosen(m_form.session(), m_e))
            refreshShown();
    });
    connect(pcode, &controls::CodeCombo::valueChanged, this, [this] {
        if (controls::mayAct(this) && postChosen(m_form.session(), m_e))
            refreshShown();
    });
    connect(prelation, &controls::CodeCombo::valueChanged, this, [this] {
        if (m_form.editmode && relationChosen(m_e))
            refreshShown();
    });
    connect(expand, &QCheckBox::clicked, this, [this] {
        expand->writeToBuffer();
        applyLinkRule();
    });
    connect(name, &QLineEdit::editingFinished, this, [this] {
        if (offerSameName && sameNameCopy())
            emit sameNameCopied();
    });
    picker = [this](const std::string& typed) { return addlist(m_form.session(), typed, this); };
}

widgets::Bound* PartyBlock::control(const std::string& field) const
{
    return widgets::findBound(m_controls, field);
}

void PartyBlock::placeLast(widgets::Bound* box)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    QWidget* w = box->widget();
    int row = grid->rowCount();
    for (auto* l : findChildren<QLabel*>())
        if (l->buddy() == w) {
            grid->removeWidget(l);
            grid->addWidget(l, row, 0);
        }
    grid->removeWidget(w);
    grid->addWidget(w, row, 1);
    QWidget* last = nullptr;
    for (auto* b : m_controls)
        if (b->widget() != w && b->widget()->isVisibleTo(this))
            last = b->widget();
    if (last)
        QWidget::setTabOrder(last, w);
}

void PartyBlock::refreshShown()
{
    for (auto* b : m_controls)
        b->readFromBuffer();
    applyLinkRule();
    emit partyChanged();
}

void PartyBlock::applyLinkRule()
{
    if (m_master == Master::Member)
        return;
    bool enabled = partyFieldsEnabled(m_form.editmode, m_e);
    for (const auto& f : linkedPartyFields(m_master))
        if (auto* b = control(f)) {
            b->setEditable(enabled);
            // while the member's block is shown, Enter and Tab pass its locked boxes by
            if (qobject_cast<QLineEdit*>(b->widget()))
                b->widget()->setFocusPolicy(enabled || !m_form.editmode ? Qt::StrongFocus
                                                                        : Qt::ClickFocus);
        }
}

bool PartyBlock::sameNameCopy()
{
    if (!m_form.addmode || m_e.current() < 0 || m_e.get("mno").toInt() != 0
        || !settingOn(m_form.session(), setting::SameNamePicker) || !picker)
        return false;
    name->writeToBuffer();
    int64_t chosen = picker(m_e.get("name").toText());
    if (chosen == 0 || !copyChosenParty(m_form.workspace(), chosen))
        return false;
    refreshShown();
    return true;
}

void PartyBlock::storePlaceNames()
{
    party::storePlaceNames(m_e, vcode->displayvalue().toStdString(),
                           pcode->displayvalue().toStdString(),
                           tcode->displayvalue().toStdString());
}

}  // namespace vemora::party
