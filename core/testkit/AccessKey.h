// Pressing a button as a clerk does from the keyboard: Alt with the button's access key, sent
// to the widget that holds the focus, then the button's short press animation let run out.
#pragma once

#include "widgets/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vemora::testkit {

inline void pressAccessKey(QAbstractButton* button)
{
    QChar key = widgets::accessKey(button->text());
    ASSERT_FALSE(key.isNull()) << button->text().toStdString() << " has no access key";
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(key.toUpper().unicode()), Qt::AltModifier);
    QTest::qWait(150);  // the press shows for 100 ms before the click
}

}  // namespace vemora::testkit
