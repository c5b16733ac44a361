/*
 * Edits the items of one list through a record toolbar and a shared `eallmast` buffer to which the
 * fields are bound. On a save the toolbar's "before" phase reaches addorsave(), which checks the
 * name and fills in the fixed columns; updateit() then gives a new row its code. Find goes through
 * the replaceable `finder`.
 */
#include "codelists/NewItem.h"

#include "codelists/CodeLists.h"
#include "codelists/ItemChecks.h"
#include "codelists/NonAcFind.h"
#include "kanpad/kannada_box.h"
#include "settings/Counters.h"
#include "types/Text.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace vemora::codelists {

namespace {

// These terms confine the toolbar to the type 2 rows of the list, so headers and sub-groups cannot
// be reached for editing.
forms::ToolbarConfig configFor(int64_t list)
{
    forms::ToolbarConfig c;
    c.masterAlias = "eallmast";
    c.keyField = "id";
    c.masterTerms = {{"idgroup", Value(list)}, {"type", Value(2)}};
    c.masterOrder = {"name"};
    return c;
}

}  // namespace

NewItem::NewItem(Session& s, int64_t l, controls::Transliterate transliterate, QWidget* parent)
    : OurForm(s, parent), list(l == 0 ? kDefaultList : l)
{
    setWindowTitle("Non accounting Heads");
    setModal(false);
    workspace().open("eallmast", "allmast");
    btns = new widgets::TxtBtns(*this, configFor(list), this);
    txtName = new widgets::TextBox(this);
    lblBehave = new QLabel("Behave Like :", this);
    cboBehave = new controls::CodeCombo(s, this);
    kannada = new controls::KannadaPair(s, std::move(transliterate), this);
    auto* lblKannada = new QLabel(QString::fromUtf8("ಕನ್ನಡ ಹೆಸರು"), this);
    lblKannada->setFont(kanpad::kannadaDisplayFont());

    auto* form = new QFormLayout;
    form->addRow("Name:", txtName);
    form->addRow(lblBehave, cboBehave);
    form->addRow(lblKannada, kannada);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(btns);

    // A local copy lets the row source work without holding on to the form.
    int64_t own = list;
    cboBehave->rowsource = [own](Session& ses) { return behaveLikeRows(ses, own); };
    cboBehave->llimittolist = true;
    cboBehave->defaultitem = Value(list);
    cboBehave->Init();
    // textEdited fires for typing but not for setText(), so this does not call itself. setText()
    // sends the cursor to the end, so its place is put back: a "b" typed inside "AC" gives "ABC"
    // with the cursor still after the B.
    connect(txtName, &QLineEdit::textEdited, txtName, [this](const QString& t) {
        int at = txtName->cursorPosition();
        txtName->setText(t.toUpper());
        txtName->setCursorPosition(at);
    });
    connect(cboBehave, &controls::CodeCombo::valueChanged, this,
            [this] { btns->cmdAdd->setFocus(); });
    if (list == 925) {
        lblBehave->setEnabled(false);
        cboBehave->setEnabled(false);
    }
    auto& buffer = eallmast();
    txtName->bind(&buffer, "name");
    cboBehave->bind(&buffer, "mastergrp");
    kannada->bind(&buffer, "ename", "kname");
    addBound(txtName);
    addBound(cboBehave);
    addBound(kannada->modienglish);
    addBound(kannada->trnskannada);

    btns->cmdDelete->hide();
    btns->cmdDelete->setEnabled(false);
    btns->setfocusnumberorname = "name";
    finder = [this] { return nonacfind(session(), list, this); };
    // Calls `finder` at click time, so a replacement set after construction takes effect.
    btns->finder = [this] {
        Value v = finder();
        focusField("name");
        return v;
    };
    btns->Init();
    // Repeated after Init() so that the box ends up disabled whatever state Init() leaves it in.
    if (list == 925)
        cboBehave->setEnabled(false);
}

void NewItem::focusField(const std::string& field)
{
    if (field == "name")
        txtName->setFocus();
    else
        OurForm::focusField(field);
}

void NewItem::addorsave(const std::string& phase)
{
    auto& bar = btns->bar();
    if (phase != "ADDORSAVEBEFORE")
        return;
    if (!bar.editmode()) {
        focusField("name");
        return;
    }
    auto& b = eallmast();
    int row = b.current();
    // A row not yet stored has no original name, so an empty one is passed; checkItem() does not
    // look at it when adding.
    ItemSave save{list, b.get("name").toText(), bar.addmode(),
                  b.isNew(row) ? std::string() : b.original(row).get("name").toText(),
                  b.get("id").toInt()};
    if (auto refusal = checkItem(session(), save)) {
        session().msgbox(refusal->message, refusal->type, refusal->title);
        focusField("name");
        // Tells the toolbar not to carry on with the save; edit mode and the typed text stay.
        bar.mdodefaultok = false;
        return;
    }
    // Set after the checks, so a refused save leaves the name as typed.
    b.set("name", Value(db::upper(trim(save.name))));
    b.set("type", Value(2));
    b.set("idgroup", Value(list));
    // An item given no group behaves as its own list.
    if (b.get("mastergrp").toInt() == 0)
        b.set("mastergrp", Value(list));
}

// The new item's code is drawn in the save's transaction once the row is written: a save
// refused by its checks or by the write uses up no code.
void NewItem::updateit(db::Connection& conn)
{
    if (!btns->bar().addmode())
        return;
    auto& b = eallmast();
    Value code(NewID(session(), "ALLMAST"));
    // Uses the save's own connection and finds the row by the `id` it was just written with. The
    // buffer then gets the same code, to match the stored row.
    conn.execute("UPDATE allmast SET ccode = ? WHERE id = ?", {code, b.get("id")});
    b.set("ccode", code);
}

}  // namespace vemora::codelists
