#pragma once
// The scanner settings dialog shown before a scan: one row per option of the device that can
// be set now (advanced ones left out), each editor named after its option. OK applies the
// rows the clerk changed; a refused value keeps the dialog open with the device's reason.

#include "scanner/device_options.h"

#include <QDialog>

#include <vector>

class QFormLayout;
class QLabel;

namespace scanner {

class SetupDialog final : public QDialog {
public:
    explicit SetupDialog(DeviceOptions& options, QWidget* parent = nullptr);

    void accept() override;

private:
    struct Row {
        OptionInfo info;
        QWidget* editor = nullptr;
        OptionValue initial;
    };

    void addRow(const OptionInfo& info, QFormLayout* form);
    OptionValue edited(const Row& row) const;

    DeviceOptions& options_;
    std::vector<Row> rows_;
    QLabel* message_ = nullptr;
};

// The default set-up step: the dialog, modal; false when the clerk cancels. Throws ScanError
// when the program has no windows to show it in.
bool showSetupDialog(DeviceOptions& options);

}  // namespace scanner
