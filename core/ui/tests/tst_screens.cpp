/*
 * Tests the screens of the core as a user meets them: first password and login, users, company
 * settings, menus, the data check, the registry of screens and the ownership of message boxes.
 * Most tests build a fresh CompanyFixture, drive a real widget through its accessors or simulated
 * clicks, and then read the database, the widget or the fixture's recorded messages. Where a call
 * opens a modal box, a timer set beforehand answers it.
 */
#include "library/NumberSeries.h"
#include "schema/Record.h"
#include "startup/Users.h"
#include "testkit/Fixture.h"
#include "session/Databases.h"
#include "testkit/QtPrint.h"
#include "ui/CompanyConfigScreen.h"
#include "ui/CursorModel.h"
#include "ui/DataCheckDialog.h"
#include "ui/HeadScreen.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompter.h"
#include "ui/UsersScreen.h"
#include "widgets/AccessKeys.h"
#include "widgets/Application.h"
#include "widgets/Columns.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace vemora;

// Follows one company from no users at all to a signed-in manager: two differing passwords store
// nothing, equal ones create the manager, and the login then accepts only that password.
TEST(LoginScreens, FirstRunThenLogin)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    ui::ManagerSetupDialog setup(s);
    setup.passwordBox()->setText("first-pw");
    setup.repeatBox()->setText("other");
    setup.save();
    EXPECT_EQ(setup.messageLabel()->text(), "The two passwords differ.");
    EXPECT_FALSE(users::any(s));
    setup.repeatBox()->setText("first-pw");
    setup.save();
    EXPECT_TRUE(users::any(s));

    ui::LoginDialog login(s);
    // Typed in small letters, yet the session ends up with the name MANAGER: the case of the name
    // doesn't matter.
    login.nameBox()->setText("manager");
    login.passwordBox()->setText("nope");
    login.tryLogin();
    EXPECT_EQ(login.messageLabel()->text(), "The user name or the password is not right.");
    // A failed try empties the password box, so the next one is typed afresh.
    EXPECT_TRUE(login.passwordBox()->text().isEmpty());
    login.passwordBox()->setText("first-pw");
    login.tryLogin();
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_EQ(s.userName(), "MANAGER");
}

TEST(UsersScreen, ManagerAddsAClerkWithRights)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    users::createManager(s, "first-pw");
    // The session must carry the manager's identity before the screen is built, because the
    // constructor decides then whether the manager's group is enabled.
    users::applyToSession(s, *users::login(s, "MANAGER", "first-pw"));
    ui::UsersScreen screen(s);
    screen.nameBox()->setText("asha");
    screen.passwordBox()->setText("asha-pw");
    screen.right("dalowdel")->setChecked(false);
    screen.right("dalowedit")->setChecked(true);
    screen.addUser();
    // The clerk was entered as "asha" and signs in as "ASHA", with the password given in the box.
    auto asha = users::login(s, "ASHA", "asha-pw");
    ASSERT_TRUE(asha);
    EXPECT_FALSE(asha->rights.allowDelete);
    EXPECT_TRUE(asha->rights.allowEdit);
    // The grid was refilled by addUser: the manager and the new clerk make two rows.
    EXPECT_EQ(screen.list()->model()->rowCount(), 2);
}

TEST(CompanyConfigScreen, ManagerEditsASettingAndAClerkCannot)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // The setting is replaced by a known one of type N with value 0, so the result doesn't depend
    // on the fixture's data.
    s.year().execute("DELETE FROM depoctrl WHERE id = 1508");
    schema::insertRow(s.year(), *schema::Catalogue::instance().table("depoctrl"),
                      {{"id", 1508}, {"vtype", "N"}, {"nvalue", Decimal(0)}});
    ui::CompanyConfigScreen screen(s);
    screen.selectSetting(1508);
    screen.valueBox()->setText("1");
    screen.save();
    // The raw column counts in hundredths, so a typed 1 is stored as 100.
    EXPECT_EQ(s.year().scalar("SELECT nvalue FROM depoctrl WHERE id = 1508").toInt(), 100);

    screen.selectSetting(1508);
    screen.valueBox()->setText("abc");
    screen.save();
    // Text that isn't a number is answered with a message.
    EXPECT_EQ(fx.prompter.shown.back().text, "Please type a number.");

    // Signs in a user with no rights. The screen is built anew after that, so its save button is
    // set up for the clerk.
    s.signIn({2, "CLERK", {}});
    ui::CompanyConfigScreen clerk(s);
    EXPECT_FALSE(clerk.saveButton()->isEnabled());
}

TEST(MainWindow, MenusCarryTheNamedEntries)
{
    testkit::CompanyFixture fx;
    ui::ScreenRegistry registry;
    ui::registerCoreScreens(registry);
    ui::MainWindow w(*fx.session, registry);
    EXPECT_EQ(w.windowTitle(), "TEST SOCIETY  01/04/2026 TO 31/03/2027");
    // Gathers the entries as "menu/entry" with the access-key ampersands removed, so the checks
    // don't depend on which letter is marked.
    QStringList entries;
    for (auto* menu : w.menuBar()->actions())
        for (auto* a : menu->menu()->actions())
            entries << menu->text().remove('&') + "/" + a->text().remove('&');
    EXPECT_TRUE(entries.contains("file/Company Setting"));
    EXPECT_TRUE(entries.contains("utility/CompanyConfiguration"));
    EXPECT_TRUE(entries.contains("utility/Check the Data"));
    // An unregistered name must return false.
    EXPECT_FALSE(w.openScreen("nosuchscreen"));
}

// An unsaved new head is left open while the main window is closed. Cancel must keep both windows,
// and No must close without storing the head.
TEST(MainWindow, QuittingAsksTheOpenEditingScreens)
{
    testkit::CompanyFixture fx;
    ui::ScreenRegistry registry;
    ui::registerCoreScreens(registry);
    ui::MainWindow w(*fx.session, registry);
    w.show();
    ASSERT_TRUE(w.openScreen("headmast"));
    ui::HeadScreen* heads = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<ui::HeadScreen*>(top))
            heads = h;
    ASSERT_TRUE(heads);
    heads->toolbar()->cmdAdd->click();
    heads->box("account")->setText("NEW HEAD");

    // Scripts the reply the fixture's prompter gives to the next question.
    fx.prompter.answers = {mb::ResultCancel};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(heads->isVisible());
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, widgets::kSaveChanges);

    fx.prompter.answers = {mb::ResultNo};
    EXPECT_TRUE(w.close());
    // The count goes from one to two: the second attempt asks a single time, though closing the
    // window also closes the head screen.
    EXPECT_EQ(fx.prompter.shown.size(), 2u);  // asked once more, not again when closing
    EXPECT_EQ(fx.session->year().scalar("SELECT count(*) FROM acmast WHERE account = ?",
                                        {"NEW HEAD"}).toInt(),
              0);
}

TEST(CoreScreens, AccessKeysAreUniqueAndEveryAmpersandMarksAKey)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // Owns the screens through their QWidget base, so one loop can check different kinds.
    std::vector<std::unique_ptr<QWidget>> screens;
    screens.emplace_back(new ui::UsersScreen(s));
    screens.emplace_back(new ui::CompanyConfigScreen(s));
    screens.emplace_back(new ui::HeadScreen(s));
    for (auto& w : screens) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        w->show();
        // Two controls with the same access key would make Alt and that letter ambiguous; an empty
        // list means no clash.
        EXPECT_EQ(widgets::accessKeyClashes(w.get()), std::vector<QString>{});
        EXPECT_EQ(widgets::strayAmpersands(w.get()), std::vector<QString>{});
    }
}

TEST(MainWindow, EveryMenuHasUniqueAccessKeys)
{
    testkit::CompanyFixture fx;
    ui::ScreenRegistry registry;
    ui::registerCoreScreens(registry);
    // Both added entries mark the letter M in the same menu, so this test passes only if the menu
    // settles the clash when it is built.
    registry.addMenuEntry({"&masters", "&Member Master", "users"});
    registry.addMenuEntry({"&masters", "&Master Creations", "users"});
    ui::MainWindow w(*fx.session, registry);
    EXPECT_EQ(widgets::accessKeyClashes(w.menuBar()->actions()), std::vector<QString>{});
    // Keys need to be unique only within one menu, so the bar and each menu are checked apart.
    for (auto* menu : w.menuBar()->actions()) {
        SCOPED_TRACE(menu->text().toStdString());
        EXPECT_EQ(widgets::accessKeyClashes(menu->menu()->actions()), std::vector<QString>{});
    }
}

TEST(CoreScreens, GridsReadWell)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // Prefix, number and suffix are joined without padding: "SB-", 7 and an empty suffix read
    // SB-7.
    EXPECT_EQ(ui::display(Value(NumberParts{"SB-", 7, ""}.text())), "SB-7");

    ui::CompanyConfigScreen config(s);
    config.resize(1000, 500);
    config.show();
    auto* model = config.list()->model();
    int last = model->columnCount() - 1;
    EXPECT_EQ(model->headerData(last, Qt::Horizontal).toString(), "Setting");
    // The last column takes the spare width, while the first stays within the common limit.
    EXPECT_TRUE(config.list()->horizontalHeader()->stretchLastSection());
    EXPECT_LE(config.list()->horizontalHeader()->sectionSize(0), widgets::kMaxColumnWidth);

    ui::HeadScreen heads(s);
    heads.resize(1000, 600);
    heads.show();
    QTreeWidget* tree = heads.tree();
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (!(*it)->parent() || (*it)->parent()->isExpanded())
            widest = std::max(widest, tree->fontMetrics().horizontalAdvance((*it)->text(0)));
    // The column must fit the widest visible text, but only up to kMaxColumnWidth, since a very
    // long name may be cut.
    EXPECT_GE(tree->header()->sectionSize(0), std::min(widest, widgets::kMaxColumnWidth));
}

// Opens three screens in turn and checks that each is a separate window that fits the usable
// desktop, unless maximized.
TEST(MainWindow, WindowsFitTheDesktopAndEveryScreenIsAWindowOfItsOwn)
{
    testkit::CompanyFixture fx;
    ui::ScreenRegistry registry;
    ui::registerCoreScreens(registry);
    ui::MainWindow w(*fx.session, registry);
    w.show();
    QRect room = w.screen()->availableGeometry();
    EXPECT_TRUE(w.isMaximized() || room.contains(w.frameGeometry()));
    for (const char* name : {"users", "companyconfiguration", "headmast"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(w.openScreen(name));
        QWidget* opened = QApplication::activeWindow();
        // The active window is just a first guess, as activation can lag. A visible top-level
        // window other than the main one, menus left out, replaces it.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w && top->isVisible() && !qobject_cast<QMenu*>(top))
                opened = top;
        ASSERT_TRUE(opened);
        EXPECT_TRUE(opened->isWindow());
        EXPECT_TRUE(opened->isMaximized()
                    || room.contains(QRect(opened->pos(), opened->frameGeometry().size())));
        EXPECT_GE(opened->width(), 600);  // the size it asks for, not a tiny child window
        // Closed before the next round, so that the search above finds only the newly opened
        // screen.
        opened->close();
    }
}

TEST(ScreenRegistry, AButtonWhoseScreenIsNotThereYetSaysSo)
{
    ui::ScreenRegistry r;
    QPushButton ledger("Ledger");
    // An unknown screen leaves the button disabled, with a tooltip built from the given
    // description.
    EXPECT_FALSE(r.offer(&ledger, "subledger", "The sub-account ledger"));
    EXPECT_FALSE(ledger.isEnabled());
    EXPECT_EQ(ledger.toolTip(), "The sub-account ledger is not there yet.");
    // A factory that returns nullptr is enough, as only the registration of the name matters here.
    // The offer below asks for it in capitals and must still find it.
    r.add("subledger", [](Session&, QWidget*, const std::vector<Value>&) { return nullptr; });
    QPushButton again("Ledger");
    EXPECT_TRUE(r.offer(&again, "SUBLEDGER", "The sub-account ledger"));
    EXPECT_TRUE(again.isEnabled());
    EXPECT_TRUE(again.toolTip().isEmpty());
}

// A detail dialog is registered apart from the screens and works on the caller's workspace, so
// what it adds must be there when it returns.
TEST(ScreenRegistry, DetailDialogsRunInTheCallersWorkspaceByName)
{
    testkit::CompanyFixture fx;
    forms::Workspace ws(*fx.session);
    ws.open("vnominee", "nominee");
    ui::ScreenRegistry registry;
    EXPECT_FALSE(registry.hasDetail("drenewal"));
    EXPECT_FALSE(registry.openDetail("drenewal", ws, nullptr));
    std::vector<Value> seen;
    registry.addDetail("DRenewal",
                       [&](forms::Workspace& w, QWidget*, const std::vector<Value>& a) {
                           // The blank row goes into the buffer the caller opened, which is how
                           // the test can tell that no copy was used.
                           w.buffer("vnominee").appendBlank();
                           seen = a;
                       });
    EXPECT_TRUE(registry.hasDetail("drenewal"));
    EXPECT_FALSE(registry.has("drenewal"));  // not a screen of its own
    // Registered as "DRenewal" and called as "DRENEWAL": letter case is ignored, and both
    // arguments arrive in their order.
    EXPECT_TRUE(registry.openDetail("DRENEWAL", ws, nullptr, {Value(true), Value(52)}));
    EXPECT_EQ(ws.buffer("vnominee").rowCount(), 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].toInt(), 52);
}

// The first save meets an injected database fault and must be reported once with the dialog still
// open; the same click then succeeds.
TEST(LoginScreens, AFaultOfTheDataAtTheFirstPasswordIsShownAndTheDialogStays)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    std::vector<std::string> reports;
    // The reporter writes into the local vector, so it is removed below before the vector goes.
    widgets::setErrorReporter([&](const std::string& t) { reports.push_back(t); });
    ui::ManagerSetupDialog setup(s);
    setup.show();
    setup.passwordBox()->setText("first-pw");
    setup.repeatBox()->setText("first-pw");
    s.app().failAfter(1);  // as a read-only or locked company list would
    auto* ok = setup.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // A simulated click sends the fault through Qt's event handling, as a real click would,
    // instead of throwing it straight into the test.
    QTest::mouseClick(ok, Qt::LeftButton);
    widgets::setErrorReporter({});
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 matches only at the start, so this asks whether the report begins with
    // these words.
    EXPECT_EQ(reports[0].rfind("injected fault", 0), 0u) << reports[0];
    EXPECT_TRUE(setup.isVisible());
    EXPECT_NE(setup.result(), QDialog::Accepted);
    QTest::mouseClick(ok, Qt::LeftButton);  // the fault has passed: the save goes through
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    EXPECT_TRUE(users::any(s));
}

// The button reads Cancel before the check and Close after it. Pressing it once the check has
// finished must accept the dialog.
TEST(DataCheckDialog, TheFullCheckShowsItsOutcome)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    ui::DataCheckDialog d(s);
    EXPECT_EQ(d.windowTitle(), "Check the Data");
    EXPECT_EQ(d.button()->text(), "&Cancel");
    d.run();
    EXPECT_EQ(d.outcome().toStdString(),
              "The year's database " + s.databases().yearLocation(fx.yearFolder()) + " is sound.");
    EXPECT_EQ(d.button()->text(), "&Close");
    d.show();
    QTest::mouseClick(d.button(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(MainWindow, TheUserStaysInTheStatusBarThroughPassingNotes)
{
    testkit::CompanyFixture fx;
    ui::ScreenRegistry registry;
    ui::MainWindow w(*fx.session, registry);
    // The note lasts 1 ms and the wait is 20 ms, so it has come and gone before the label is
    // looked up.
    w.statusBar()->showMessage("LOADING ", 1);
    QTest::qWait(20);
    auto* user = w.findChild<QLabel*>("user");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->text(), "User: MANAGER");
}

// The prompter's parent is the main window, but the box must be owned by the active dialog above
// it.
TEST(QtPrompterBoxes, ABoxBelongsToTheWindowTheClerkWorksIn)
{
    QMainWindow main;
    QDialog screen(&main);
    main.show();
    screen.show();
    QApplication::setActiveWindow(&screen);
    ui::QtPrompter prompter;
    prompter.setParent(&main);
    QWidget* owner = nullptr;
    // Runs inside the box's event loop, notes its parent and closes it so that message can return.
    // Without a box, owner stays null and the last check fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            owner = box->parentWidget();
            box->close();
        }
    });
    prompter.message("A question", mb::Ok, "Message...");
    EXPECT_EQ(owner, &screen);  // closing it gives the screen the keyboard again
}
