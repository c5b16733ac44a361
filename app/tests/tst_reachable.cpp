// docs/screens.md says how a clerk reaches every registered screen and every report layout:
// each registered screen and each layout in reports/ has a row there, each row names a screen
// or layout that exists, and a screen said to be on a menu has that menu entry.
#include "app/Demo.h"
#include "app/Screens.h"
#include "receipt/Receipt.h"
#include "testkit/AccessKey.h"
#include "testkit/Fixture.h"
#include "ui/ScreenRegistry.h"
#include "voucherfind/VFilter.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

using namespace vemora;

namespace {

std::string lower(std::string t)
{
    for (char& c : t)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// The rows "| `name`, `name` | way in |" of a section of docs/screens.md: each name of the
// first cell (lower case) with the row's way in.
std::map<std::string, std::string> rowsOf(const std::string& section)
{
    std::ifstream in(std::filesystem::path(VEMORA_SOURCE_DIR) / "docs" / "screens.md");
    std::map<std::string, std::string> rows;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            inside = line == "## " + section;
        if (!inside || line.rfind("| `", 0) != 0)
            continue;
        size_t bar = line.find('|', 1);
        if (bar == std::string::npos)
            continue;
        const std::string cell = line.substr(1, bar - 1), way = line.substr(bar + 1);
        for (size_t open = cell.find('`'); open != std::string::npos;) {
            size_t close = cell.find('`', open + 1);
            if (close == std::string::npos)
                break;
            rows[lower(cell.substr(open + 1, close - open - 1))] = way;
            open = cell.find('`', close + 1);
        }
    }
    return rows;
}

}  // namespace

TEST(Reachable, EveryScreenHasAWayIn)
{
    ui::ScreenRegistry r;
    app::registerAllScreens(r);
    auto rows = rowsOf("Screens");
    std::set<std::string> onMenu;
    for (const auto& e : r.menuEntries())
        onMenu.insert(lower(e.screen));
    for (const std::string& name : r.names()) {
        SCOPED_TRACE(name);
        auto at = rows.find(name);
        ASSERT_TRUE(at != rows.end()) << "docs/screens.md does not say how to reach " << name;
        if (at->second.rfind(" Menu ", 0) == 0) {
            EXPECT_TRUE(onMenu.count(name)) << name << " is said to be on a menu";
        }
    }
    for (const auto& [name, way] : rows)
        EXPECT_TRUE(r.has(name)) << name << " is listed but not registered";
}

TEST(Reachable, EveryLayoutHasAWayIn)
{
    auto rows = rowsOf("Layouts");
    std::set<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(VEMORA_SOURCE_DIR)
                                                             / "reports"))
        if (f.path().extension() == ".vrl")
            files.insert(lower(f.path().stem().string()));
    for (const std::string& name : files)
        EXPECT_TRUE(rows.count(name)) << "docs/screens.md does not say how to print " << name;
    for (const auto& [name, way] : rows)
        EXPECT_TRUE(files.count(name)) << name << " is listed but not in reports/";
}

// A screen or layout wired to its caller says so: only these still wait for one.
TEST(Reachable, OnlyTheseAreNotReachedYet)
{
    const std::set<std::string> waiting{"showtext", "dayrep", "pdialog", "vouchlst"};
    for (const char* section : {"Screens", "Layouts"})
        for (const auto& [name, way] : rowsOf(section)) {
            const bool unreached = way.find("not reached yet") != std::string::npos
                                   || way.find("not printed by any screen") != std::string::npos;
            EXPECT_EQ(unreached, waiting.count(name) == 1) << name << ":" << way;
        }
}

// The receipt screen of the program, on the demo, while a voucher is added: Copy opens the
// cloning picker on the voucher's kind.
TEST(Reachable, CopyOfTheReceiptScreenOpensTheCloningPicker)
{
    testkit::TempDir dir;
    dir.useTestEngine();
    ScriptedPrompter prompter;
    Session s(prompter, dir.path());
    app::makeDemo(s, dir.path());
    s.signIn(testkit::CompanyFixture::manager());
    ui::ScreenRegistry screens;
    app::registerAllScreens(screens);
    std::unique_ptr<QWidget> w(screens.open("receipt", s, nullptr));
    auto* r = qobject_cast<vouchers::Receipt*>(w.get());
    ASSERT_NE(r, nullptr);
    r->show();
    QApplication::setActiveWindow(r);
    r->Txtbtns1->cmdAdd->setFocus();
    testkit::pressAccessKey(r->Txtbtns1->cmdAdd);
    ASSERT_TRUE(r->form().addmode());

    std::string name, title;
    std::vector<qlonglong> kinds;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* f = qobject_cast<vouchers::VFilter*>(QApplication::activeModalWidget());
        if (!f)
            return;
        poll.stop();
        name = f->objectName().toStdString();
        title = f->windowTitle().toStdString();
        for (int i = 0; i < f->cmbKind->count(); ++i)
            kinds.push_back(f->cmbKind->itemData(i).toLongLong());
        f->cmdClose->click();
    });
    poll.start(10);
    testkit::pressAccessKey(r->cmdClone);
    EXPECT_EQ(name, "vclone");
    EXPECT_EQ(title, "Voucher Cloning");
    EXPECT_EQ(kinds, std::vector<qlonglong>{r->form().ebillmast().get("vctype").toInt()});
    EXPECT_TRUE(r->form().addmode());  // closed without a choice: still adding
    prompter.answers = {mb::ResultNo};
    w->close();
}
