// `ourform`, the base of the working screens: its workspace (its own, or its caller's for a
// detail dialog), the result `rtvalue` a picker hands back, the general properties, the hooks
// the screens fill in, and keyboard use as clerks expect (Enter moves on, Esc cancels). No way
// out of a screen loses an edit: the Exit button, Esc and the close box ask first.
#pragma once

#include "forms/RecordToolbar.h"
#include "forms/Workspace.h"
#include "widgets/Bound.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

#include <memory>
#include <vector>

namespace vemora::widgets {

class TxtBtns;

extern const char* const kSaveChanges;  // "Save the changes?"

class OurForm : public QDialog, public forms::ToolbarHooks {
    Q_OBJECT
public:
    // A screen with a workspace of its own.
    explicit OurForm(Session& s, QWidget* parent = nullptr);
    // A detail dialog working in its caller's workspace.
    OurForm(forms::Workspace& callers, QWidget* parent = nullptr);
    ~OurForm() override;

    Session& session() { return m_ws->session(); }
    forms::Workspace& workspace() { return *m_ws; }
    bool ownsWorkspace() const { return m_own != nullptr; }

    // Opens the screen modally and returns its result (`rtvalue`; 0 when cancelled).
    Value runModal();

    // General properties.
    Value rtvalue = Value(0);
    Value para1, para2, para3, para4;
    Date fdt, tdt;
    bool editmode = false, addmode = false;
    int64_t supergrp = 0, mastergrp = 0, achead = 0, accode = 0, acno = 0, noid = 0, mrecno = 0;

    // Hooks the screens fill in.
    virtual void bp() {}
    virtual void sql() {}
    virtual void nextsql() {}
    virtual void recover() {}
    virtual void quiz(const Value& v = {}) { (void)v; }

    // The refresh link: the screen that was active when this one opened (`CALLED_FORM_ID`)
    // and whether this screen's contents are out of date (`dirty`). Closing while dirty marks
    // that screen dirty and runs its sql(); a screen that is no longer open is left alone.
    QPointer<OurForm> CALLED_FORM_ID;
    bool dirty = false;
    // Remembers the active screen as the caller, or `fallback` (or the screen it lies on) when
    // no other screen is active.
    void rememberCaller(QWidget* fallback = nullptr);

    // Bound controls of the screen: shown from their buffers, editable only while editing.
    void addBound(Bound* control) { m_bound.push_back(control); }
    const std::vector<Bound*>& boundControls() const { return m_bound; }
    void refreshControls(bool editable);
    // A control of the screen by the name of its field.
    Bound* boundFor(const std::string& field) const;
    void focusField(const std::string& field) override;

    void done(int r) override;

    // The last key pressed in any window of the program (a dialog that closed with Up arrow
    // leaves no focus jump behind it); 0 before any.
    static int lastKey();
    // The last key was Up arrow or Shift+Tab: the clerk is going back.
    static bool wentBack();

    // The record toolbar of the screen (a TxtBtns registers itself); null when it has none.
    void setRecordToolbar(TxtBtns* t);
    TxtBtns* recordToolbar() const;
    // Whether the screen holds an added or edited record that is not saved.
    bool hasUnsavedEdit() const;
    // Before the screen closes: with an unsaved edit asks "Save the changes?"; Yes saves
    // through the screen's own Save (true when the save went through), No discards the edit,
    // Cancel keeps the screen open (false). True at once without an edit.
    bool mayClose();

    // Buttons the program captions itself (the toolbar's) give up their access key to the
    // captions the screen fixes; settleAccessKeys runs on showing and at each refresh.
    void yieldAccessKey(QAbstractButton* b);
    void settleAccessKeys();

    // A dialog whose Close button runs tests of its own shows no close box in its frame.
    void hideCloseBox();

    // A screen opening as a window of its own fits the desktop (the first time it shows).
    void setVisible(bool visible) override;

public slots:
    // Esc, the close box and the Exit button come here: closes only when mayClose agrees.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void installKeys();

    std::unique_ptr<forms::Workspace> m_own;
    forms::Workspace* m_ws;
    std::vector<Bound*> m_bound;
    QPointer<TxtBtns> m_toolbar;
    std::vector<QPointer<QAbstractButton>> m_yielding;
    bool m_fitted = false;
};

}  // namespace vemora::widgets
