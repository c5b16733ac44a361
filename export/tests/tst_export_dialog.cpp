// The "Migration Export" dialog offscreen: the parameter its fields make, the cut-off date
// only for the opening tables, a table written and a refusal shown in the dialog.
#include "screen/ExportDialog.h"
#include "testkit/Fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vemora;
using namespace vemora::migration;
namespace fs = std::filesystem;

TEST(ExportDialog, WritesTheTableOfItsFields)
{
    testkit::CompanyFixture fx;
    fs::path work = fx.dir.path() / "work";
    fs::create_directories(work);
    ExportDialog d(*fx.session);
    d.show();
    EXPECT_EQ(d.code()->currentData().toString(), "#PARTY");
    EXPECT_FALSE(d.cutoff()->isEnabled());
    d.code()->setCurrentIndex(d.code()->findData("#OPOTHERS"));
    EXPECT_TRUE(d.cutoff()->isEnabled());
    d.cutoff()->setText("31/03/2027");
    d.output()->setText("OTHERS");
    QTest::mouseClick(d.exportButton(), Qt::LeftButton);
    EXPECT_EQ(d.outcome().toStdString(), "Please name the working folder.");
    EXPECT_FALSE(fs::exists(fx.yearFolder() / "OTHERS.dbf"));

    d.folder()->setText(QString::fromStdString(work.string()));
    EXPECT_EQ(d.parameter().toStdString(), "#OPOTHERS," + work.string() + ",OTHERS,31/03/2027");
    QTest::mouseClick(d.exportButton(), Qt::LeftButton);
    EXPECT_EQ(d.outcome().toStdString(),
              "Written: " + (fx.yearFolder() / "OTHERS.dbf").string());
    EXPECT_TRUE(fs::exists(fx.yearFolder() / "OTHERS.dbf"));
    EXPECT_TRUE(d.exportButton()->isEnabled());
}
