#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Files.h"

namespace redoubt {

/// One of our programs, running on a data folder. It is killed if it is still running at the end.
class ChildProcess {
public:
    ChildProcess(const char* program, const Path& dataDir, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {ProgramFolder() / program, "--data-dir", dataDir});
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        output_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int error = posix_spawn(&id_, pointers[0], &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
    }

    ~ChildProcess() {
        if (id_ != 0) Stop(SIGKILL);
        close(output_);
    }

    /// Of its standard output; nothing once that has ended.
    std::optional<std::string> ReadLine() const {
        std::string line;
        for (char c = 0; read(output_, &c, 1) == 1; line += c)
            if (c == '\n') return line;
        return std::nullopt;
    }

    /// The exit code; -1 when a signal ended the process.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stop(int signal) {
        kill(id_, signal);
        return Wait();
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
};

} // namespace redoubt
