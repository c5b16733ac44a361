// Other programs started and waited for: always with an argument list, never through a
// shell, so that no folder or file name can change what is run.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vemora::platform {

struct RunResult {
    bool started = false;  // false: the program could not be started at all
    int exitCode = -1;     // its exit status; 128 + n when signal n ended it; -1 unstarted
    std::string output;    // the end of what it wrote on standard output and error
    std::string why;       // why it could not be started
    bool ok() const { return started && exitCode == 0; }
};

// Starts `program` (looked up on PATH when it holds no '/') with `args`, in `folder` (the
// current folder when empty), with no input, and waits for it without a time limit,
// calling `whileWaiting` about ten times a second (a window keeps painting meanwhile).
RunResult runAndWait(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder = {},
                     const std::function<void()>& whileWaiting = {});

}  // namespace vemora::platform
