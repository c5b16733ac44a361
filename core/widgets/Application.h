// The program's QApplication: an error that leaves an event handler, a slot, a screen's
// action or a dialog's button is caught where Qt delivered the event, shown to the clerk in
// a message box with its text, and the program goes on (the action stops where it failed).
#pragma once

#include <QApplication>

#include <functional>
#include <string>

namespace vemora::widgets {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the text of an error that stopped an action: a message box titled "Error" with the
// stop icon. Tests set their own reporter; an empty one restores the message box.
using ErrorReporter = std::function<void(const std::string& text)>;
void setErrorReporter(ErrorReporter reporter);
void reportError(const std::string& text);

// Runs `action`; an error it throws is reported and false returned.
bool guarded(const std::function<void()>& action);

// The text shown for an error that carries none of its own.
extern const char* const kUnknownError;

}  // namespace vemora::widgets
