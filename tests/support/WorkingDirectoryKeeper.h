#pragma once

#include <filesystem>
#include <system_error>

// Gives the test process its working directory back when the test ends, so
// that a test that changes it leaves the next test where it started.
class WorkingDirectoryKeeper {
public:
    WorkingDirectoryKeeper() : m_folder(std::filesystem::current_path()) {}
    ~WorkingDirectoryKeeper() {
        std::error_code ignored;
        std::filesystem::current_path(m_folder, ignored);
    }

    WorkingDirectoryKeeper(const WorkingDirectoryKeeper&) = delete;
    WorkingDirectoryKeeper& operator=(const WorkingDirectoryKeeper&) = delete;

private:
    std::filesystem::path m_folder;
};
