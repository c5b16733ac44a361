/*
 * Offers heads in a dialog and hands back the code of the one chosen. The constructor fills the
 * list once and keeps each head's code in Qt::UserRole, so typing only hides or shows items and
 * never reads the database again. The key box feeds narrow, which moves the highlight, while the
 * event filter lets the arrow keys and Enter work on the list without leaving the box. ok takes
 * its answer from highlighted, and pickHead returns that answer as rtvalue.
 */
#include "account/HeadPicker.h"

#include "account/AccountHead.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace vemora::account {

HeadPicker::HeadPicker(Session& s, const std::vector<int64_t>& supergroups, const QString& title,
                       QWidget* parent)
    : OurForm(s, parent)
{
    setWindowTitle(title);
    auto* box = new QVBoxLayout(this);
    txtKey = new QLineEdit(this);
    txtKey->setObjectName("txtKey");
    list = new QListWidget(this);
    list->setObjectName("list");
    box->addWidget(widgets::label("\\<Head :", txtKey, this));
    box->addWidget(txtKey);
    box->addWidget(list);
    auto* row = new QHBoxLayout;
    cmdOk = new QPushButton(widgets::caption("\\<Ok"), this);
    cmdCancel = new QPushButton(widgets::caption("\\<Cancel"), this);
    row->addStretch();
    row->addWidget(cmdOk);
    row->addWidget(cmdCancel);
    box->addLayout(row);

    auto heads = headsOf(s, supergroups);
    for (int r = 0; r < heads.rowCount(); ++r) {
        auto* item = new QListWidgetItem(QString::fromStdString(heads.at(r, 1).toText()).trimmed(),
                                         list);
        item->setData(Qt::UserRole, qlonglong(heads.at(r, 0).toInt()));
    }
    list->setCurrentRow(0);
    // textEdited fires for the user's typing only, not for text set by code.
    connect(txtKey, &QLineEdit::textEdited, this, &HeadPicker::narrow);
    connect(cmdOk, &QPushButton::clicked, this, &HeadPicker::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, this, &HeadPicker::ok);
    txtKey->installEventFilter(this);
    resize(420, 360);
}

int64_t HeadPicker::highlighted() const
{
    QListWidgetItem* item = list->currentItem();
    // A hidden item counts as no choice, so a head that was filtered out can't be taken.
    return item && !item->isHidden() ? item->data(Qt::UserRole).toLongLong() : 0;
}

void HeadPicker::narrow(const QString& typed)
{
    QListWidgetItem* first = nullptr;
    for (int r = 0; r < list->count(); ++r) {
        QListWidgetItem* item = list->item(r);
        // Blank input matches every item, so clearing the box brings the whole list back.
        bool shown = item->text().startsWith(typed.trimmed(), Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // Without a match this is null and clears the highlight; highlighted then gives 0.
    list->setCurrentItem(first);
}

void HeadPicker::ok()
{
    rtvalue = Value(highlighted());
    // Code 0 leaves the dialog open, so Enter on an empty result does nothing.
    if (rtvalue.toInt() != 0)
        accept();
}

bool HeadPicker::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == txtKey && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
        if (step != 0) {
            int r = list->currentRow();
            // Skips hidden rows: with row 1 of 0 to 2 hidden, Down goes from 0 to 2. Running off
            // either end leaves the highlight where it was.
            do
                r += step;
            while (r >= 0 && r < list->count() && list->item(r)->isHidden());
            if (r >= 0 && r < list->count())
                list->setCurrentRow(r);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ok();
            // The key stops here; passed on, it could also press the dialog's default button.
            return true;
        }
    }
    return OurForm::eventFilter(watched, e);
}

int64_t pickHead(Session& s, const std::vector<int64_t>& supergroups, const QString& title,
                 QWidget* parent)
{
    HeadPicker picker(s, supergroups, title, parent);
    return picker.runModal().toInt();
}

}  // namespace vemora::account
