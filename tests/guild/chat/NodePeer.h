#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace tandix {

/// An independent peer: a Node script under tests/peers, run with a pipe on each side. Its standard input closing
/// tells it to stop. The peers are installed by `npm ci` in CTest's Peers.install; CTest runs the tests that need
/// them after it, with TANDIX_PEERS set.
class NodePeer {
public:
    static bool IsWanted() { return std::getenv("TANDIX_PEERS") != nullptr; }

    explicit NodePeer(std::vector<std::string> arguments) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            close(input[1]);
            close(output[0]);
            std::vector<char*> argv{const_cast<char*>("node")};
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execvp("node", argv.data());
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        _input = input[1];
        _output = fdopen(output[0], "r");
    }

    NodePeer(const NodePeer&) = delete;
    ~NodePeer() {
        if (_input >= 0) close(_input);
        if (_pid > 0 && !_exited) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
        if (_output) fclose(_output);
    }

    /// The next line the peer printed, without its end; empty at the end of its output.
    std::string ReadLine() {
        std::string line;
        for (int c; _output && (c = fgetc(_output)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    /// Everything it printed until it ended, and its exit status.
    int Finish(std::string& printed) {
        for (int c; _output && (c = fgetc(_output)) != EOF;) printed += static_cast<char>(c);
        int status = 0;
        waitpid(_pid, &status, 0);
        _exited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    int _input = -1;
    FILE* _output = nullptr;
    bool _exited = false;
};

}  // namespace tandix
