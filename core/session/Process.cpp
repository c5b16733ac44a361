/*
 * Starts a child process, collects its output through one pipe and waits for its end. The loop in
 * runAndWait takes turns reading the pipe, asking whether the child has ended and calling the
 * callback, so a child that writes much is not stalled by a full pipe. The closing of the pipe and
 * the end of the child are watched separately, since either can come first.
 */
#include "session/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace vemora::platform {

namespace {

constexpr size_t kKeptOutput = 16 * 1024;

// Drops from the front: with 16384 bytes held, 100 more push out the oldest 100.
void keep(std::string& out, const char* data, size_t n)
{
    out.append(data, n);
    if (out.size() > kKeptOutput)
        out.erase(0, out.size() - kKeptOutput);
}

// Reads what is there now; false once the other end is closed.
bool drain(int fd, std::string& out)
{
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            keep(out, buf, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

}  // namespace

RunResult runAndWait(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder,
                     const std::function<void()>& whileWaiting)
{
    RunResult r;
    int pipeFd[2];
    // The close-on-exec flag keeps both pipe ends out of the child; the copies made on 1 and 2 do
    // not carry it.
    if (::pipe2(pipeFd, O_CLOEXEC) != 0) {
        r.why = std::strerror(errno);
        return r;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 2);
    std::string where = folder.string();
    if (!where.empty())
        posix_spawn_file_actions_addchdir_np(&actions, where.c_str());

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The write end must be closed here too, or reading would never meet the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFd[1]);
    if (rc != 0) {
        ::close(pipeFd[0]);
        r.why = std::strerror(rc);
        return r;
    }
    r.started = true;
    ::fcntl(pipeFd[0], F_SETFL, ::fcntl(pipeFd[0], F_GETFL) | O_NONBLOCK);
    bool open = true;
    int status = 0;
    for (;;) {
        // Either branch waits at most about 100 ms, which paces the callback. A closed pipe would
        // make poll return at once, hence the sleep.
        if (open) {
            pollfd p{pipeFd[0], POLLIN, 0};
            ::poll(&p, 1, 100);
            open = drain(pipeFd[0], r.output);
        } else {
            ::usleep(100 * 1000);
        }
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR))
            break;
        if (whileWaiting)
            whileWaiting();
    }
    // Fetches what the child wrote between the last read and its end.
    if (open)
        drain(pipeFd[0], r.output);
    ::close(pipeFd[0]);
    if (WIFEXITED(status))
        r.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        r.exitCode = 128 + WTERMSIG(status);
    return r;
}

}  // namespace vemora::platform
