// The floor of the launch benchmark: the least a program does to start
// another. Takes the time (CLOCK_REALTIME, nanoseconds, printed), starts the
// program with a bare posix_spawn and waits for it.
// Usage: spawn_floor <program>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: spawn_floor <program>\n");
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char* childArgv[] = {argv[1], nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], nullptr, nullptr, childArgv, environ) != 0) {
        std::perror("posix_spawn");
        return 1;
    }
    waitpid(child, nullptr, 0);
    std::printf("%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
    return 0;
}
