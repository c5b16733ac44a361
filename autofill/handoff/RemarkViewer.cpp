/*
 * Shows the notes text in a modal dialog; the text is read once, in the constructor, so the open
 * viewer does not follow later changes to the notes.
 */
#include "handoff/RemarkViewer.h"

#include "handoff/FillNotes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vemora::autofill {

RemarkViewer::RemarkViewer(Session& s, int64_t lp, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Remark");
    setModal(true);
    text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    text->setPlainText(QString::fromStdString(vouchremarkText(s, lp)));
    close = new QPushButton("&Close", this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    resize(620, 420);
    // Without this the text box, created first, could take the focus; on the button, Enter or
    // Space closes the viewer.
    close->setFocus();
}

void vouchremark(Session& s, int64_t lp)
{
    RemarkViewer viewer(s, lp, QApplication::activeWindow());
    viewer.exec();
}

}  // namespace vemora::autofill
