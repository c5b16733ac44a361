/*
 * Ties an entry screen to the buttons and save steps of its record toolbar. A refused save is
 * reported by clearing mdodefaultok on the bar, not by a return value.
 */
#include "widgets/RecordScreen.h"

namespace vemora::widgets {

void refreshAfterButtons(TxtBtns& btns, QObject* context, const std::function<void()>& refresh)
{
    // Qt calls slots in the order they were connected, so the toolbar's own handlers must be
    // connected before this runs.
    for (QPushButton* b : {btns.cmdAdd, btns.cmdEdit, btns.cmdDelete, btns.cmdFind, btns.cmdFirst,
                           btns.cmdPrevious, btns.cmdNext, btns.cmdLast})
        QObject::connect(b, &QPushButton::clicked, context, refresh);
}

void openAt(TxtBtns& btns, forms::Direction at)
{
    btns.Init();
    btns.bar().navigate(at);
    btns.Refresh();
}

void addorsave(OurForm& form, const std::string& phase,
               const std::function<bool(std::string& focus)>& check,
               const std::function<void()>& started)
{
    TxtBtns* btns = form.recordToolbar();
    if (!btns)
        return;
    if (phase == "ADDORSAVEAFTER" && btns->bar().addmode()) {
        if (started)
            started();
        return;
    }
    if (phase != "ADDORSAVEBEFORE" || !btns->bar().editmode())
        return;
    // Written first so that `check` reads current buffers, even for the box that still has the
    // focus.
    for (Bound* b : form.boundControls())
        b->writeToBuffer();
    std::string focus;
    if (!check(focus)) {
        btns->bar().mdodefaultok = false;
        form.focusField(focus);
    }
}

}  // namespace vemora::widgets
