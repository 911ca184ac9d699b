/*
 * Writes a bash script that reports the process state it was started with, and reads that report
 * back for the test. The constructor only puts the script on disk; once it is started, it leaves
 * key=value lines at the record path. waitForRecord polls for that path and sorts the lines into a
 * Record. The keys are all that ties the two halves together: one that the parser doesn't know is
 * skipped without notice.
 */
#include "support/RecordingProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Written to a temporary name and renamed, so a record that exists is whole.
// The descriptors and the signal state are those that ls and sed inherit from
// the script, beside ls's own listing of /proc/self/fd. Bash, unlike dash,
// keeps the signal mask it was started with.
const char* const kScript = R"script(
{
  printf 'program=%s/%s\n' "$(cd "$(dirname "$0")" && pwd -P)" "$(basename "$0")"
  printf 'cwd=%s\n' "$(pwd -P)"
  for a in "$@"; do printf 'arg=%s\n' "$a"; done
  ls -l /proc/self/fd/ | sed -n 's/.* \([0-9][0-9]*\) -> \(.*\)$/fd=\1 \2/p'
  sed -n 's/^SigBlk:[[:space:]]*/blocked=/p; s/^SigIgn:[[:space:]]*/ignored=/p' /proc/self/status
  read -r stat < /proc/$$/stat
  set -- ${stat##*) }
  printf 'pid=%s\nsid=%s\n' "$$" "$4"
  env | sed 's/^/env=/'
} > "$record.tmp"
mv "$record.tmp" "$record"
)script";

// Inside single quotes the shell takes everything literally except the quote itself, which is
// written by closing, escaping and reopening: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

RecordingProgram::RecordingProgram(const std::string& hostPath, const std::string& recordPath)
    : m_recordPath(recordPath) {
    // The temporary stream closes the file at the end of this statement; Linux refuses to execute
    // a file that is still open for writing. kScript begins with a line break, which ends the
    // record= line.
    std::ofstream(hostPath) << "#!/bin/bash\nrecord=" << shellQuoted(m_recordPath) << kScript;
    fs::permissions(hostPath, fs::perms::owner_all);
}

RecordingProgram::Record RecordingProgram::waitForRecord() const {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // On a timeout the loop simply ends, and the failed open below reports it.
    while (!fs::exists(m_recordPath) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    Record record;
    std::ifstream file(m_recordPath);
    if (!file) {
        ADD_FAILURE() << "the started program left no record at " << m_recordPath;
        return record;
    }
    for (std::string line; std::getline(file, line);) {
        // Only the first equals sign splits, so values may contain more: env=A=b=c gives the key
        // env and the value A=b=c, which is later split into A and b=c.
        const auto equals = line.find('=');
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "program") {
            record.program = value;
        } else if (key == "cwd") {
            record.workingDirectory = value;
        } else if (key == "arg") {
            record.arguments.push_back(value);
        } else if (key == "fd") {
            // The number ends at the first blank, so a target that contains blanks stays whole.
            const auto blank = value.find(' ');
            record.descriptors[std::stoi(value.substr(0, blank))] = value.substr(blank + 1);
        } else if (key == "blocked") {
            record.blockedSignals = value;
        } else if (key == "ignored") {
            record.ignoredSignals = value;
        } else if (key == "pid") {
            record.pid = value;
        } else if (key == "sid") {
            record.sessionId = value;
        } else if (key == "env") {
            const auto split = value.find('=');
            record.environment[value.substr(0, split)] = value.substr(split + 1);
        }
    }
    return record;
}
