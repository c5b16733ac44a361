// A line edit that takes what the clerk types in upper case.
#pragma once

#include <QLineEdit>

namespace vemora::finders {

QLineEdit* upperCaseBox(QWidget* parent, const char* objectName);

}  // namespace vemora::finders
