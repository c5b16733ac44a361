// What every entry screen on the record toolbar does the same way: its own refresh after each
// button that moves or changes the record, the record shown on opening, and the steps of Add and
// of a save.
#pragma once

#include "widgets/TxtBtns.h"

#include <functional>
#include <string>

namespace vemora::widgets {

// Runs `refresh` (in `context`) after Add, Edit, Delete, Find and the arrows have done theirs.
void refreshAfterButtons(TxtBtns& btns, QObject* context, const std::function<void()>& refresh);

// Sets the toolbar going on the first or the last record.
void openAt(TxtBtns& btns, forms::Direction at);

// The screen's add-or-save hook. Once Add has made a new record (phase "ADDORSAVEAFTER" in add
// mode) `started` runs, when given. Before a save (phase "ADDORSAVEBEFORE", in edit mode) the
// bound controls hand what they show to their buffers, then `check` runs; a refusal names the
// field at fault, which takes the focus, and the record stays in edit.
void addorsave(OurForm& form, const std::string& phase,
               const std::function<bool(std::string& focus)>& check,
               const std::function<void()>& started = {});

}  // namespace vemora::widgets
