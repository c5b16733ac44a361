// vemora: the main program. Finds the data folder, logs the user in, lets him choose the
// company and opens the main window on it.
#include "app/Demo.h"
#include "app/Screens.h"
#include "kanpad/kannada_box.h"
#include "pickers/GetValue.h"
#include "report/PainterRender.h"
#include "session/DataFolder.h"
#include "session/LinePrompter.h"
#include "settings/Settings.h"
#include "startup/Users.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompter.h"
#include "ui/ScreenRegistry.h"
#include "ui/SelectCompanyDialog.h"
#include "widgets/Application.h"

#include <QCommandLineParser>
#include <QMessageBox>

#include <filesystem>
#include <iostream>

namespace {

// The report layouts: VEMORA_REPORTS, else the reports folder of the checkout.
std::filesystem::path reportFolder()
{
    // The test of *env makes a variable that is set but empty count as unset, so the reports
    // folder under VEMORA_SOURCE_DIR is used.
    if (const char* env = std::getenv("VEMORA_REPORTS"); env && *env)
        return env;
    return std::filesystem::path(VEMORA_SOURCE_DIR) / "reports";
}

// `--make-demo` runs without a window: every message and error is a line on standard error
// (nobody could answer a message box), and the exit status says whether the demo was made.
int makeDemoFromCommandLine(const std::filesystem::path& folder)
{
    vemora::LinePrompter prompter("vemora");
    try {
        // A folder that already has the company database is left as it is and counts as success,
        // so a script can repeat the command.
        if (std::filesystem::exists(folder / vemora::kCompanyDb)) {
            std::cout << "The data folder " << folder << " already holds companies.\n";
            return 0;
        }
        // Creates missing parent folders as well. An error here throws, so the catch below reports
        // it and the status is 1.
        std::filesystem::create_directories(folder);
        vemora::Session s(prompter, folder);
        vemora::app::makeDemo(s, folder);
        std::cout << "Demo society created in " << folder << "\n";
        return 0;
    } catch (const std::exception& e) {
        prompter.message("The demo society could not be made in " + folder.string() + ": "
                             + e.what(),
                         vemora::mb::IconStop, "vemora");
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, and the parser
    // needs that object, so the raw arguments are searched beforehand.
    for (int i = 1; i < argc; ++i)  // making the demo needs no screen
        if (std::string(argv[i]) == "--make-demo")
            qputenv("QT_QPA_PLATFORM", "offscreen");
    vemora::widgets::Application app(argc, argv);
    QApplication::setApplicationName("vemora");
    QCommandLineParser args;
    args.addHelpOption();
    args.addOption({"data", "The data folder (company list, companies and years).", "DIR"});
    args.addOption({"make-demo", "Create the demo society in the data folder and stop."});
    args.addOption({"raw-output",
                    "Send raw printer text to FILE (appended), or to a program's input when "
                    "it begins with | (\"|program arg ...\").",
                    "TARGET"});
    // On --help or an unknown option process() prints its text and ends the program itself, so the
    // code below sees only options it knows.
    args.process(app);

    auto folder = vemora::chooseDataFolder(args.value("data").toStdString(),
                                           std::filesystem::path(VEMORA_SOURCE_DIR) / "demo-data");
    // Leaves before the Qt prompter is made, so the demo run speaks only through its own line
    // prompter.
    if (args.isSet("make-demo"))
        return makeDemoFromCommandLine(folder);
    // Declared outside the try block, so it is destroyed after the session that is constructed
    // with it.
    vemora::ui::QtPrompter prompter;
    try {
        if (!std::filesystem::exists(folder / vemora::kCompanyDb)) {
            QMessageBox::critical(nullptr, "vemora",
                                  QString("There is no vemora data folder at %1.\nRun ./run.sh to "
                                          "create the demo society, or start vemora with "
                                          "--data DIR.")
                                      .arg(QString::fromStdString(folder.string())));
            return 1;
        }
        // From here on a relative path in the program resolves against the data folder.
        std::filesystem::current_path(folder);
        vemora::Session s(prompter, folder);
        s.setApplicationFolders({folder, reportFolder()});
        s.setRawOutput(args.value("raw-output").toStdString());
        // The function holds s by reference and is valid only while the session lives. Once the
        // try block is left s is gone, and the catch below shows its message without the prompter.
        prompter.setInputWindow([&s](const vemora::Value& initial, const std::string& caption,
                                     const std::string& remark) {
            return vemora::pickers::getvalue(s, initial, caption, remark);
        });
        vemora::report::setGlyphDecoder(
            [](const std::string& glyphs) { return kanpad::kannadaDisplayText(glyphs); });
        // With no user on record the setup dialog has to be accepted first. The login dialog still
        // follows, so the new manager signs in like anyone else. Cancelling setup, login or
        // company choice is a normal end with status 0, not an error.
        if (!vemora::users::any(s)) {
            vemora::ui::ManagerSetupDialog setup(s);
            if (setup.exec() != QDialog::Accepted)
                return 0;
        }
        vemora::ui::LoginDialog login(s);
        if (login.exec() != QDialog::Accepted)
            return 0;
        vemora::ui::SelectCompanyDialog choice(s);
        // An accepted dialog with code 0 counts as no company chosen and ends the program too.
        if (choice.exec() != QDialog::Accepted || choice.chosenCode() == 0)
            return 0;
        vemora::publishSettings(s);

        // Declared before the window that uses it, so it is destroyed after it. The event loop
        // runs inside this block, which keeps session, registry and window alive until the loop
        // ends.
        vemora::ui::ScreenRegistry screens;
        vemora::app::registerAllScreens(screens);
        vemora::ui::MainWindow window(s, screens);
        prompter.setParent(&window);
        window.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "vemora", QString::fromStdString(e.what()));
        return 1;
    }
}
