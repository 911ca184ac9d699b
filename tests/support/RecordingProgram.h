#pragma once

#include <map>
#include <string>
#include <vector>

// A program for the launcher to start: an executable shell script that writes
// what it got from its parent into a record file beside itself.
class RecordingProgram {
public:
    struct Record {
        std::string program;  // the script's own path, links resolved
        std::string workingDirectory;
        std::vector<std::string> arguments;
        std::map<int, std::string> descriptors;  // number -> what it refers to
        std::string blockedSignals;              // hexadecimal masks as /proc shows them
        std::string ignoredSignals;
        std::string pid;
        std::string sessionId;
        std::map<std::string, std::string> environment;
    };

    // Writes the script at the host path; it writes its record to recordPath.
    RecordingProgram(const std::string& hostPath, const std::string& recordPath);

    // Waits a bounded time for the record and reads it; an empty record
    // (and a test failure) when none appeared.
    Record waitForRecord() const;

private:
    std::string m_recordPath;
};
