/*
 * Exercises a form's file-open dialog, first against scripted answers and then against the real Qt
 * dialog. Answers go in as host paths, or as nullopt for a cancel, and the tests compare FileName
 * with the matching drive-letter path. The recorded requests show what the dialog was offered on
 * each opening. The design has to be filled in before Load, which is where bad settings are
 * refused.
 */
#include "platform/forms/CommonDialog.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "GridForm.h"
#include "support/FormsApplication.h"
#include "support/Raises.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace {

class CommonDialogTest : public ::testing::Test {
protected:
    // Also runs when a test has unloaded the form itself or its load was refused, so Unload has to
    // accept a form that is not loaded.
    void TearDown() override { form.Unload(); }

    forms::Application& application = formsApplication();
    TempFolder folder;
    GridForm form;
    forms::CommonDialog& FDlg = form.FDlg;
};

class AnsweredDialog : public CommonDialogTest {
protected:
    RecordingDialogs dialogs;
};

TEST_F(AnsweredDialog, ConfirmedFileGivesItsDriveLetterPathAndIsOfferedNextTime) {
    form.Load();
    // Answers are used up in order: the first opening confirms the file, the second is cancelled.
    dialogs.answers = {folder.host("tools/app.exe"), std::nullopt};

    EXPECT_TRUE(FDlg.ShowOpen());
    EXPECT_EQ(FDlg.FileName(), folder.drive("tools\\app.exe"));
    EXPECT_FALSE(FDlg.ShowOpen());

    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[0].initialHostPath, "");
    EXPECT_EQ(dialogs.opened[0].filters,
              (std::vector<forms::FileFilter>{{"Applications (*.exe)", "*.exe"}}));
    EXPECT_EQ(dialogs.opened[1].initialHostPath, folder.host("tools/app.exe"));
    EXPECT_EQ(FDlg.FileName(), folder.drive("tools\\app.exe")) << "a cancel keeps the name";
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(AnsweredDialog, ANewLoadStartsWithoutAFileName) {
    form.Load();
    dialogs.answers = {folder.host("app.exe")};
    FDlg.ShowOpen();
    form.Unload();

    form.Load();
    EXPECT_EQ(FDlg.FileName(), "");
    FDlg.ShowOpen();
    EXPECT_EQ(dialogs.opened.back().initialHostPath, "");
}

TEST_F(AnsweredDialog, CancelWithCancelErrorRaisesAndWritesNothing) {
    form.dialogDesign.cancelError = true;
    form.Load();
    dialogs.answers = {folder.host("earlier.exe"), std::nullopt};
    FDlg.ShowOpen();

    EXPECT_TRUE(raises(forms::kCancelSelected, [&] { FDlg.ShowOpen(); }, {"GridForm.FDlg"}));
    EXPECT_EQ(FDlg.FileName(), folder.drive("earlier.exe"));
}

TEST_F(AnsweredDialog, PathAsLongAsMaxFileSizeIsTakenOneLongerIsRefused) {
    form.Load();
    // "C:\" and the name: 260 characters, then 261.
    const std::string longest = "/" + std::string(257, 'a');
    const std::string tooLong = "/" + std::string(258, 'a');
    dialogs.answers = {longest, tooLong};

    FDlg.ShowOpen();
    EXPECT_EQ(FDlg.FileName().size(), 260u);
    EXPECT_TRUE(raises(forms::kFileNameTooLong, [&] { FDlg.ShowOpen(); }, {"GridForm.FDlg"}));
    // The refused path leaves the earlier name in place. Here substr(1) drops the slash that "C:\"
    // stands in for, so 3 + 257 gives the 260 characters.
    EXPECT_EQ(FDlg.FileName(), "C:\\" + longest.substr(1));
}

TEST_F(AnsweredDialog, MalformedSettingsFailTheLoadNamingTheDialog) {
    const struct {
        const char* name;
        forms::CommonDialogDesign design;
    } cases[] = {{"FilterWithoutPattern", {.filter = "Applications"}},
                 {"NoMaxFileSize", {.maxFileSize = 0}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        form.dialogDesign = each.design;
        EXPECT_TRUE(raises(380, [&] { form.Load(); }, {"GridForm.FDlg"}));
        EXPECT_FALSE(form.isLoaded());
    }
}

// The real dialog inside the running program, cancelled from within its own
// modal loop: it lists the filter and offers the file confirmed last.
TEST_F(CommonDialogTest, RealDialogListsTheFilterAndOffersTheLastFile) {
    std::ofstream(folder.host("first.exe")).put('x');
    QStringList nameFilters;
    QStringList offered;
    std::string fileName;
    QTimer answer;
    // Polls until a file dialog is the active modal widget; the cast gives null for anything else.
    // The filters and selection are read before reject ends the dialog.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (open == nullptr)
            return;
        answer.stop();
        nameFilters = open->nameFilters();
        offered = open->selectedFiles();
        static_cast<QDialog*>(open)->reject();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the dialog never appears, run returns 99 after ten seconds and the test fails instead of
    // hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    QTimer::singleShot(0, [&] {
        {
            // Confirms a file without a real dialog, so that the next opening has one to offer.
            // The scope ends the recording before the real dialog is needed.
            RecordingDialogs recorded;
            recorded.answers = {folder.host("first.exe")};
            FDlg.ShowOpen();
        }
        forms::Dialogs* const installed = forms::Dialogs::install(nullptr);
        // Has to start before ShowOpen, which does not return until the dialog is closed.
        answer.start(10);
        FDlg.ShowOpen();
        forms::Dialogs::install(installed);
        // Read before Unload, since a new load starts with no file name.
        fileName = FDlg.FileName();
        form.Unload();
    });

    EXPECT_EQ(application.run(form), 0);

    EXPECT_EQ(nameFilters, QStringList{QStringLiteral("Applications (*.exe)")});
    EXPECT_EQ(offered, QStringList{QString::fromStdString(folder.host("first.exe"))});
    EXPECT_EQ(fileName, folder.drive("first.exe"));
}

}  // namespace
