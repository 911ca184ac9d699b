#pragma once

#include <memory>
#include <string>

namespace engine {

class Database;

// A session of the engine in which databases are created and opened.
// Names are drive-letter paths ("C:\dir\Lanternhold.mdb").
class Workspace {
public:
    // Creates a new database file and returns it open. Fails (3204) when
    // anything at all exists at the name; the claim of the name is atomic, so
    // of two processes creating one file, exactly one succeeds. The locale
    // text (";LANGID=0x0412;CP=949;COUNTRY=0") is recorded in the file.
    std::shared_ptr<Database> CreateDatabase(const std::string& name, const std::string& locale);

    // Opens an existing file shared and read-write; never creates one. The
    // schema is read at once, so a missing (3024), non-database or damaged
    // (3343), or exclusively held (3051) file fails here and not later.
    std::shared_ptr<Database> OpenDatabase(const std::string& name);
};

}  // namespace engine
