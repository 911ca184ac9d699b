/*
 * Opens, closes and creates the store's database through the engine's first workspace. MyDBOpen
 * and MyDBClose keep a flag that tells the destructor whether a connection is left to close.
 * MakeDB works apart from that flag: it opens, adds missing tables and closes by itself.
 */
#include "CMyDB.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/engine/Database.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Workspace.h"
#include "platform/system/ExecutableFolder.h"
#include "platform/system/FileListing.h"

namespace {

const char* const kLocale = ";LANGID=0x0412;CP=949;COUNTRY=0";

std::string upperCased(std::string text) {
    // toupper is undefined for negative values, so each byte goes in as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// The open flag stays as it is, so on a fresh handle MyDBClose will not close a database set here.
void CMyDB::SetMyDB(const std::shared_ptr<engine::Database>& pDB) {
    MyDB = pDB;
}

void CMyDB::MyDBOpen() {
    MyWS = engine::Engine::DBEngine().Workspaces(0);
    MyDB = MyWS->OpenDatabase(DBName);
    // Set last, so a failed open leaves nothing for the destructor to close.
    MyDBOpened = -1;
}

void CMyDB::MyDBClose() {
    if (MyDBOpened == 0)
        return;
    // If Close throws, the flag stays set and the destructor tries once more.
    MyDB->Close();
    MyDBOpened = 0;
}

std::shared_ptr<engine::Database> CMyDB::GetMyDB() const {
    return MyDB;
}

std::string CMyDB::GetDBName() const {
    return DBName;
}

// Afterwards MyDB refers to a closed database; call MyDBOpen before using the handle.
void CMyDB::MakeDB() {
    const std::string name = DBName;
    const auto workspace = engine::Engine::DBEngine().Workspaces(0);
    if (FileListing::listOrdinaryFile(name).empty())
        MyDB = workspace->CreateDatabase(name, kLocale);
    else
        MyDB = workspace->OpenDatabase(name);
    MakeTables();
    MyDB->Close();
}

CMyDB::CMyDB() : DBName(ExecutableFolder::path() + "\\Lanternhold.mdb") {}

CMyDB::~CMyDB() {
    if (MyDBOpened != 0) {
        try {
            MyDBClose();
        } catch (...) {
            // A close that fails on the way out has nothing left to report to.
        }
    }
}

std::uint8_t CMyDB::IsTable(std::string name) {
    name = upperCased(name);
    // With no tables last is -1 and the loop does not run.
    const std::int16_t last = static_cast<std::int16_t>(MyDB->TableDefs().Count() - 1);
    for (std::int32_t index = 0; index <= last; ++index) {
        if (upperCased(MyDB->TableDefs().Item(index).Name) == name)
            return 1;
    }
    return 0;
}

// Each table is checked separately, so an existing one keeps its rows.
void CMyDB::MakeTables() {
    if (IsTable("setup") == 0)
        MyDB->Execute(std::string(" CREATE TABLE setup ( ") + "   sname TEXT(20), " +
                      "   sval  TEXT(80)) ");
    if (IsTable("path") == 0)
        MyDB->Execute(std::string(" CREATE TABLE path ( ") + "   pno Integer, " +
                      "   pname TEXT(20), " + "   pval  TEXT(80)) ");
}
