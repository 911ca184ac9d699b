/*
 * Starts a thread that blocks on a future until it receives a pid, then waits for that child to
 * exit. In the normal course reap hands over the child and detaches the thread. If reap was not
 * called, the destructor sends kNoChild instead and joins the thread.
 */
#include "ChildReaper.h"

#include <sys/wait.h>

#include <cerrno>
#include <system_error>

#include "platform/runtime/RuntimeError.h"

namespace {

constexpr pid_t kNoChild = -1;

void waitFor(std::future<pid_t> handedOver) {
    const pid_t child = handedOver.get();
    if (child == kNoChild)
        return;
    // A signal can interrupt waitpid before the child ends; only then is the wait repeated.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

ChildReaper::ChildReaper(const std::string& programName) {
    try {
        m_waiter = std::thread(waitFor, m_child.get_future());
    } catch (const std::system_error& error) {
        throw runtime::RuntimeError(
            runtime::kOutOfMemory,
            "Out of memory: starting '" + programName + "' (no thread: " + error.what() + ")");
    }
}

ChildReaper::~ChildReaper() {
    // After reap the thread is detached and so not joinable; setting the promise a second time
    // would throw.
    if (!m_waiter.joinable())
        return;
    m_child.set_value(kNoChild);
    m_waiter.join();
}

void ChildReaper::reap(pid_t child) noexcept {
    m_child.set_value(child);
    m_waiter.detach();
}
