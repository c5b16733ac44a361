// A message box of the Windows type codes (buttons, icon, default button) drawn with Qt,
// answering with the Windows result codes: MSGBOX for every window of the system.
#pragma once

#include <string>

class QWidget;

namespace vemora::ui {

int showMessageBox(QWidget* parent, const std::string& text, int type, const std::string& title);

}  // namespace vemora::ui
