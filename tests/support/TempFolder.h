#pragma once

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary directory, removed with its
// contents when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string host(const std::string& name = {}) const;
    // The folder, or a name inside it, in drive-letter form.
    std::string drive(const std::string& name = {}) const;

private:
    std::filesystem::path m_path;
};
