#pragma once

#include <memory>
#include <string>

namespace engine {

class Database;

// A session of the engine in which databases are created and opened.
// Names are drive-letter paths ("C:\dir\Lanternhold.mdb").
class Workspace {
public:
    // Creates a new database file, in the rollback journal mode, and returns
    // it open. Fails (3204) when anything at all exists at the name (file,
    // folder, link); of two processes creating one file exactly one
    // succeeds. A missing folder raises 3044, a folder that cannot be written
    // 3051, and nothing is created. The locale text
    // (";LANGID=0x0412;CP=949;COUNTRY=0") is recorded in the engine's own
    // table (Database::kLocaleTable). The file is built whole under a hidden
    // name beside the target (".Lanternhold.mdb.XXXXXX") and then linked to
    // the name, so the name shows only a finished file; a creation that
    // fails (a full disk: 3026 or 3043) leaves nothing behind.
    std::shared_ptr<Database> CreateDatabase(const std::string& name, const std::string& locale);

    // Opens an existing file shared and read-write; never creates one. The
    // schema is read at once, so a missing file or a folder (3024), an empty
    // file, a file that is no database or whose schema is damaged (3343), or
    // one held exclusively by another connection (3051) fails here, within a
    // quarter of a second; a failed open writes nothing. Damage beyond the schema
    // raises 3343 when the damaged rows are read. A write-protected file
    // opens read-only (see Database). The file keeps its journal mode: one
    // that another tool switched to WAL stays WAL, and opens while other
    // connections hold it.
    std::shared_ptr<Database> OpenDatabase(const std::string& name);
};

}  // namespace engine
