/*
 * Implements the test file helper: databases are made and opened through the engine, while rows,
 * raw bytes and open descriptors are handled by host path, outside it. It also prints engine
 * values for failed expectations.
 */
#include "EngineFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Engine.h"
#include "platform/engine/Workspace.h"
#include "support/SqliteFile.h"

std::shared_ptr<engine::Database> EngineFile::create() const {
    return engine::Engine::DBEngine().Workspaces(0)->CreateDatabase(name(), kLocale);
}

std::shared_ptr<engine::Database> EngineFile::open() const {
    return engine::Engine::DBEngine().Workspaces(0)->OpenDatabase(name());
}

std::shared_ptr<engine::Database> EngineFile::withPathRows(const std::string& rows) const {
    const auto database = create();
    database->Execute(kPathTable);
    // Without rows the INSERT would end after VALUES, which is not valid SQL.
    if (!rows.empty())
        SqliteFile::exec(host(), "INSERT INTO path VALUES " + rows);
    return database;
}

// Counts the links in /proc/self/fd that point exactly at the file, so descriptors on journal
// files beside it are left out. A link that cannot be read yields an empty path and is not
// counted.
int EngineFile::descriptors() const {
    int count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored))
        count += std::filesystem::read_symlink(entry.path(), ignored) == host();
    return count;
}

std::string EngineFile::bytes() const {
    std::ifstream in(host(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Truncates first, so shorter content leaves no tail of the old file.
void EngineFile::setBytes(const std::string& bytes) const {
    std::ofstream(host(), std::ios::binary | std::ios::trunc) << bytes;
}

// GoogleTest finds this by the argument's namespace. Null is tested first because toText raises on
// it; the suffix tells a real from an integer of the same value.
void engine::PrintTo(const Variant& value, std::ostream* out) {
    if (value.IsNull())
        *out << "Null";
    else if (value.isText())
        *out << '"' << value.toText() << '"';
    else
        *out << value.toText() << (value.isReal() ? " (real)" : " (integer)");
}
