#pragma once
// scanit ("scanner.scanit"): scans one page from the first scanner SANE finds, after the
// scanner's settings when showsetup is not 0, and saves it as a Windows bitmap at filename.
// The old file is replaced only by a finished scan.

#include "kanpad/export.h"
#include "scanner/device_options.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace scanner {

// The status of a scan that found no scanner to scan with.
inline constexpr int kNoScanner = -2;

// A scan that did not finish. status() is the SANE status (positive) that ended it,
// kNoScanner when SANE lists no scanner, or -1 when the bitmap could not be written.
class VEMORA_EXPORT ScanError : public std::runtime_error {
public:
    ScanError(int status, const std::string& message);
    int status() const { return status_; }

private:
    int status_;
};

class VEMORA_EXPORT scanit {
public:
    scanit();

    int16_t showsetup() const { return showsetup_; }
    void putShowsetup(int16_t value) { showsetup_ = value; }
    // A relative name lies in the current folder.
    const std::string& filename() const { return filename_; }
    void putFilename(std::string value) { filename_ = std::move(value); }

    // The set-up step run when showsetup is not 0; an empty hook restores the settings dialog.
    // It runs on the program's interface thread even when imgscan runs on another.
    void putSetupHook(SetupHook hook);

    // Throws ScanError; the file at filename is then as it was. May run off the interface
    // thread, so that the program keeps painting while the scanner works.
    void imgscan();

private:
    int16_t showsetup_ = 0;
    std::string filename_ = "lastbmp.bmp";
    SetupHook setup_;
};

}  // namespace scanner
