/*
 * Turns a command line into a running child process. Shell checks the window style, splits the
 * line into words and has the first word resolved to a host path; spawn then builds the file
 * actions, attributes, argument list and environment for posix_spawn. The checks come before the
 * spawn, so a refused call starts nothing. The reaper is made before the child and given its pid
 * afterwards, and that order must stay.
 */
#include "ProcessStart.h"

#include <signal.h>
#include <spawn.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ChildReaper.h"
#include "CommandLine.h"
#include "LaunchEnvironment.h"
#include "ProgramSearch.h"
#include "platform/runtime/RuntimeError.h"

namespace ProcessStart {

namespace {

// 0 to 4 and 6 pass; 5, 7 and negative numbers do not.
bool isWindowStyle(int windowStyle) {
    return (windowStyle >= 0 && windowStyle <= 4) || windowStyle == 6;
}

// Pointers into the texts, ended by a null pointer, as exec wants them.
std::vector<char*> pointerList(std::vector<std::string>& texts) {
    // The pointers borrow the strings' own buffers, so the texts must outlive the list and stay
    // unchanged while it is used.
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t spawn(const std::string& programName, const std::string& hostPath,
            std::vector<std::string> arguments) {
    const auto outOfMemory = [&] {
        return runtime::RuntimeError(runtime::kOutOfMemory,
                                     "Out of memory: starting '" + programName + "'");
    };
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0)
        throw outOfMemory();
    // Each guard is made only after its init succeeded, so destroy never meets an uninitialised
    // object and still runs on a later throw.
    const std::unique_ptr<posix_spawn_file_actions_t, int (*)(posix_spawn_file_actions_t*)>
        actionsGuard(&actions, ::posix_spawn_file_actions_destroy);
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0)
        throw outOfMemory();
    const std::unique_ptr<posix_spawnattr_t, int (*)(posix_spawnattr_t*)> attributesGuard(
        &attributes, ::posix_spawnattr_destroy);

    // The launcher's own descriptors, blocked signals and ignored signals
    // (whatever a toolkit set up) are none of the program's business.
    if (::posix_spawn_file_actions_addclosefrom_np(&actions, 3) != 0)
        throw outOfMemory();
    // The empty set becomes the child's mask and the full set names the signals put back to
    // default; without the flags set below, both would be ignored.
    sigset_t signals;
    ::sigemptyset(&signals);
    ::posix_spawnattr_setsigmask(&attributes, &signals);
    ::sigfillset(&signals);
    ::posix_spawnattr_setsigdefault(&attributes, &signals);
    ::posix_spawnattr_setflags(&attributes,
                               POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    arguments.front() = hostPath;
    std::vector<std::string> environment = LaunchEnvironment::forChild();
    // Both lists point into arguments and environment, which must not change until posix_spawn
    // returns.
    const std::vector<char*> argv = pointerList(arguments);
    const std::vector<char*> envp = pointerList(environment);
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno, so strerror takes the result.
    const int error =
        ::posix_spawn(&child, hostPath.c_str(), &actions, &attributes, argv.data(), envp.data());
    if (error != 0)
        throw runtime::RuntimeError(runtime::kPathFileAccessError,
                                    "Path/File access error: '" + programName +
                                        "' cannot be started (" + std::strerror(error) + ")");
    return child;
}

}  // namespace

pid_t Shell(const std::string& commandLine, int windowStyle) {
    if (!isWindowStyle(windowStyle))
        throw runtime::RuntimeError(
            runtime::kInvalidProcedureCall,
            "Invalid procedure call or argument: window style " + std::to_string(windowStyle));
    std::vector<std::string> words = CommandLine::split(commandLine);
    if (words.empty())
        throw runtime::RuntimeError(
            runtime::kInvalidProcedureCall,
            "Invalid procedure call or argument: the command line is empty");
    // Copied because words is moved into spawn while the name is still needed there for messages.
    const std::string programName = words.front();
    const std::string hostPath = ProgramSearch::locate(programName);
    // Made first, so that a failure to make it leaves no child running uncollected.
    ChildReaper reaper(programName);
    const pid_t child = spawn(programName, hostPath, std::move(words));
    reaper.reap(child);
    return child;
}

}  // namespace ProcessStart
