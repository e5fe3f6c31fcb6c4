#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace testing_support {

// How a run of the game binary ended: its exit code (128 + the signal when a signal ended it) and what it
// printed.
struct GameProcess {
    int exitCode = -1;
    std::string out, err;
};

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What to start: the game binary's arguments, "NAME=value" additions to its environment, and a limit on the
// size of any file it writes (as `ulimit -f` sets, in bytes).
struct GameLaunch {
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::optional<rlim_t> fileSizeLimit;
};

// A run of the game binary going on beside the test, so that several can run at once; ended and waited for
// by finish().
class StartedGame {
public:
    explicit StartedGame(const GameLaunch& launch) {
        const std::string outPath = (scratch_ / "out").string(), errPath = (scratch_ / "err").string();
        pid_ = ::fork();
        if (pid_ != 0) return;
        ::dup2(::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        ::dup2(::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        for (const std::string& e : launch.env) ::putenv(const_cast<char*>(e.c_str()));
        if (launch.fileSizeLimit) {
            const rlimit limit{*launch.fileSizeLimit, *launch.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(SHARKPACK_BINARY)};
        for (const std::string& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(SHARKPACK_BINARY, argv.data());
        ::_exit(127);
    }
    ~StartedGame() {
        if (!finished_) finish(std::chrono::steady_clock::now());
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    void signal(int sig) const { ::kill(pid_, sig); }

    // Waits for the end; a run still going at `killAt` gets a SIGKILL then.
    GameProcess finish(std::optional<std::chrono::steady_clock::time_point> killAt = std::nullopt) {
        int status = 0;
        if (killAt) {
            while (::waitpid(pid_, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() >= *killAt) {
                    ::kill(pid_, SIGKILL);
                    ::waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        } else {
            ::waitpid(pid_, &status, 0);
        }
        finished_ = true;
        GameProcess run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.out = readText((scratch_ / "out").string());
        run.err = readText((scratch_ / "err").string());
        return run;
    }

private:
    TempDir scratch_;
    pid_t pid_ = -1;
    bool finished_ = false;
};

// Runs the game binary with `args` and `env` ("NAME=value") added to the environment. With `killAfter`, a
// SIGKILL ends it that long after the start unless it has ended by itself.
inline GameProcess runSharkpack(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                                std::optional<std::chrono::microseconds> killAfter = std::nullopt) {
    StartedGame game({args, env, std::nullopt});
    if (!killAfter) return game.finish();
    return game.finish(std::chrono::steady_clock::now() + *killAfter);
}

}  // namespace testing_support
