// Starts the command line of its argument with an address-space limit that
// leaves room for starting a process but none for another thread's stack, and
// prints what happened: "raised <number> <text>", "foreign <what>" or
// "started", then "children none" or "children some". It runs as a fresh
// process so that no stack of an earlier thread is cached for reuse.
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include "platform/runtime/RuntimeError.h"
#include "platform/system/ProcessStart.h"

namespace {

// The process's address space in bytes, as /proc counts it against the limit.
rlim_t addressSpace() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmSize:"))
            return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
    }
    return 0;
}

std::size_t defaultThreadStack() {
    pthread_attr_t attributes;
    std::size_t size = 0;
    if (::pthread_getattr_default_np(&attributes) == 0) {
        ::pthread_attr_getstacksize(&attributes, &size);
        ::pthread_attr_destroy(&attributes);
    }
    return size;
}

bool threadCanStart() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves its shadow memory inside the address space.
    std::puts("unsupported: the address sanitizer");
    return 0;
#endif
    if (argc != 2)
        return 2;
    const std::size_t stack = defaultThreadStack();
    const rlim_t space = addressSpace();
    if (stack < (1u << 20) || space == 0) {
        std::puts("unsupported: no thread stack of a megabyte or more");
        return 0;
    }
    const rlimit limit{space + stack / 2, space + stack / 2};
    if (::setrlimit(RLIMIT_AS, &limit) != 0 || threadCanStart()) {
        std::puts("unsupported: the limit does not keep a thread from starting");
        return 0;
    }
    try {
        ProcessStart::Shell(argv[1], ProcessStart::SW_SHOWNORMAL);
        std::puts("started");
    } catch (const runtime::RuntimeError& error) {
        std::printf("raised %d %s\n", error.number(), error.what());
    } catch (const std::exception& error) {
        std::printf("foreign %s\n", error.what());
    }
    const bool none = ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
    std::puts(none ? "children none" : "children some");
    return 0;
}
