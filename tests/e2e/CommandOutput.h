#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

// A shell command run to its end, for the plays that start the game binary itself.
struct CommandOutput {
    // Runs `command` and keeps what it wrote to stdout in `output`; answers its exit code (128 + the signal when a
    // signal ended it, -1 when it could not start).
    static int Run(const std::string& command, std::string& output) {
        output.clear();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
            return -1;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};
