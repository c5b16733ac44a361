// Errors that leave a slot, a dialog's button or an event handler are caught by the
// program's application, reported with their text, and the program goes on.
#include "widgets/Application.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vemora;

namespace {

// Collects the reported texts by replacing the program-wide error reporter for as long as it
// lives. The reporter holds `this`, so the destructor must take it out again, or a later error
// would be written to a dead object.
struct Reports {
    std::vector<std::string> texts;
    Reports()
    {
        widgets::setErrorReporter([this](const std::string& t) { texts.push_back(t); });
    }
    ~Reports() { widgets::setErrorReporter({}); }
};

}  // namespace

TEST(Application, AnErrorFromAButtonIsShownAndTheProgramGoesOn)
{
    // The catching is done by this application class; under a plain QApplication the errors below
    // would not be handled.
    ASSERT_NE(qobject_cast<widgets::Application*>(QCoreApplication::instance()), nullptr);
    Reports reports;
    QPushButton button("Save");
    int pressed = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        // The first press throws a standard exception, reported with its own text; the second
        // throws an int, which carries no text and is reported as `kUnknownError`.
        if (++pressed == 1)
            throw std::runtime_error("The data file bank.db is busy with another clerk's work.");
        throw 42;  // not an error of ours
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(reports.texts, (std::vector<std::string>{
                                 "The data file bank.db is busy with another clerk's work.",
                                 widgets::kUnknownError}));
}

TEST(Application, AnErrorInsideAModalDialogLeavesTheDialogRunning)
{
    Reports reports;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* failing = new QPushButton("Print", &dialog);
    auto* close = new QPushButton("Close", &dialog);
    layout->addWidget(failing);
    layout->addWidget(close);
    QObject::connect(failing, &QPushButton::clicked,
                     [] { throw std::runtime_error("Line 4: division by zero"); });
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    // The zero timer fires once `exec` runs its event loop, so both clicks happen inside the modal
    // dialog. The first click must return normally for the second one to close it.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(failing, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(reports.texts, std::vector<std::string>{"Line 4: division by zero"});
}

TEST(Application, GuardedActionsReportAndSayTheyFailed)
{
    Reports reports;
    // `guarded` gives true for an action that ends and false for one that throws; the single text
    // expected below shows that the first call reported nothing.
    EXPECT_TRUE(widgets::guarded([] {}));
    EXPECT_FALSE(widgets::guarded([] { throw std::overflow_error("amount too large"); }));
    EXPECT_EQ(reports.texts, std::vector<std::string>{"amount too large"});
}
