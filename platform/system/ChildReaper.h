#pragma once

#include <sys/types.h>

#include <future>
#include <string>
#include <thread>

// Collects the exit status of a started program so that it is not left a
// zombie. It waits on its child by pid, so it needs no SIGCHLD handler, leaves
// SIGCHLD's disposition alone and never takes another part's children.
//
// It is made before the program is started: its waiting thread is the one
// resource that can run out, and running out must keep the program from
// starting rather than leave it running unreaped.
class ChildReaper {
public:
    // Starts the waiting thread; raises 7 (out of memory) naming the program
    // when no thread can be made.
    explicit ChildReaper(const std::string& programName);
    // Without a child handed over, the thread is told so and ends here.
    ~ChildReaper();

    ChildReaper(const ChildReaper&) = delete;
    ChildReaper& operator=(const ChildReaper&) = delete;

    // Hands the started child to the thread, once; the thread waits for it
    // and then ends on its own.
    void reap(pid_t child) noexcept;

private:
    std::promise<pid_t> m_child;
    std::thread m_waiter;
};
