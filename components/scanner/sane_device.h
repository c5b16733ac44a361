#pragma once
// The SANE side of a scan: the library opened for one call, the first device it lists, its
// options for the set-up step, and one page read frame by frame.

#include "scanner/device_options.h"
#include "scanner/page.h"

#include <sane/sane.h>

#include <string>

namespace scanner {

// sane_init for the life of the object; sane_exit after.
class SaneLibrary {
public:
    SaneLibrary();
    ~SaneLibrary();
    SaneLibrary(const SaneLibrary&) = delete;
    SaneLibrary& operator=(const SaneLibrary&) = delete;
};

class SaneDevice final : public DeviceOptions {
public:
    // The first device SANE lists; throws ScanError(-1) when there is none.
    explicit SaneDevice(const SaneLibrary& library);
    ~SaneDevice() override;
    SaneDevice(const SaneDevice&) = delete;
    SaneDevice& operator=(const SaneDevice&) = delete;

    std::string deviceTitle() const override { return title_; }
    std::vector<OptionInfo> list() const override;
    OptionValue value(std::string_view name) const override;
    void set(std::string_view name, const OptionValue& value) override;

    Page scanPage();

private:
    int find(std::string_view name) const;  // settable option index, or throws

    SANE_Handle handle_ = nullptr;
    int threadsAtOpen_ = 0;  // the threads of the process before any scan began
    std::string title_;
};

}  // namespace scanner
