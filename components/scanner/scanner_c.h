#pragma once
/* Plain C interface of libscanner.so: scans one page from the first scanner to a Windows
   bitmap at filename, after the scanner's settings dialog when showsetup is not 0. Returns 0
   on success, the SANE status (positive) that ended a failed or cancelled scan, -2 when SANE
   lists no scanner, or -1 when the file could not be written. The old file stays unless it
   succeeds. It may be called off the interface thread; the dialog is shown on that thread. */

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default")))
int scanner_imgscan(const char *filename, int showsetup);

#ifdef __cplusplus
}
#endif
