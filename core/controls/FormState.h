// What a control asks of the screen it sits on: the screen itself, and whether field events
// may act now (only while the record toolbar adds or edits; always on a screen without one).
#pragma once

#include "widgets/OurForm.h"

namespace vemora::controls {

// The base screen that holds the widget, or null.
widgets::OurForm* formOf(const QWidget* w);

// True while a control's change may act: the screen has no record toolbar, or it is adding
// or editing.
bool mayAct(const QWidget* w);

}  // namespace vemora::controls
