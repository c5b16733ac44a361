/*
 * Runs one scanit for C callers and turns exceptions into status codes, so that none crosses the C
 * boundary.
 */
#include "scanner/scanner_c.h"

#include "scanner/scanit.h"

#include <sane/sane.h>

#include <algorithm>
#include <cstdint>
#include <new>

int scanner_imgscan(const char* filename, int showsetup)
{
    // Tested first, because making a std::string from a null pointer is undefined.
    if (!filename)
        return -1;
    try {
        scanner::scanit scan;
        scan.putFilename(filename);
        // any non-zero value stays non-zero as a 16-bit value
        scan.putShowsetup(static_cast<int16_t>(std::clamp(showsetup, -32768, 32767)));
        scan.imgscan();
        return 0;
    } catch (const scanner::ScanError& e) {
        return e.status();
    } catch (const std::bad_alloc&) {
        return SANE_STATUS_NO_MEM;
    } catch (...) {
        return -1;
    }
}
