#pragma once

#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/CMyDB.h"
#include "store/PathManage.h"
#include "support/FormsApplication.h"
#include "support/PlacedExecutable.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingProgram.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"
#include "support/WorkingDirectoryKeeper.h"
#include "windows/ManageMain.h"

// The main window over a database whose ten entries all point at a program
// in a folder that does not exist, so that a launch where none belongs is
// reported (76) instead of passing unseen. The test process starts in the
// folder "before" of the programs' folder and gets its working directory
// back at the end.
class LauncherFixture : public ::testing::Test {
protected:
    LauncherFixture() {
        CMyDB db;
        db.MakeDB();
        PathManage::InitPath();
        SqliteFile::exec(executable.databaseFile(),
                         "UPDATE path SET pval = " + sqlText(drive("missing", "x.exe")));
        std::filesystem::create_directory(programs.host("before"));
        std::filesystem::current_path(programs.host("before"));
    }

    void TearDown() override { window.Unload(); }

    void start() {
        window.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
    }

    // Rereads the captions, as the editor does when it closes.
    void reloadCaptions() {
        PathManage::LoadMenu();
        window.dispTitle();
    }

    // The row of table path in storage order (1 to 10).
    void storeEntry(int row, const std::string& caption) {
        SqliteFile::exec(executable.databaseFile(), "UPDATE path SET pname = " + sqlText(caption) +
                                                        " WHERE rowid = " + std::to_string(row));
    }
    void storePath(int row, const std::optional<std::string>& path) {
        SqliteFile::exec(executable.databaseFile(),
                         "UPDATE path SET pval = " + (path ? sqlText(*path) : "NULL") +
                             " WHERE rowid = " + std::to_string(row));
    }

    // A name in a folder of the programs' folder, in drive-letter form; the
    // folder is given with slashes.
    std::string drive(std::string folder, const std::string& name) const {
        for (char& c : folder)
            c = c == '/' ? '\\' : c;
        return programs.drive(folder) + "\\" + name;
    }
    // The folder as the started program and the working directory see it.
    std::string host(const std::string& folder) const {
        return std::filesystem::weakly_canonical(programs.host(folder)).string();
    }
    std::string workingDirectory() const { return std::filesystem::current_path().string(); }

    // A recording program in a folder of the programs' folder, made with the
    // folder; all of them write the one record, taken by takeRecord.
    RecordingProgram program(const std::string& folder, const std::string& name = "x.exe") {
        std::filesystem::create_directories(programs.host(folder));
        return RecordingProgram(programs.host(folder + "/" + name), programs.host("record"));
    }
    RecordingProgram::Record takeRecord(const RecordingProgram& started) {
        RecordingProgram::Record record = started.waitForRecord();
        std::filesystem::remove(programs.host("record"));
        return record;
    }

    // Types the text into the emptied box, then the key.
    void enter(const std::string& text, Qt::Key key = Qt::Key_Return,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QLineEdit* const box = window.Text1.qtWidget();
        box->clear();
        QTest::keyClicks(box, QString::fromStdString(text));
        QTest::keyClick(box, key, modifiers);
    }

    // The error numbers of the reports shown, in order.
    std::vector<int> reported() const {
        std::vector<int> numbers;
        for (const RecordingDialogs::Box& box : dialogs.boxes)
            numbers.push_back(std::atoi(box.prompt.c_str() + box.prompt.find('\'') + 1));
        return numbers;
    }

    static std::string sqlText(const std::string& text) {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    }

    forms::Application& application = formsApplication();
    PlacedExecutable executable;
    TempFolder programs;
    WorkingDirectoryKeeper keeper;
    RecordingDialogs dialogs;
    ManageMain& window = ManageMain::instance();
};
