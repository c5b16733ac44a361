// Raw bytes for the printer (text drafts, paper-feed codes, slips with printer codes):
// sent to the printer device through CUPS, or captured into a file or a program's input when
// the run's raw-output target says so: its command line (--raw-output), else the environment
// (VEMORA_RAW_OUTPUT), else the setting `drawoutput`. "|program arg ..." feeds a program (only
// from the command line or the environment), any other text names a file appended to.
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

extern const char* const kRawProgramFromSettings;

// ESC "j1" (back) or ESC "J1" (forward) repeated `steps` times, then CR LF.
std::string feedCodes(bool back, int steps);

// Where raw bytes go: the program and its arguments, or a file.
struct RawTarget {
    std::string file;               // when not empty, bytes are appended here
    std::vector<std::string> argv;  // else this program reads them on its input
};

// The target for `printer` (empty: the system's default destination). A program named by the
// setting is refused (RawOutputError kRawProgramFromSettings): the settings are shared by
// every clerk's computer.
RawTarget rawTarget(const Session& s, const std::string& printer);

// Sends the bytes unchanged; throws RawOutputError when they are not taken.
void sendRaw(const Session& s, const std::string& bytes, const std::string& printer = {});

}  // namespace vemora::report
