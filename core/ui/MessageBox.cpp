/*
 * Translates a Windows message box type into a QMessageBox and the pressed button back into a
 * Windows result. The type is a sum of separate bit groups: the low four bits give the buttons,
 * the next four the icon, and higher flags the default button.
 */
#include "ui/MessageBox.h"

#include "session/Prompter.h"

#include <QMessageBox>

namespace vemora::ui {

namespace {

QMessageBox::StandardButtons buttonsOf(int type)
{
    switch (type & 0x0f) {
    case mb::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case mb::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case mb::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case mb::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case mb::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconOf(int type)
{
    switch (type & 0xf0) {
    case mb::IconStop: return QMessageBox::Critical;
    case mb::IconQuestion: return QMessageBox::Question;
    case mb::IconExclamation: return QMessageBox::Warning;
    case mb::IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A value outside the seven known buttons is answered as Cancel.
int resultOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return mb::ResultOk;
    case QMessageBox::Cancel: return mb::ResultCancel;
    case QMessageBox::Abort: return mb::ResultAbort;
    case QMessageBox::Retry: return mb::ResultRetry;
    case QMessageBox::Ignore: return mb::ResultIgnore;
    case QMessageBox::Yes: return mb::ResultYes;
    case QMessageBox::No: return mb::ResultNo;
    default: return mb::ResultCancel;
    }
}

}  // namespace

int showMessageBox(QWidget* parent, const std::string& text, int type, const std::string& title)
{
    QMessageBox box(iconOf(type), QString::fromStdString(title), QString::fromStdString(text),
                    buttonsOf(type), parent);
    auto buttons = box.standardButtons();
    QList<QMessageBox::StandardButton> order;
    // The default is counted by position, so the buttons present are listed here in the Windows
    // order, whatever order Qt draws them in. YesNo with Default2 gives the list Yes, No and index
    // 1, so No is the default.
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Abort,
                   QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::Cancel})
        if (buttons & b)
            order.push_back(b);
    int defaultIndex = (type & mb::Default3) ? 2 : (type & mb::Default2) ? 1 : 0;
    // OkCancel with Default3 gives index 2 in a list of two; the test skips it and Qt picks the
    // default itself.
    if (defaultIndex < order.size())
        box.setDefaultButton(order[defaultIndex]);
    return resultOf(box.exec());
}

}  // namespace vemora::ui
