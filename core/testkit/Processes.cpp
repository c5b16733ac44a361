/*
 * Forks one child for each argument list before waiting for any, so that the runs overlap, then
 * folds their exit statuses into one answer.
 */
#include "testkit/Processes.h"

#include <sys/wait.h>
#include <unistd.h>

namespace vemora::testkit {

bool runTogether(const std::string& program, const std::vector<std::vector<std::string>>& args)
{
    std::vector<pid_t> pids;
    for (const auto& list : args) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : list)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            // execv comes back only when it fails; _exit then ends the child without flushing
            // buffers copied from the parent, and 127 makes the answer false.
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        if (pid < 0)
            return false;
        pids.push_back(pid);
    }
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

}  // namespace vemora::testkit
