// The party block as the member, deposit and loan masters place it on their screens: the
// boxes of name, parentage, address, places and personal details over the screen's
// `Eacmast`, the "Own Address " box, and the address defaults, upper case and own-address
// locking wired to them.
#pragma once

#include "controls/CodeBoxes.h"
#include "party/PartyFields.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QLabel>

#include <functional>

namespace vemora::party {

class PartyBlock : public QWidget {
    Q_OBJECT
public:
    PartyBlock(widgets::OurForm& form, forms::EditBuffer& eacmast, Master master,
               QWidget* parent = nullptr);

    // Locks or frees the party fields by the own-address rule; the masters call it after
    // every refresh of their toolbar (it also runs when "Own Address " is clicked).
    void applyLinkRule();
    // At save: the shown place names, upper case, into add2 to add4.
    void storePlaceNames();
    // The deposit and loan masters offer the same-name picker when the name box is left
    // while adding (setting 1575, no member linked). `picker` returns the party chosen.
    bool offerSameName = false;
    std::function<int64_t(const std::string& name)> picker;
    // Runs the same-name copy now (as leaving the name box does); true when a party was copied.
    bool sameNameCopy();

    // The box of a field of the block (null for another field).
    widgets::Bound* control(const std::string& field) const;
    // Moves a box with its caption below the others, last in the block's tab order too.
    void placeLast(widgets::Bound* box);

    widgets::TextBox *name, *pname, *houseno, *add, *add1, *add5, *phone, *mobile, *email;
    widgets::TextBox *age, *mcastname, *mgroupname;
    widgets::DateBox* dob;
    controls::AllMastCombo *salutid, *prelation, *vcode, *pcode, *tcode, *sex, *mgroupid;
    controls::AllMastCombo *ocuptionid, *mcastid;
    widgets::CheckBox* expand;
    QLabel *villageLabel, *postLabel, *talukLabel;

signals:
    // After the block filled fields of the row by itself (defaults, copies).
    void partyChanged();
    // After leaving the name box copied a chosen party's block (the same-name copy).
    void sameNameCopied();

private:
    template <class W>
    W* put(W* w, const char* field, const QString& label, int row, int col);
    void refreshShown();

    widgets::OurForm& m_form;
    forms::EditBuffer& m_e;
    Master m_master;
    std::vector<widgets::Bound*> m_controls;
};

}  // namespace vemora::party
