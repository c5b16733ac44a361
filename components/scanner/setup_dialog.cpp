/*
 * Builds a form from the device's options and writes the changed ones back. addRow picks an editor
 * by the option's kind and choices and records what it shows at first. accept reads the editors
 * through edited, sends the differences to the device in row order, and closes the dialog only
 * when none is refused. showSetupDialog runs all this modally and reports whether it was accepted.
 */
#include "scanner/setup_dialog.h"

#include "scanner/scanit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace scanner {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The leading space parts number and unit, so 300 with the unit "dpi" reads "300 dpi"; without a
// unit nothing is added.
QString suffix(const OptionInfo& info)
{
    return info.unit.empty() ? QString() : QStringLiteral(" ") + qs(info.unit);
}

}  // namespace

SetupDialog::SetupDialog(DeviceOptions& options, QWidget* parent)
    : QDialog(parent), options_(options)
{
    setWindowTitle(QStringLiteral("Scanner settings"));
    auto* layout = new QVBoxLayout(this);
    auto* device = new QLabel(qs(options.deviceTitle()), this);
    device->setObjectName(QStringLiteral("device"));
    layout->addWidget(device);

    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (const OptionInfo& info : options.list())
        if (!info.advanced)
            addRow(info, form);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: #b00000"));
    message_->hide();
    layout->addWidget(message_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SetupDialog::reject);
    layout->addWidget(buttons);
}

void SetupDialog::addRow(const OptionInfo& info, QFormLayout* form)
{
    OptionValue current;
    try {
        current = options_.value(info.name);
    } catch (const ScanError&) {
        return;  // an option the device cannot report is not offered
    }
    // Brings Int and Fixed values to one type for the numeric editors; a value of another type
    // counts as 0.
    auto asNumber = [&] {
        if (const int* i = std::get_if<int>(&current))
            return double(*i);
        if (const double* d = std::get_if<double>(&current))
            return *d;
        return 0.0;
    };

    QWidget* editor = nullptr;
    if (info.kind == OptionInfo::Kind::Bool) {
        auto* box = new QCheckBox(this);
        box->setChecked(std::holds_alternative<bool>(current) && std::get<bool>(current));
        editor = box;
    } else if (!info.texts.empty() || !info.numbers.empty()) {
        // Choices are tested before the numeric kinds, so an Int option with a list of values gets
        // this combo and not a spin box.
        auto* combo = new QComboBox(this);
        if (!info.texts.empty()) {
            for (const std::string& t : info.texts)
                combo->addItem(qs(t));
            const QString now = std::holds_alternative<std::string>(current)
                                    ? qs(std::get<std::string>(current)) : QString();
            // A current value missing from the choices is added, so that the combo shows the
            // device's state instead of silently selecting another entry.
            if (combo->findText(now) < 0)
                combo->addItem(now);
            combo->setCurrentIndex(combo->findText(now));
        } else {
            const double now = asNumber();
            int at = -1;
            for (double n : info.numbers) {
                // count() is read before the item is added, so it is the index this item will get:
                // with 75, 150, 300 and a current 150, at becomes 1.
                if (n == now)
                    at = combo->count();
                // The number itself is stored as item data, so edited need not parse it back out
                // of the label.
                combo->addItem(QString::number(n) + suffix(info), n);
            }
            if (at < 0) {
                at = combo->count();
                combo->addItem(QString::number(now) + suffix(info), now);
            }
            combo->setCurrentIndex(at);
        }
        editor = combo;
    } else if (info.kind == OptionInfo::Kind::Int) {
        auto* spin = new QSpinBox(this);
        // The range comes before the value: a spin box starts with 0 to 99 and would cut 300 down
        // to 99.
        spin->setRange(info.hasRange ? int(info.min) : std::numeric_limits<int>::min(),
                       info.hasRange ? int(info.max) : std::numeric_limits<int>::max());
        // A step below 1, such as 0 for none given, would leave the arrows without effect after
        // the cast to int.
        spin->setSingleStep(info.step >= 1 ? int(info.step) : 1);
        spin->setSuffix(suffix(info));
        spin->setValue(int(asNumber()));
        editor = spin;
    } else if (info.kind == OptionInfo::Kind::Fixed) {
        auto* spin = new QDoubleSpinBox(this);
        spin->setDecimals(2);
        spin->setRange(info.hasRange ? info.min : -32768.0, info.hasRange ? info.max : 32767.0);
        spin->setSingleStep(info.step > 0 ? info.step : 1.0);
        spin->setSuffix(suffix(info));
        spin->setValue(asNumber());
        editor = spin;
    } else {
        auto* line = new QLineEdit(this);
        line->setMaxLength(std::max(info.maxLength, 1));
        if (const std::string* s = std::get_if<std::string>(&current))
            line->setText(qs(*s));
        editor = line;
    }
    editor->setObjectName(qs(info.name));
    editor->setToolTip(qs(info.description));
    form->addRow(qs(info.title), editor);
    rows_.push_back(Row{info, editor, OptionValue()});
    // The starting value is read back from the editor, not taken from the device, because an
    // editor may round or clamp. A Fixed value of 25.4001 shows as 25.40 and must not count as a
    // change.
    rows_.back().initial = edited(rows_.back());
}

OptionValue SetupDialog::edited(const Row& row) const
{
    const OptionInfo& info = row.info;
    if (auto* box = qobject_cast<QCheckBox*>(row.editor))
        return box->isChecked();
    if (auto* combo = qobject_cast<QComboBox*>(row.editor)) {
        if (!info.texts.empty())
            return combo->currentText().toStdString();
        const double n = combo->currentData().toDouble();
        // Combo data is kept as double, so an Int option is rounded back to the int alternative.
        if (info.kind == OptionInfo::Kind::Int)
            return int(std::lround(n));
        return n;
    }
    if (auto* spin = qobject_cast<QSpinBox*>(row.editor))
        return spin->value();
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(row.editor))
        return spin->value();
    // The cast needs no test: addRow creates no editor of a further type.
    return qobject_cast<QLineEdit*>(row.editor)->text().toStdString();
}

void SetupDialog::accept()
{
    for (Row& row : rows_) {
        const OptionValue now = edited(row);
        if (now == row.initial)
            continue;
        try {
            options_.set(row.info.name, now);
            // Recorded only after the device took the value. If a later row is refused, the next
            // OK skips this one unless it was edited again.
            row.initial = now;
        } catch (const ScanError& e) {
            message_->setText(QString::fromStdString(e.what()));
            message_->show();
            row.editor->setFocus();
            return;
        }
    }
    QDialog::accept();
}

bool showSetupDialog(DeviceOptions& options)
{
    // Widgets need a QApplication; a QCoreApplication or QGuiApplication alone is not enough.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw ScanError(-1, "The scanner settings cannot be shown: the program has no windows");
    SetupDialog dialog(options, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace scanner
