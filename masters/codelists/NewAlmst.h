// `newalmst`: the Roman-letter text of an entry just added to a code list, with its Kannada
// name made from it; OK saves the entry over the row as it was read. A save that meets
// another clerk's change of the same row is refused with a message and the dialog stays open
// with the clerk's text, so neither change is lost.
#pragma once

#include "controls/KannadaPair.h"
#include "controls/CodeBoxes.h"
#include "forms/Workspace.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace vemora::codelists {

class NewAlmst : public QDialog {
    Q_OBJECT
public:
    // The entry of list `list` whose `ccode` is `code`.
    NewAlmst(Session& s, int64_t list, int64_t code, controls::Transliterate transliterate,
             QWidget* parent = nullptr);

    bool hasEntry() { return !m_ws.buffer("eallmast").empty(); }
    QLineEdit* txtName;
    controls::KannadaPair* kannada;
    QCheckBox* chkMinor;  // bound to `mccast`, never shown
    QPushButton* cmdOk;

public slots:
    // Saves and closes; on a refused save it stays open.
    void ok();

protected:
    void reject() override;  // Esc presses OK

private:
    void load();

    Session& m_s;
    forms::Workspace m_ws;
    int64_t m_list, m_code;
};

// Opens the dialog for the entry; without a list and a code it opens nothing.
void newalmst(Session& s, int64_t list, int64_t code, controls::Transliterate t,
              QWidget* parent = nullptr);

// Makes a code-list box open the dialog for each new item it adds (`AllMastCombo::onNewItem`).
void plugNewAlmst(controls::AllMastCombo& box, Session& s, controls::Transliterate t);

}  // namespace vemora::codelists
