/*
 * Runs a launcher of ten numbered entries. The constructor connects the events, layout creates the
 * controls, and Form_Load then prepares the store and fills the labels. A double-click and Enter
 * meet in runMenu, which settles the entry number and hands a caption to runProgram. The program
 * is looked up by that caption's text, not by its number, so PathManage::MenuName is shared state
 * that must agree with the pname values in table path: a caption that matches no row starts
 * nothing.
 */
#include "ManageMain.h"

#include <memory>
#include <string>

#include "Placement.h"
#include "SetTopMost.h"
#include "Setup.h"
#include "platform/engine/Database.h"
#include "platform/engine/Recordset.h"
#include "platform/forms/Screen.h"
#include "platform/runtime/CInt.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Val.h"
#include "platform/system/CurrentDirectory.h"
#include "platform/system/ProcessStart.h"
#include "resources/Pictures.h"
#include "store/CMyDB.h"
#include "store/PathManage.h"

using forms::RGB;

namespace {

constexpr std::int16_t kKorean = 129;
constexpr std::int16_t kKeyReturn = 13;
// OLE colours keep blue in the high byte and red in the low one, so 0x00FFC080 is red 128, green
// 192, blue 255, and 0x00FF0000 is pure blue. The release colour differs from the RGB(0, 0, 192)
// set in layout, so a label keeps the brighter blue after its first click.
constexpr forms::OleColor kPressedColor = 0x00FFC080;
constexpr forms::OleColor kReleasedColor = 0x00FF0000;

// What differs between the caption labels; the width of 2220 and the colours are shared and stand
// in layout. The tab indexes fill the gaps that the other controls leave, so that 0 to 13 each
// occur once in the window.
struct CaptionPlace {
    std::int16_t index;
    float left;
    float top;
    float height;
    std::int16_t tabIndex;
};

// Entries 1 to 5 in the left column, 6 to 9 and 10 (label 0) in the right.
constexpr CaptionPlace kCaptionPlaces[] = {
    {1, 495, 1125, 270, 0},  {2, 495, 1560, 255, 1},   {3, 495, 2070, 270, 2},
    {4, 495, 2550, 285, 3},  {5, 495, 3000, 255, 7},   {6, 4320, 1080, 255, 8},
    {7, 4320, 1560, 255, 9}, {8, 4320, 2040, 255, 12}, {9, 4320, 2520, 255, 10},
    {0, 4320, 3000, 300, 6},
};

// The byte after the character that starts at `at`. Paths are UTF-8: a
// character ends where the next byte is no continuation byte.
std::size_t nextCharacter(const std::string& text, std::size_t at) {
    ++at;
    // Continuation bytes have the form 10xxxxxx. In "가b" the first character takes three bytes, so
    // a start at 0 passes bytes 1 and 2 and gives 3. The size test stands first so that a
    // character cut off at the end of the text is not read past.
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

}  // namespace

ManageMain& ManageMain::instance() {
    static ManageMain window;
    return window;
}

ManageMain::ManageMain() : Form("ManageMain") {
    // The handlers capture this, which stays valid because the one window is a static that is not
    // replaced when the form unloads. The arguments go on as references, so a handler's change to
    // Index or KeyCode reaches the code that raised the event.
    Label2.DblClick = [this](std::int16_t& Index) { Label2_DblClick(Index); };
    Label2.MouseDown = [this](std::int16_t& Index, std::int16_t& Button, std::int16_t& Shift,
                              float& X, float& Y) { Label2_MouseDown(Index, Button, Shift, X, Y); };
    Label2.MouseUp = [this](std::int16_t& Index, std::int16_t& Button, std::int16_t& Shift,
                            float& X, float& Y) { Label2_MouseUp(Index, Button, Shift, X, Y); };
    Text1.KeyDown = [this](std::int16_t& KeyCode, std::int16_t& Shift) {
        Text1_KeyDown(KeyCode, Shift);
    };
    btnSetup.Click = [this] { btnSetup_Click(); };
}

void ManageMain::layout() {
    // Set field by field: GCC 12 at -O3 takes the designated initialisers of
    // this design for a read of an uninitialised string.
    forms::FormDesign design;
    design.caption = "  시스템 통합관리";
    design.clientWidth = 7095;
    design.clientHeight = 4560;
    design.backColor = RGB(255, 224, 192);
    design.foreColor = RGB(0, 0, 0);
    design.font = {"돋움체", 12, false, false, kKorean};
    design.picture = Pictures::background();
    design.icon = Pictures::icon();
    applyDesign(design);
    Label1.create(*this, {.place = {480, 330, 6090, 510},
                          .tabIndex = 11,
                          .caption = "통   합   관   리",
                          .foreColor = RGB(0, 0, 64),
                          .backColor = RGB(192, 255, 192),
                          .backStyle = forms::BackStyle::Opaque,
                          .borderStyle = forms::BorderStyle::FixedSingle,
                          .alignment = forms::Alignment::Center,
                          .font = {"돋움체", 21.75f, true, false, kKorean}});
    // The labels start without text; dispTitle writes it later. It addresses labels 0 to 9, so the
    // table must hold each of these indexes once.
    for (const CaptionPlace& caption : kCaptionPlaces) {
        Label2.create(*this, caption.index,
                      {.place = {caption.left, caption.top, 2220, caption.height},
                       .tabIndex = caption.tabIndex,
                       .caption = {},
                       .foreColor = RGB(0, 0, 192),
                       .backColor = RGB(192, 192, 255),
                       .backStyle = forms::BackStyle::Transparent,
                       .borderStyle = forms::BorderStyle::None,
                       .alignment = forms::Alignment::LeftJustify,
                       .font = {"굴림체", 12, true, true, kKorean}});
    }
    Label3.create(*this, {.place = {480, 3840, 1680, 390},
                          .tabIndex = 4,
                          .caption = "작업선택",
                          .foreColor = RGB(192, 64, 0),
                          .backColor = RGB(192, 255, 192),
                          .backStyle = forms::BackStyle::Opaque,
                          .borderStyle = forms::BorderStyle::FixedSingle,
                          .alignment = forms::Alignment::Center,
                          .font = {"굴림체", 14.25f, true, false, kKorean}});
    Text1.create(*this, {.place = {2160, 3840, 795, 405},
                         .tabIndex = 5,
                         .text = {},
                         .foreColor = RGB(0, 128, 0),
                         .font = {"굴림체", 14.25f, false, false, kKorean}});
    btnSetup.create(*this, {.place = {5640, 3840, 855, 375},
                            .tabIndex = 13,
                            .caption = "설정",
                            .font = {"굴림체", 12, false, false, kKorean}});
}

void ManageMain::Form_Load() {
    PathManage::SetTopMost(hWnd(), -1);
    // Width and Height are the window's own sizes, so the design must have been applied before the
    // place is worked out.
    setLeft(Placement::left(forms::Screen::Width(), Width()));
    setTop(Placement::top(forms::Screen::Height(), Height()));
    // The order is fixed: InitPath and LoadMenu need the tables that MakeDB provides, LoadMenu
    // fills MenuName after InitPath has completed the entries, and dispTitle only copies what
    // MenuName holds by then.
    CMyDB db;
    db.MakeDB();
    PathManage::InitPath();
    PathManage::LoadMenu();
    dispTitle();
}

void ManageMain::Form_Activate() {
    Text1.SetFocus();
}

void ManageMain::dispTitle() {
    for (std::int16_t i = 1; i <= 10; ++i) {
        // The remainder leaves 1 to 9 as they are and turns 10 into 0, so label 0 reads "0. "
        // followed by MenuName[10].
        const std::int16_t k = i % 10;
        Label2(k).setCaption(std::to_string(k) + ". " + PathManage::MenuName[i]);
    }
}

void ManageMain::Label2_DblClick(std::int16_t& Index) {
    // Index is the event's own variable: a double-click on label 0 leaves it at 10 after runMenu.
    runMenu(Index);
}

void ManageMain::Label2_MouseDown(std::int16_t& Index, std::int16_t& /*Button*/,
                                  std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/) {
    Label2(Index).setForeColor(kPressedColor);
}

void ManageMain::Label2_MouseUp(std::int16_t& Index, std::int16_t& /*Button*/,
                                std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/) {
    Label2(Index).setForeColor(kReleasedColor);
}

void ManageMain::Text1_KeyDown(std::int16_t& KeyCode, std::int16_t& /*Shift*/) {
    if (KeyCode != kKeyReturn)
        return;
    // Val gives 0 for text without a leading number, so Enter in an empty box chooses entry 10.
    // The local copy takes runMenu's change from 0 to 10, and the text box is not touched.
    std::int16_t number = runtime::CInt(runtime::Val(Text1.Text()));
    runMenu(number);
}

void ManageMain::btnSetup_Click() {
    Setup::instance().Show();
    Setup::instance().SetFocus();
}

void ManageMain::runMenu(std::int16_t& number) {
    // This must precede the range test and the lookup: 0 stands for the tenth entry here, and
    // MenuName[0] is never read by this window.
    if (number == 0)
        number = 10;
    if (number < 0 || number > 10)
        throw runtime::RuntimeError(runtime::kSubscriptOutOfRange,
                                    "Subscript out of range: MenuName(" + std::to_string(number) +
                                        "), whose indexes are 0 to 10");
    runProgram(PathManage::MenuName[number]);
}

void ManageMain::runProgram(const std::string& caption) {
    CMyDB db;
    db.MyDBOpen();
    // FindFirst needs a recordset type that can be searched, which a dynaset is. The database must
    // be open before GetMyDB is used.
    const std::shared_ptr<engine::Recordset> rs =
        db.GetMyDB()->OpenRecordset("path", engine::dbOpenDynaset);
    // Bound, never spliced: quotes in a caption cannot change the search.
    rs->FindFirst("pname = ?", {caption});
    if (!rs->NoMatch()) {
        const std::string path = rs->Fields("pval").Value().toText();
        std::string fileName;
        // A backslash byte never stands inside a multi-byte character, so
        // the last one is found byte-wise; the drive prefix is counted in
        // characters.
        if (const std::size_t slash = path.rfind('\\'); slash != std::string::npos) {
            // For C:\Tools\run.exe the last backslash is at 8: the file name is run.exe, the drive
            // letter C ends at 1, the colon ends at 2, and the folder is the six bytes from 2,
            // \Tools.
            fileName = path.substr(slash + 1);
            const std::size_t afterDrive = nextCharacter(path, 0);
            const std::string driveLetter = path.substr(0, afterDrive);
            const std::size_t folderStart = nextCharacter(path, afterDrive);
            // The comparison guards the unsigned subtraction. In \a.exe the backslash is at 0 but
            // folderStart is 2, and 0 - 2 would wrap round to a huge length.
            const std::string folder =
                folderStart < slash ? path.substr(folderStart, slash - folderStart) : "";
            // The folder carries no drive, so the drive has to be changed first. Both changes
            // apply to the whole process and last beyond this call; Shell gets the bare file name
            // and relies on them.
            CurrentDirectory::ChDrive(driveLetter);
            CurrentDirectory::ChDir(folder);
        }
        ProcessStart::Shell(fileName, ProcessStart::SW_SHOWNORMAL);
    }
    // The recordset belongs to the open database and is closed before it.
    rs->Close();
    db.MyDBClose();
}
