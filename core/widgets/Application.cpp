/*
 * Turns an exception that leaves an action into a message. Each event passes through
 * Application::notify, which runs the delivery inside guarded(); that hands the text to
 * reportError(), which picks the installed reporter or the message box.
 */
#include "widgets/Application.h"

#include "widgets/FigureBoxes.h"

#include <QMessageBox>

#include <exception>

namespace vemora::widgets {

const char* const kUnknownError = "An unexpected error stopped this action.";

namespace {

ErrorReporter& reporterSlot()
{
    static ErrorReporter reporter;
    return reporter;
}

void showInBox(const std::string& text)
{
    QMessageBox::critical(QApplication::activeWindow(), "Error", QString::fromStdString(text));
}

}  // namespace

void setErrorReporter(ErrorReporter reporter)
{
    reporterSlot() = std::move(reporter);
}

void reportError(const std::string& text)
{
    if (reporterSlot())
        reporterSlot()(text);
    else
        showInBox(text);
}

bool guarded(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError(kUnknownError);
    }
    return false;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    installFigureBoxRules();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    // When the handler throws, the assignment never happens and handled stays false, so Qt is told
    // that the event was not handled.
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace vemora::widgets
