/*
 * Checks how QtPrompter behaves when a dialog is open above the main window: boxes must belong to
 * that dialog, and neither a box nor a note may cost the edited field its focus. Each test builds
 * its own OpenScreen.
 */
#include "ui/QtPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vemora;

namespace {

// A screen of two boxes above the main window, the second one typed in.
struct OpenScreen {
    // Declared before screen and so destroyed after it: screen has then already left its parent,
    // which would otherwise delete it a second time.
    QMainWindow main;
    QDialog screen{&main};
    QLineEdit* first = new QLineEdit(&screen);
    QLineEdit* second = new QLineEdit(&screen);
    ui::QtPrompter prompter;
    OpenScreen()
    {
        auto* box = new QVBoxLayout(&screen);
        box->addWidget(first);
        box->addWidget(second);
        // The prompter is told only of the main window; it has to find the dialog by itself.
        prompter.setParent(&main);
        main.show();
        screen.show();
        QApplication::setActiveWindow(&screen);
        second->setFocus();
    }
};

}  // namespace

TEST(QtPrompter, AMessageBoxBelongsToTheScreenAndGivesTheFocusBack)
{
    OpenScreen o;
    QWidget* boxParent = nullptr;
    // message blocks until the box is answered, so the answer is queued first and runs in the
    // box's event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        boxParent = box->parentWidget();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(o.prompter.message("Go on?", mb::YesNo, "Message"), mb::ResultNo);
    EXPECT_EQ(boxParent, &o.screen);
    QApplication::processEvents();  // the window system's activation
    EXPECT_EQ(QApplication::focusWidget(), o.second);
    EXPECT_EQ(QApplication::activeWindow(), &o.screen);
}

TEST(QtPrompter, APassingNoteShowsOnTheScreenTheClerkWorksIn)
{
    OpenScreen o;
    o.prompter.note(" photo Not available ");
    EXPECT_EQ(QToolTip::text(), " photo Not available ");
    // The tooltip must not take the keyboard from the box being typed in.
    EXPECT_EQ(QApplication::focusWidget(), o.second);
}
