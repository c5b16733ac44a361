// Printing on a printer that is not there: the failure is said once, in the clerk's window,
// with the choices of another printer or PDF file and the preview; the keyboard then goes
// back to the box the clerk left.
#include "report/QtReportUi.h"
#include "testkit/Fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::report;

namespace {

struct PrintFallback : ::testing::Test {
    testkit::CompanyFixture fx;
    db::Cursor cursor{{"name"}};
    QWidget screen;
    QLineEdit* box = new QLineEdit(&screen);
    QLineEdit* other = new QLineEdit(&screen);
    QTimer watch;
    std::string answer;               // the button pressed in the message
    std::vector<std::string> shown;   // what the clerk was shown, in order
    std::vector<QWidget*> owners;     // the window each message belonged to

    void SetUp() override
    {
        cursor.append({"RAMA"});
        auto* l = new QVBoxLayout(&screen);
        l->addWidget(box);
        l->addWidget(other);
        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        box->setFocus();
        QObject::connect(&watch, &QTimer::timeout, [this] {
            QWidget* top = QApplication::activeModalWidget();
            if (auto* m = qobject_cast<QMessageBox*>(top)) {
                shown.push_back(m->text().toStdString());
                owners.push_back(m->parentWidget());
                for (QAbstractButton* b : m->buttons())
                    if (b->text().toStdString() == answer)
                        b->click();
            } else if (auto* p = qobject_cast<QPrintPreviewDialog*>(top)) {
                shown.push_back("preview");
                p->reject();
            }
        });
        watch.start(20);
    }
    ReportJob job()
    {
        return ReportJob{parseLayout("band detail 42\n  text 0 0 500 42: name\n", "slip"),
                         ReportData{cursor, *fx.session, {0}, {}}, {}, "NO SUCH PRINTER", {}};
    }
    std::string why()
    {
        QPrinter p;
        p.setPrinterName("NO SUCH PRINTER");
        return printFailure(printerFault(p, "NO SUCH PRINTER"));
    }
};

}  // namespace

TEST_F(PrintFallback, AMissingPrinterIsSaidOnceAndOffersThePreview)
{
    QtReportUi ui;
    answer = "Pre&view";
    ReportJob j = job();
    EXPECT_FALSE(ui.print(j, false));
    EXPECT_EQ(shown, (std::vector<std::string>{why(), "preview"}));
    EXPECT_EQ(owners, std::vector<QWidget*>{&screen});
    EXPECT_TRUE(QTest::qWaitFor([this] { return box->hasFocus(); }, 1000));
}

TEST_F(PrintFallback, CancelPrintsNothingAndGivesTheKeyboardBack)
{
    QtReportUi ui;
    answer = "Cancel";
    other->setFocus();
    ReportJob j = job();
    EXPECT_FALSE(ui.print(j, false));
    EXPECT_EQ(shown, std::vector<std::string>{why()});
    EXPECT_TRUE(QTest::qWaitFor([this] { return other->hasFocus(); }, 1000));
}
