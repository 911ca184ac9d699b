#include "ManageMain.h"

#include <string>

#include "Placement.h"
#include "SetTopMost.h"
#include "Setup.h"
#include "platform/forms/Screen.h"
#include "resources/Pictures.h"
#include "store/CMyDB.h"
#include "store/PathManage.h"

using forms::RGB;

namespace {

constexpr std::int16_t kKorean = 129;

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

}  // namespace

ManageMain& ManageMain::instance() {
    static ManageMain window;
    return window;
}

ManageMain::ManageMain() : Form("ManageMain") {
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
    applyDesign({.caption = "  시스템 통합관리",
                 .clientWidth = 7095,
                 .clientHeight = 4560,
                 .backColor = RGB(255, 224, 192),
                 .foreColor = RGB(0, 0, 0),
                 .font = {"돋움체", 12, false, false, kKorean},
                 .picture = Pictures::background(),
                 .icon = Pictures::icon()});
    Label1.create(*this, {.place = {480, 330, 6090, 510},
                          .tabIndex = 11,
                          .caption = "통   합   관   리",
                          .foreColor = RGB(0, 0, 64),
                          .backColor = RGB(192, 255, 192),
                          .backStyle = forms::BackStyle::Opaque,
                          .borderStyle = forms::BorderStyle::FixedSingle,
                          .alignment = forms::Alignment::Center,
                          .font = {"돋움체", 21.75f, true, false, kKorean}});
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
    setLeft(Placement::left(forms::Screen::Width(), Width()));
    setTop(Placement::top(forms::Screen::Height(), Height()));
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
        const std::int16_t k = i % 10;
        Label2(k).setCaption(std::to_string(k) + ". " + PathManage::MenuName[i]);
    }
}

void ManageMain::Label2_DblClick(std::int16_t& /*Index*/) {}

void ManageMain::Label2_MouseDown(std::int16_t& /*Index*/, std::int16_t& /*Button*/,
                                  std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/) {}

void ManageMain::Label2_MouseUp(std::int16_t& /*Index*/, std::int16_t& /*Button*/,
                                std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/) {}

void ManageMain::Text1_KeyDown(std::int16_t& /*KeyCode*/, std::int16_t& /*Shift*/) {}

void ManageMain::btnSetup_Click() {
    Setup::instance().Show();
    Setup::instance().SetFocus();
}
