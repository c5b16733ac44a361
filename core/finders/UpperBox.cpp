/*
 * Builds a line edit whose validator turns the text to upper case as it is entered and refuses
 * nothing.
 */
#include "finders/UpperBox.h"

#include <QValidator>

namespace vemora::finders {

namespace {

class Upper : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

QLineEdit* upperCaseBox(QWidget* parent, const char* objectName)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    // The box is the validator's parent and deletes it; setValidator takes no ownership.
    box->setValidator(new Upper(box));
    return box;
}

}  // namespace vemora::finders
