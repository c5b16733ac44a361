// Raw bytes for the printer (text drafts, paper-feed codes, slips with printer codes):
// sent to the printer device through CUPS, or captured into a file or a command's input
// when the raw-output target says so (environment VEMORA_RAW_OUTPUT, or the session's
// `drawoutput`): "|program arg ..." feeds a program, any other text names a file appended to.
#pragma once

#include "session/Session.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vemora::report {

class RawOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ESC "j1" (back) or ESC "J1" (forward) repeated `steps` times, then CR LF.
std::string feedCodes(bool back, int steps);

// Where raw bytes go: the program and its arguments, or a file.
struct RawTarget {
    std::string file;               // when not empty, bytes are appended here
    std::vector<std::string> argv;  // else this program reads them on its input
};

// The target for `printer` (empty: the system's default destination).
RawTarget rawTarget(const Session& s, const std::string& printer);

// Sends the bytes unchanged; throws RawOutputError when they are not taken.
void sendRaw(const Session& s, const std::string& bytes, const std::string& printer = {});

}  // namespace vemora::report
