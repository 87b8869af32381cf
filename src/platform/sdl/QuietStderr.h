#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace stylora::sdl {

// Sound and display libraries print pages of their own to stderr when a
// machine has no sound card or display; the game says so in one line instead.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) dup2(saved_, STDERR_FILENO), close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace stylora::sdl
