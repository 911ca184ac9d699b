#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/Database.h"
#include "platform/engine/Variant.h"
#include "support/TempFolder.h"

// A database file in a temporary folder, reached through the engine by its
// drive-letter name and directly by its host path.
class EngineFile {
public:
    static constexpr const char* kLocale = ";LANGID=0x0412;CP=949;COUNTRY=0";
    static constexpr const char* kPathTable =
        " CREATE TABLE path (    pno Integer,    pname TEXT(20),    pval  TEXT(80)) ";
    static constexpr const char* kSetupTable =
        " CREATE TABLE setup (    sname TEXT(20),    sval  TEXT(80)) ";

    const TempFolder& folder() const { return m_folder; }
    std::string name() const { return m_folder.drive("Lanternhold.mdb"); }
    std::string host() const { return m_folder.host("Lanternhold.mdb"); }

    std::shared_ptr<engine::Database> create() const;
    std::shared_ptr<engine::Database> open() const;
    // A new file holding table path with the rows given as SQL values,
    // e.g. "(1, 'a', 'C:\\a.exe'), (2, 'b', NULL)".
    std::shared_ptr<engine::Database> withPathRows(const std::string& rows) const;

    // How many descriptors of this process are open on the file.
    int descriptors() const;

    std::string bytes() const;
    void setBytes(const std::string& bytes) const;

private:
    TempFolder m_folder;
};

namespace engine {
// Shows values in test failures as the engine reads them.
void PrintTo(const Variant& value, std::ostream* out);
}  // namespace engine
