/*
 * Checks windows smaller and larger than the free area of the primary screen, first through
 * `fitToDesktop` and then through the base screen's own opening.
 */
#include "FormFixture.h"
#include "widgets/Desktop.h"
#include "widgets/OurForm.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::widgets;

namespace {

QRect room()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

TEST(Desktop, AWindowOpensAtItsSizeWhenItFitsAndMaximizedWhenItDoesNot)
{
    QWidget small;
    small.resize(300, 200);
    fitToDesktop(&small);
    EXPECT_EQ(small.size(), QSize(300, 200));
    EXPECT_FALSE(small.isMaximized());
    EXPECT_TRUE(room().contains(small.geometry()));

    QWidget big;
    // Too large in both directions, whatever the size of the screen the test runs on.
    big.resize(room().width() + 100, room().height() + 200);
    fitToDesktop(&big);
    EXPECT_TRUE(big.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(room().contains(QRect(big.pos(), big.size())));
}

TEST(Desktop, TheBaseScreenFitsItselfWhenItOpens)
{
    forms::test::FormFixture f;
    OurForm tall(f.s);
    tall.resize(400, room().height() + 300);  // more than the desktop
    // Nothing here calls `fitToDesktop`; showing the form has to be enough.
    tall.show();
    EXPECT_TRUE(tall.windowState() & Qt::WindowMaximized);
    EXPECT_LE(tall.frameGeometry().bottom(), room().bottom());
}
