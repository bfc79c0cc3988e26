#pragma once
// Runs a program to its end, as a player's launcher would.
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tamri::bench {

struct StartTimes {
    double toFirstScreen = -1; // until the program says "first screen" on its standard error
    double toExit = -1;
};

// The wall times until the program reports its first screen and until it ends with status 0: a
// player waits for the screen, not for the program to end, and programs compared end at different
// costs. A time is -1 when the program could not start, never reported or ended otherwise. What
// the program writes to its standard error is passed on.
inline StartTimes runToFirstScreen(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    StartTimes times;
    if (!spawned) {
        close(pipeEnds[0]);
        return times;
    }
    const auto since = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    // Read to the end, so that the program never blocks on a full pipe.
    std::FILE* errors = fdopen(pipeEnds[0], "r");
    char line[512];
    while (std::fgets(line, sizeof line, errors)) {
        std::fputs(line, stderr);
        if (times.toFirstScreen < 0 && std::string(line).find("first screen") != std::string::npos)
            times.toFirstScreen = since();
    }
    std::fclose(errors);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    times.toExit = since();
    return times;
}

// The wall time, in seconds, the program took to end with status 0; -1 otherwise.
inline double runProgram(std::vector<std::string> arguments)
{
    return runToFirstScreen(std::move(arguments)).toExit;
}

} // namespace tamri::bench
