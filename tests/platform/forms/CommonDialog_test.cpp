#include "platform/forms/CommonDialog.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>

#include "AnsweringSeam.h"
#include "platform/runtime/RuntimeError.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

using forms::CommonDialog;

namespace {

class CommonDialogTest : public ::testing::Test {
protected:
    CommonDialogTest() { dialog->SetFilter("Applications (*.exe)|*.exe"); }

    TempFolder folder;
    QWidget window;
    CommonDialog* dialog = new CommonDialog(&window, "FDlg");
};

class AnsweredDialog : public CommonDialogTest {
protected:
    AnsweringSeam seam;
};

TEST_F(AnsweredDialog, ConfirmedFileGivesItsDriveLetterPathAndIsOfferedNextTime) {
    seam.answers = {folder.host("tools/app.exe"), std::nullopt};

    dialog->ShowOpen();
    EXPECT_EQ(dialog->FileName(), folder.drive("tools\\app.exe"));
    dialog->ShowOpen();

    ASSERT_EQ(seam.opened.size(), 2u);
    EXPECT_EQ(seam.opened[0].initialHostPath, "");
    EXPECT_EQ(seam.opened[0].filters,
              (std::vector<forms::FileFilter>{{"Applications (*.exe)", "*.exe"}}));
    EXPECT_EQ(seam.opened[1].initialHostPath, folder.host("tools/app.exe"));
    EXPECT_EQ(dialog->FileName(), folder.drive("tools\\app.exe")) << "a cancel keeps the name";
}

TEST_F(AnsweredDialog, CancelWithCancelErrorRaisesAndWritesNothing) {
    dialog->SetFileName("C:\\earlier.exe");
    dialog->SetCancelError(true);
    EXPECT_TRUE(raises(forms::kCancelSelected, [&] { dialog->ShowOpen(); }, {"FDlg"}));
    EXPECT_EQ(dialog->FileName(), "C:\\earlier.exe");
}

TEST_F(AnsweredDialog, PathAsLongAsMaxFileSizeIsTakenOneLongerIsRefused) {
    // "C:\" and the name: 260 characters, then 261.
    const std::string longest = "/" + std::string(257, 'a');
    const std::string tooLong = "/" + std::string(258, 'a');
    seam.answers = {longest, tooLong};

    dialog->ShowOpen();
    EXPECT_EQ(dialog->FileName().size(), 260u);
    EXPECT_TRUE(raises(forms::kFileNameTooLong, [&] { dialog->ShowOpen(); }, {"FDlg"}));
    EXPECT_EQ(dialog->FileName(), "C:\\" + longest.substr(1));
}

TEST_F(AnsweredDialog, MalformedFilterIsRefusedAndTheOldOneStays) {
    EXPECT_TRUE(raises(runtime::kInvalidProcedureCall, [&] { dialog->SetFilter("Applications"); }));
    EXPECT_EQ(dialog->Filter(), "Applications (*.exe)|*.exe");
}

// The real dialog, answered by a timer inside its own modal loop.
TEST_F(CommonDialogTest, RealDialogListsTheFilterAndOffersTheLastFile) {
    // The dialog confirms existing files only.
    for (const char* name : {"first.exe", "second.exe"})
        std::ofstream(folder.host(name)).put('x');
    dialog->SetFileName(folder.drive("first.exe"));
    QStringList nameFilters;
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        nameFilters = open->nameFilters();
        offered = open->selectedFiles();
        open->selectFile(QString::fromStdString(folder.host("second.exe")));
        static_cast<QDialog*>(open)->accept();
    });

    dialog->ShowOpen();

    EXPECT_EQ(nameFilters, QStringList{QStringLiteral("Applications (*.exe)")});
    EXPECT_EQ(offered, QStringList{QString::fromStdString(folder.host("first.exe"))});
    EXPECT_EQ(dialog->FileName(), folder.drive("second.exe"));
}

}  // namespace
