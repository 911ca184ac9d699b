#pragma once

#include <functional>
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/LabelArray.h"
#include "platform/forms/TextBox.h"

// A form with one control of each kind that counts its Load and Activate
// events. Its labels are elements 3 and 7 of one array, the button comes
// before the text box in tab order though it is created after it.
class ProbeForm : public forms::Form {
public:
    explicit ProbeForm(std::string name = "ProbeForm") : Form(std::move(name)) {}

    forms::FormDesign design{.caption = "Probe",
                             .clientWidth = 3000,
                             .clientHeight = 1500,
                             .backColor = forms::RGB(10, 20, 30)};
    int loads = 0;
    int activations = 0;
    std::function<void()> onLoad;

    forms::LabelArray Labels{"Labels"};
    forms::TextBox Text1{"Text1"};
    forms::CommandButton Command1{"Command1"};

protected:
    void layout() override {
        applyDesign(design);
        Labels.create(*this, 3, {.place = {150, 150, 900, 300}, .caption = "three"});
        Labels.create(*this, 7, {.place = {150, 600, 900, 300}, .caption = "seven"});
        Text1.create(*this, {.place = {1200, 150, 900, 300}, .tabIndex = 2, .text = "start"});
        Command1.create(*this, {.place = {1200, 600, 900, 300}, .tabIndex = 1, .caption = "OK"});
    }
    void Form_Load() override {
        ++loads;
        if (onLoad)
            onLoad();
    }
    void Form_Activate() override { ++activations; }
};
