#pragma once
// The settable options of the open scanner, as the set-up step before a scan sees them, and
// the hook that runs that step (the settings dialog by default, a script in tests).

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace scanner {

// bool for a switch, int for a whole number, double for a fixed-point number, text otherwise.
using OptionValue = std::variant<bool, int, double, std::string>;

struct OptionInfo {
    enum class Kind { Bool, Int, Fixed, Text };

    std::string name;  // the device's option name: "resolution", "mode" ...
    std::string title;
    std::string description;
    std::string unit;  // "dpi", "mm", "%", "bit", "us", "px" or ""
    Kind kind = Kind::Int;
    bool advanced = false;
    // At most one of the three limits applies: a range, a list of numbers or a list of texts.
    bool hasRange = false;
    double min = 0;
    double max = 0;
    double step = 0;  // 0: any value in the range
    std::vector<double> numbers;
    std::vector<std::string> texts;
    int maxLength = 0;  // longest text the device takes
};

class DeviceOptions {
public:
    virtual ~DeviceOptions() = default;

    // "Vendor Model" of the device.
    virtual std::string deviceTitle() const = 0;
    // The options that are active and can be set now, in the device's order.
    virtual std::vector<OptionInfo> list() const = 0;
    virtual OptionValue value(std::string_view name) const = 0;
    // Throws ScanError when the device refuses; the list may change after a set.
    virtual void set(std::string_view name, const OptionValue& value) = 0;
};

// Runs the set-up step; false cancels the scan.
using SetupHook = std::function<bool(DeviceOptions&)>;

}  // namespace scanner
