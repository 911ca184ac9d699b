/*
 * Links a lasting control object to the widget that each load of its form creates anew. A derived
 * class's create gets the parent from parentOn, makes its widget and hands it to place, which
 * records it and applies geometry, font and focus. Later reads go through loadedWidget, which
 * raises when the form is not loaded.
 */
#include "Control.h"

#include <QWidget>

#include "FontMapping.h"
#include "Form.h"
#include "FormsErrors.h"
#include "Twips.h"

namespace forms {

Control::Control(std::string name) : m_name(std::move(name)) {}

// Read back from the widget's whole pixels, so the result can differ slightly from the twips given
// in the design.
float Control::Left() const {
    return Twips::xFromPixels(loadedWidget().x());
}
float Control::Top() const {
    return Twips::yFromPixels(loadedWidget().y());
}
float Control::Width() const {
    return Twips::xFromPixels(loadedWidget().width());
}
float Control::Height() const {
    return Twips::yFromPixels(loadedWidget().height());
}

std::int16_t Control::TabIndex() const {
    // Called only for its check: the index is kept in this object and would otherwise stay
    // readable after an unload.
    loadedWidget();
    return m_tabIndex;
}

const Font& Control::font() const {
    loadedWidget();
    return m_font;
}

QWidget& Control::parentOn(Form& form) {
    if (form.window() == nullptr)
        throw FormsErrors::notLoaded(form.name());
    return *form.window();
}

void Control::place(Form& form, QWidget* widget, const Place& place, std::int16_t tabIndex,
                    const Font& font, bool tabStop) {
    m_form = &form;
    m_widget = widget;
    m_tabIndex = tabIndex;
    m_font = font;
    widget->setGeometry(Twips::xToPixels(place.Left), Twips::yToPixels(place.Top),
                        Twips::xToPixels(place.Width), Twips::yToPixels(place.Height));
    widget->setFont(FontMapping::toQFont(font));
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    if (tabStop)
        form.addTabStop(widget, tabIndex);
}

QWidget* Control::currentWidget() const {
    // Both tests matter: m_form is null until the first place, and the QPointer turns null by
    // itself when Qt destroys the widget.
    return m_form != nullptr && m_form->isLoaded() ? m_widget.data() : nullptr;
}

QWidget& Control::loadedWidget() const {
    QWidget* const widget = currentWidget();
    if (widget == nullptr)
        throw FormsErrors::notLoaded(qualifiedName());
    return *widget;
}

std::string Control::qualifiedName() const {
    return m_form == nullptr ? m_name : m_form->name() + "." + m_name;
}

}  // namespace forms
