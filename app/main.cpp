// Prepares the menu database beside the executable and lists the captions of
// entries 1 to 10, one a line.
#include <cstdio>

#include "platform/runtime/DefaultReport.h"
#include "store/CMyDB.h"
#include "store/PathManage.h"

int main() {
    const bool completed = runtime::DefaultReport::runTrapped([] {
        CMyDB db;
        db.MakeDB();
        PathManage::InitPath();
        PathManage::LoadMenu();
    });
    if (!completed)
        return 1;
    for (int entry = 1; entry <= 10; ++entry)
        std::printf("%d. %s\n", entry % 10, PathManage::MenuName[entry].c_str());
    return 0;
}
