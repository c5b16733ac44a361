// What every entry screen on the record toolbar does the same way: its own refresh after each
// button that moves or changes the record, the record shown on opening, and the check before
// a save.
#pragma once

#include "widgets/TxtBtns.h"

#include <functional>
#include <string>

namespace vemora::widgets {

// Runs `refresh` (in `context`) after Add, Edit, Delete, Find and the arrows have done theirs.
void refreshAfterButtons(TxtBtns& btns, QObject* context, const std::function<void()>& refresh);

// Sets the toolbar going on the first or the last record.
void openAt(TxtBtns& btns, forms::Direction at);

// The check before a save (phase "ADDORSAVEBEFORE", in edit mode only): the bound controls hand
// what they show to their buffers, then `check` runs. A refusal names the field at fault, which
// takes the focus, and the record stays in edit.
void checkBeforeSave(OurForm& form, const std::string& phase,
                     const std::function<bool(std::string& focus)>& check);

}  // namespace vemora::widgets
