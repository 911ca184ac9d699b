/*
 * Fills and reads the menu table, with a connection of its own for each operation. InitPath passes
 * the built-in entries to AddPath one by one over a single dynaset; LoadMenu copies captions from
 * the table into the shared MenuName array. LoadMenu needs at least one row, so InitPath belongs
 * before it on a new database.
 */
#include "PathManage.h"

#include <memory>

#include "CMyDB.h"
#include "platform/engine/Database.h"
#include "platform/engine/Recordset.h"

namespace PathManage {

std::array<std::string, 11> MenuName;

namespace {

struct DefaultEntry {
    std::int16_t no;
    const char* name;
    const char* path;
};

const DefaultEntry kDefaultEntries[] = {
    {1, "사이보스플러스", "C:\\Daishin\\STARTER\\ncStarter.exe"},
    {2, "대신홈트레이딩", "C:\\Daishin\\STARTER\\ncStarter.exe"},
    {3, "타 보 린 들", "C:\\Tavorindle\\Brimlock42.exe"},
    {4, "펠 스 트 롬", "C:\\Pelstrome\\qelba.exe"},
    {5, "해외선물 분 석", "C:\\Gorvantis\\dravok.exe"},
    {6, "아 래 아 한 글", "C:\\HNC\\Hwp70\\Hwp.exe"},
    {7, "돋 보 기 사 용", "C:\\Tavorindle\\vvvkkk.exe"},
    {8, "익 스 플 로 어", "C:\\Program Files\\Internet Explorer\\iexplore.exe"},
    {9, "곰 플 레 이 어", "C:\\Program Files\\GRETECH\\GomPlayer\\GOM.exe"},
    {10, "네이트온메신저", "C:\\Program Files\\SK Communications\\NATEON\\BIN\\NateOn.exe"},
};

}  // namespace

void InitPath() {
    CMyDB db;
    db.MyDBOpen();
    const auto rs = db.GetMyDB()->OpenRecordset("path", engine::dbOpenDynaset);
    for (const DefaultEntry& entry : kDefaultEntries)
        AddPath(*rs, entry.no, entry.name, entry.path);
    db.MyDBClose();
}

void AddPath(engine::Recordset& rs, const std::int16_t& no, const std::string& name,
             const std::string& path) {
    // The number is the key: a row 3 whose name or path was changed is found here and left alone.
    // Only an integer is spliced in, so no quoting is needed.
    rs.FindFirst(" pno = " + std::to_string(no));
    if (!rs.NoMatch())
        return;
    rs.AddNew();
    rs.Fields("pno").SetValue(no);
    rs.Fields("pname").SetValue(name);
    rs.Fields("pval").SetValue(path);
    // AddNew and the field values are only pending until this call stores them.
    rs.Update(engine::dbUpdateRegular);
}

void LoadMenu() {
    // Declared before the recordset, so the recordset is released first and the destructor then
    // closes the database.
    CMyDB db;
    db.MyDBOpen();
    const auto rs = db.GetMyDB()->OpenRecordset("path", engine::dbOpenDynaset);
    // Raises when the table is empty.
    rs->MoveFirst();
    std::int16_t slot = 1;
    while (!rs->Eof()) {
        MenuName[slot] = rs->Fields("pname").Value().toText();
        ++slot;
        // Slot 11 would lie past the array's end, so the loop stops after the tenth row even when
        // more follow.
        if (slot > 10)
            break;
        rs->MoveNext();
    }
}

}  // namespace PathManage
