#include "Workspace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "Connection.h"
#include "Database.h"
#include "EngineError.h"
#include "Statement.h"
#include "platform/system/DrivePath.h"

namespace engine {

namespace {

[[noreturn]] void raiseFileError(int error, int missingNumber, const std::string& context) {
    int number = kCannotOpen;
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG)
        number = missingNumber;
    else if (error == ENOSPC || error == EDQUOT)
        number = kDiskFull;
    throw runtime::RuntimeError(number, context + ": " + std::strerror(error));
}

[[noreturn]] void refuseExisting(const std::string& name) {
    throw runtime::RuntimeError(kDatabaseExists, "Database '" + name + "' already exists");
}

// A file of its own beside the target, in which the new database is built, so
// that nothing half-made ever stands at the target's name. Unlinked when it
// goes, its journal too: nothing of a failed creation stays.
class BuildFile {
public:
    BuildFile(const std::string& name, const std::string& hostPath) {
        const std::size_t folderEnd = hostPath.rfind('/') + 1;  // 0 without a folder
        const std::string prefix =
            hostPath.substr(0, folderEnd) + "." + hostPath.substr(folderEnd) + ".";
        std::random_device random;
        for (int attempt = 1;; ++attempt) {
            std::string path = prefix;
            for (int i = 0; i < 6; ++i)
                path += kLetters[random() % (sizeof kLetters - 1)];
            // Not mkstemp: its 0600 would make the database private.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                // Closed before SQLite locks the file: closing a descriptor
                // drops the process's locks on it.
                ::close(fd);
                m_path = std::move(path);
                return;
            }
            const int error = errno;
            if (error != EEXIST || attempt == 100)
                raiseFileError(error, kInvalidPath, "Cannot create '" + name + "'");
        }
    }
    ~BuildFile() {
        ::unlink(m_path.c_str());
        ::unlink((m_path + "-journal").c_str());
    }
    BuildFile(const BuildFile&) = delete;
    BuildFile& operator=(const BuildFile&) = delete;

    const std::string& path() const { return m_path; }

    // Gives the built file the target's name. Both calls fail on anything at
    // all that stands there (file, folder, link), so of two processes exactly
    // one wins; the rename serves file systems without hard links (FAT).
    void linkTo(const std::string& name, const std::string& hostPath) const {
        if (::link(m_path.c_str(), hostPath.c_str()) == 0)
            return;
        int error = errno;
        if (error == EPERM || error == EOPNOTSUPP || error == EMLINK) {
            if (::renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, hostPath.c_str(),
                            RENAME_NOREPLACE) == 0)
                return;
            error = errno;
        }
        if (error == EEXIST)
            refuseExisting(name);
        raiseFileError(error, kInvalidPath, "Cannot create '" + name + "'");
    }

private:
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string m_path;
};

void recordLocale(Connection& connection, const std::string& locale) {
    const std::string context = "Cannot record the locale in '" + connection.name() + "'";
    // A new file gets the rollback journal: one file that users can copy.
    Statement(connection, "PRAGMA journal_mode=DELETE", kInvalidArgument, context).step();
    connection.write([&] {
        Statement(connection,
                  std::string("CREATE TABLE ") + Database::kLocaleTable + " (locale TEXT)",
                  kInvalidArgument, context)
            .step();
        Statement insert(
            connection,
            std::string("INSERT INTO ") + Database::kLocaleTable + " (locale) VALUES (?)",
            kInvalidArgument, context);
        insert.bind(1, locale);
        insert.step();
    });
}

}  // namespace

std::shared_ptr<Database> Workspace::CreateDatabase(const std::string& name,
                                                    const std::string& locale) {
    const std::string hostPath = DrivePath::toHostPath(name);
    // Saves building a file in vain; the link below is what decides.
    struct stat status {};
    if (::lstat(hostPath.c_str(), &status) == 0)
        refuseExisting(name);
    {
        const BuildFile build(name, hostPath);
        {
            // Closed before the link: SQLite names its journal after the
            // path it opened.
            const auto connection = Connection::open(name, build.path());
            recordLocale(*connection, locale);
            connection->close();
        }
        build.linkTo(name, hostPath);
    }
    return std::make_shared<Database>(Connection::open(name, hostPath));
}

std::shared_ptr<Database> Workspace::OpenDatabase(const std::string& name) {
    const std::string hostPath = DrivePath::toHostPath(name);
    struct stat status {};
    if (::stat(hostPath.c_str(), &status) != 0)
        raiseFileError(errno, kFileNotFound, "Could not find file '" + name + "'");
    if (S_ISDIR(status.st_mode))
        throw runtime::RuntimeError(kFileNotFound,
                                    "Could not find file '" + name + "': it is a folder");
    // SQLite would take an empty file for an empty database and so create
    // one in it; every file this engine creates holds its locale table.
    if (status.st_size == 0)
        throw runtime::RuntimeError(
            kUnrecognizedFormat, "Unrecognized database format '" + name + "': the file is empty");
    return std::make_shared<Database>(Connection::open(name, hostPath));
}

}  // namespace engine
