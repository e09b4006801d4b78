/*
 * Runs a program looked up on PATH with the given arguments and the current environment, and waits
 * for it. capture also reads its standard output through a pipe. Both return the exit code, 128
 * plus the signal number when a signal ended the program, or 127 when it could not be started or
 * waited for.
 */
#include "Command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The pointers point into the arguments' strings, so the vector must not outlive them; the null
// ends the list as exec requires.
std::vector<char *> argvOf(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

int statusOf(pid_t pid)
{
    int status = 0;
    // A wait broken by a signal is retried.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return 127;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

int spawnFailed(const std::string &program)
{
    std::fprintf(stderr, "could not run %s: %s\n", program.c_str(), std::strerror(errno));
    return 127;
}

} // namespace

int Command::run() const
{
    std::vector<char *> argv = argvOf(m_arguments);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return spawnFailed(m_arguments.front());
    return statusOf(pid);
}

int Command::capture(std::string &output) const
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return spawnFailed(m_arguments.front());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the write end as its standard output and closes both originals.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char *> argv = argvOf(m_arguments);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end, so read sees end of file once the child's output closes.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        // posix_spawnp returns its error instead of setting errno, so it is put there for
        // spawnFailed's message.
        errno = spawned;
        return spawnFailed(m_arguments.front());
    }
    char buffer[65536];
    // Reads to end of file before waiting, so a child that writes more than the pipe holds is
    // drained, not left blocked. A read cut by a signal is retried; any other error ends the loop.
    for (;;) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0)
            output.append(buffer, size_t(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    return statusOf(pid);
}
