/*
 * Shows a text read-only, with the edit and the button placed by hand instead of by a layout.
 * resizeEvent() therefore has to refit both whenever the window changes size.
 */
#include "pickers/ShowText.h"

#include <QResizeEvent>

namespace vemora::pickers {

ShowText::ShowText(Session& s, const std::string& text, QWidget* parent)
    : OurForm(s, parent), edit(new QPlainTextEdit(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this))
{
    setWindowTitle("Note");
    // Closing deletes the window, so it must be created with `new`.
    setAttribute(Qt::WA_DeleteOnClose);
    edit->setReadOnly(true);
    edit->setPlainText(text.empty() ? QString(" ") : QString::fromStdString(text).toUpper());
    edit->setGeometry(5, 5, 390, 250);
    cmdClose->setDefault(true);
    cmdClose->setGeometry(10, 262, 100, 28);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(400, 300);
}

void ShowText::resizeEvent(QResizeEvent* e)
{
    OurForm::resizeEvent(e);
    int h = e->size().height(), w = e->size().width();
    if (h > 25)
        edit->setGeometry(edit->x(), edit->y(), w - 10, h - 50);
    // Placed from the edit's new geometry, so the edit goes first: at 400 by 300 the button's top
    // is 5 + 250 + 7 = 262.
    if (h > 50)
        cmdClose->setGeometry(cmdClose->x(), edit->y() + edit->height() + 7, edit->width() - 20,
                              cmdClose->height());
}

}  // namespace vemora::pickers
