#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Database;
class Workspace;
}  // namespace engine

// The handle on the one database file, Lanternhold.mdb beside the executable.
// Each operation on the store makes a handle of its own, opens one connection
// through it and drops it when it ends; destroying a handle that is still
// open closes its database.
class CMyDB {
public:
    void SetMyDB(const std::shared_ptr<engine::Database>& pDB);
    void MyDBOpen();
    void MyDBClose();
    std::shared_ptr<engine::Database> GetMyDB() const;
    std::string GetDBName() const;
    // Creates the file and its two tables where they are missing, then
    // closes the database again.
    void MakeDB();

    CMyDB();
    ~CMyDB();

    CMyDB(const CMyDB&) = delete;
    CMyDB& operator=(const CMyDB&) = delete;

private:
    std::uint8_t IsTable(std::string name);
    void MakeTables();

    std::shared_ptr<engine::Database> MyDB;
    std::string DBName;
    std::int16_t MyDBOpened = 0;  // -1 true, 0 false
    std::shared_ptr<engine::Workspace> MyWS;
};
