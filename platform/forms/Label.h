#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Colour.h"
#include "Control.h"

namespace forms {

class LabelWidget;

enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class BorderStyle { None = 0, FixedSingle = 1 };
enum class Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

struct LabelDesign {
    Place place{};
    std::int16_t tabIndex = 0;
    std::string caption{};
    OleColor foreColor = RGB(0, 0, 0);
    // Shows only with an opaque back style.
    OleColor backColor = RGB(255, 255, 255);
    BackStyle backStyle = BackStyle::Opaque;
    BorderStyle borderStyle = BorderStyle::None;
    Alignment alignment = Alignment::LeftJustify;
    Font font{};
};

// A label: a caption in which an ampersand marks the access key ("&&" shows
// one ampersand), never sized to its text and never taking the focus.
//
// Mouse events: MouseDown and MouseUp for every button (Button 1 left,
// 2 right, 4 middle; Shift 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips within
// the label); a double-click comes as MouseDown, MouseUp, DblClick, MouseUp.
// A release is reported to the label that was pressed, wherever it happens.
class Label : public Control {
public:
    explicit Label(std::string name);

    void create(Form& form, const LabelDesign& design);

    std::string Caption() const;
    void setCaption(const std::string& caption);
    OleColor ForeColor() const;
    void setForeColor(OleColor colour);
    OleColor BackColor() const;

    // The label's widget while its form is loaded, else nullptr.
    LabelWidget* qtWidget() const;

    using MouseHandler =
        std::function<void(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)>;
    std::function<void()> DblClick;
    MouseHandler MouseDown;
    MouseHandler MouseUp;

private:
    LabelWidget& widget() const;
};

}  // namespace forms
