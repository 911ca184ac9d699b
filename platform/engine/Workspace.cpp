#include "Workspace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// Claims the name for a new file: O_EXCL fails on anything at all that stands
// there (file, folder, link), and of two processes exactly one wins.
void claim(const std::string& name, const std::string& hostPath) {
    const int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST)
            throw runtime::RuntimeError(kDatabaseExists, "Database '" + name + "' already exists");
        raiseFileError(error, kInvalidPath, "Cannot create '" + name + "'");
    }
    // Closed before SQLite locks the file: closing a descriptor drops the
    // process's locks on it.
    ::close(fd);
}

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
    claim(name, hostPath);
    const auto connection = Connection::open(name, hostPath);
    recordLocale(*connection, locale);
    return std::make_shared<Database>(connection);
}

std::shared_ptr<Database> Workspace::OpenDatabase(const std::string& name) {
    const std::string hostPath = DrivePath::toHostPath(name);
    struct stat status {};
    if (::stat(hostPath.c_str(), &status) != 0)
        raiseFileError(errno, kFileNotFound, "Could not find file '" + name + "'");
    if (S_ISDIR(status.st_mode))
        throw runtime::RuntimeError(kFileNotFound,
                                    "Could not find file '" + name + "': it is a folder");
    return std::make_shared<Database>(Connection::open(name, hostPath));
}

}  // namespace engine
