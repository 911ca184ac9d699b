/*
 * Connects a label's design values, properties and events to a LabelWidget. create makes the
 * widget, hands it to place and then applies the design and wires the callbacks. The properties
 * read and write the widget itself, so no second copy of the caption or colours has to be kept in
 * step. Mouse events run from the widget's callbacks through EventBridge::raise to the handler,
 * with the position turned from pixels into twips on the way.
 */
#include "Label.h"

#include "ColourMapping.h"
#include "EventBridge.h"
#include "LabelWidget.h"
#include "TextConversion.h"
#include "Twips.h"

namespace forms {

namespace {

Qt::Alignment qtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::RightJustify:
            return Qt::AlignRight;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::LeftJustify:
            // Left justification shares the final return, so a value outside the enumeration is
            // also shown left-aligned.
            break;
    }
    return Qt::AlignLeft;
}

// The handler takes references, so it is given this call's own copies: whatever it assigns to the
// button, shift or position ends here and does not reach the widget.
void raiseMouse(const Label::MouseHandler& handler, std::int16_t button, std::int16_t shift,
                QPoint at) {
    EventBridge::raise([&] {
        if (!handler)
            return;
        float x = Twips::xFromPixels(at.x());
        float y = Twips::yFromPixels(at.y());
        handler(button, shift, x, y);
    });
}

}  // namespace

Label::Label(std::string name) : Control(std::move(name)) {}

void Label::create(Form& form, const LabelDesign& design) {
    auto* label = new LabelWidget(&parentOn(form));
    place(form, label, design.place, design.tabIndex, design.font, false);
    label->setCaption(TextConversion::fromUtf8(design.caption));
    label->setForeColor(ColourMapping::toQColor(design.foreColor, qualifiedName() + ".ForeColor"));
    label->setBackColor(ColourMapping::toQColor(design.backColor, qualifiedName() + ".BackColor"));
    label->setOpaque(design.backStyle == BackStyle::Opaque);
    label->setBordered(design.borderStyle == BorderStyle::FixedSingle);
    label->setAlignment(qtAlignment(design.alignment));
    // Captures the label and reads the member when the event comes, so a handler assigned after
    // create is still called. The label must therefore stay at its address while the widget can
    // send events.
    label->onMouseDown = [this](std::int16_t button, std::int16_t shift, QPoint at) {
        raiseMouse(MouseDown, button, shift, at);
    };
    label->onMouseUp = [this](std::int16_t button, std::int16_t shift, QPoint at) {
        raiseMouse(MouseUp, button, shift, at);
    };
    label->onDblClick = [this] {
        EventBridge::raise([this] {
            if (DblClick)
                DblClick();
        });
    };
}

std::string Label::Caption() const {
    return TextConversion::toUtf8(widget().caption());
}

void Label::setCaption(const std::string& caption) {
    widget().setCaption(TextConversion::fromUtf8(caption));
}

OleColor Label::ForeColor() const {
    return ColourMapping::toOleColor(widget().foreColor());
}

void Label::setForeColor(OleColor colour) {
    widget().setForeColor(ColourMapping::toQColor(colour, qualifiedName() + ".ForeColor"));
}

OleColor Label::BackColor() const {
    return ColourMapping::toOleColor(widget().backColor());
}

LabelWidget* Label::qtWidget() const {
    // The cast is unchecked and relies on create having placed a LabelWidget; a null pointer stays
    // null.
    return static_cast<LabelWidget*>(currentWidget());
}

LabelWidget& Label::widget() const {
    return static_cast<LabelWidget&>(loadedWidget());
}

}  // namespace forms
