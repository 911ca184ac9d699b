// What the editor's grid pays on a table of 100 000 rows: opening the
// database and a dynaset over the table, reading one screen of cells, finding
// a row near the end by a bound value, and storing one edit.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Database.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Recordset.h"
#include "platform/engine/Workspace.h"
#include "platform/system/DrivePath.h"

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 15;

void fill(const std::string& hostPath) {
    const std::string sql =
        "CREATE TABLE path (pno Integer, pname TEXT(20), pval TEXT(80));"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kRows) +
        ") INSERT INTO path SELECT i, 'entry ' || i, 'C:\\x\\' || i || '.exe' FROM n";
    sqlite3* db = nullptr;
    sqlite3_open(hostPath.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Median milliseconds of the step over kRuns runs.
double median(const std::function<void()>& step) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main() {
    std::string folder =
        (std::filesystem::temp_directory_path() / "lanternhold-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return 1;
    const std::string hostPath = folder + "/Lanternhold.mdb";
    fill(hostPath);
    const std::string name = DrivePath::toDrivePath(hostPath);
    const auto workspace = engine::Engine::DBEngine().Workspaces(0);

    std::shared_ptr<engine::Database> database;
    std::shared_ptr<engine::Recordset> rs;
    const double open = median([&] { database = workspace->OpenDatabase(name); });
    const double dynaset = median([&] { rs = database->OpenRecordset("path"); });
    const double screen = median([&] {
        for (int row = 50000; row < 50030; ++row) {
            rs->valueAt(row, "pname");
            rs->valueAt(row, "pval");
        }
    });
    const double find = median([&] { rs->FindFirst("pname = ?", {"entry 99990"}); });
    int edits = 0;
    // A new value each time: SQLite writes nothing for an unchanged row.
    const double edit = median([&] {
        rs->Edit();
        rs->Fields("pval").SetValue("C:\\y\\edit" + std::to_string(++edits) + ".exe");
        rs->Update();
    });
    database->Close();
    std::filesystem::remove_all(folder);

    std::printf("rows                          %d\n", kRows);
    std::printf("OpenDatabase                  %8.2f ms\n", open);
    std::printf("OpenRecordset (all rowids)    %8.2f ms\n", dynaset);
    std::printf("one screen, 30 rows x 2 cells %8.2f ms\n", screen);
    std::printf("FindFirst near the end        %8.2f ms\n", find);
    std::printf("Edit and Update of one row    %8.2f ms\n", edit);
    return 0;
}
