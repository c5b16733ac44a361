// Taking a party's picture into the photo folder: a scan through the scanner component, or
// a copy of the web-camera program's picture, each after its overwrite question. A scan that
// fails or is cancelled leaves the old picture in place; a finished one replaces it and
// removes the party's older files of that picture, so that the new scan is what is shown.
#pragma once

#include "photos/PhotoFiles.h"

#include <functional>

namespace vemora::photos {

// Which master scans (the signature question differs).
enum class Master { Member, Deposit, Loan };

extern const char* const kOverwriteScan;   // "Are you Sure to overwrite ? "
extern const char* const kPhotoScanned;    // "Photo successfully Scanned"
extern const char* const kSignScanned;     // "Signature successfully Scanned"
extern const char* const kScanFailed;
extern const char* const kNoScannerFound;  // "No scanner was found."
extern const char* const kPhotoExists;     // "Photo Already Exist ..! Overwrite "
extern const char* const kSignExists;      // "Signature Already Exist ..! Overwrite "
extern const char* const kNotAvailable;    // " photo Not available "
extern const char* const kPhotoCaptured;   // "Photo successfully captured"
extern const char* const kSignCaptured;    // "Signature successfully captured"

// One scan to a bitmap file, after the scanner's settings when `showsetup` is not 0: 0 on
// success, kNoScanner when there is no scanner, otherwise the scanner's status. It runs off
// the interface thread.
using Scanner = std::function<int(const std::filesystem::path& file, int showsetup)>;
inline constexpr int kNoScanner = -2;
// `scanner_imgscan` of the component "scanner.scanit", loaded by its identifier.
Scanner componentScanner();

// Whether the overwrite question comes before a scan of the party's picture.
bool askBeforeScan(const std::filesystem::path& folder, Master m, int64_t code, Picture p);

// The scan buttons: the scan runs off the interface thread under the busy cursor. True when a
// picture was scanned.
bool scanPicture(Session& s, Master m, int64_t code, Picture p, const Scanner& scan);

// The web-camera file: the folder the clerk chose, the letter and number with blanks removed,
// "s" before ".jpg" for a signature. Nullopt when the name would not be a plain file name in
// that folder (a number holding a path separator or "..").
std::optional<std::filesystem::path> webcamFile(const std::string& folder,
                                                const std::string& letterAndNumber, Picture p);
// The name without its ending: the first letter of `name` ("A" when empty) and `number`.
std::string webcamName(const std::string& name, const std::string& number);

// The capture buttons. True when a picture was copied.
bool capturePicture(Session& s, const std::string& webcamFolder,
                    const std::string& letterAndNumber, int64_t code, Picture p);

}  // namespace vemora::photos
