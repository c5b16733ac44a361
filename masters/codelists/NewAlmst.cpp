/*
 * Lets the clerk enter the Roman text of one existing `allmast` row and saves it with its Kannada
 * form. The constructor opens a buffer, binds the fields to it and calls load(); ok() moves the
 * fields into the buffer and saves it in a transaction. The dialog closes after a commit or when
 * there is no row.
 */
#include "codelists/NewAlmst.h"

#include "codelists/CodeLists.h"
#include "db/Error.h"

#include <QVBoxLayout>

namespace vemora::codelists {

NewAlmst::NewAlmst(Session& s, int64_t list, int64_t code, controls::Transliterate t,
                   QWidget* parent)
    : QDialog(parent), txtName(new QLineEdit(this)),
      kannada(new controls::KannadaPair(s, std::move(t), this)),
      chkMinor(new QCheckBox("Cast Belongs to Minor Community ", this)),
      cmdOk(new QPushButton("OK", this)), m_s(s), m_ws(s), m_list(list), m_code(code)
{
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowTitle(QString::fromStdString("WE ARE ADDING " + listHeaderName(s, list)));
    txtName->setEnabled(false);
    chkMinor->hide();
    auto* box = new QVBoxLayout(this);
    box->addWidget(txtName);
    box->addWidget(kannada);
    box->addWidget(chkMinor);
    box->addWidget(cmdOk);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &NewAlmst::ok);
    // The buffer has to be open before the fields are bound to it, and both must be done before
    // load() fills them.
    m_ws.open("eallmast", "allmast");
    kannada->bind(&m_ws.buffer("eallmast"), "ename", "kname");
    load();
}

void NewAlmst::load()
{
    auto& b = m_ws.buffer("eallmast");
    // The entry is looked up by list and `ccode`, not by `id`.
    b.load(m_s.year(), {{"mastergrp", Value(m_list)}, {"ccode", Value(m_code)}});
    if (!b.empty())
        b.setCurrent(0);
    txtName->setText(QString::fromStdString(db::upper(b.get("name").toText())));
    chkMinor->setChecked(b.get("mccast").toInt() == 1);
    kannada->modienglish->readFromBuffer();
    kannada->trnskannada->readFromBuffer();
}

void NewAlmst::ok()
{
    auto& b = m_ws.buffer("eallmast");
    // With no row loaded there is nothing to save, so OK just closes.
    if (b.empty()) {
        accept();
        return;
    }
    kannada->modienglish->writeToBuffer();
    kannada->trnskannada->writeToBuffer();
    try {
        db::Transaction tx(m_s.year());
        b.save(m_s.year());
        tx.commit();
    } catch (const db::DbError& e) {
        m_s.msgbox(e.what(), mb::IconExclamation);
        // Both texts are taken out first because load() overwrites the buffer. Reloading also
        // renews the row the next save is compared with, so a second OK can succeed.
        if (e.kind() == db::DbError::Kind::Conflict) {
            // the stored row as it stands now, with the clerk's text kept over it
            Value english = b.get("ename"), glyphs = b.get("kname");
            load();
            b.set("ename", english);
            b.set("kname", glyphs);
            kannada->modienglish->readFromBuffer();
            kannada->trnskannada->readFromBuffer();
        }
        return;
    }
    // Comes after the commit, so a failed save leaves the buffer's changes pending.
    b.acceptSaved();
    accept();
}

// Escape therefore saves too, and the dialog stays open if that save is refused.
void NewAlmst::reject()
{
    ok();
}

void newalmst(Session& s, int64_t list, int64_t code, controls::Transliterate t,
              QWidget* parent)
{
    if (list == 0 || code == 0)
        return;
    NewAlmst d(s, list, code, std::move(t), parent);
    d.exec();
}

void plugNewAlmst(controls::AllMastCombo& box, Session& s, controls::Transliterate t)
{
    // `box` and `s` are captured by reference and must outlive the callback. The list is read from
    // the box at the time of the call.
    box.onNewItem = [&box, &s, t](int64_t code) {
        newalmst(s, box.mastergroup, code, t, box.window());
    };
}

}  // namespace vemora::codelists
