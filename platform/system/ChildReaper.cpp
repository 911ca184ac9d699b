#include "ChildReaper.h"

#include <sys/wait.h>

#include <cerrno>
#include <thread>

namespace ChildReaper {

void reap(pid_t child) {
    std::thread([child] {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace ChildReaper
