#pragma once

#include <cstdint>
#include <string>

#include <QPointer>

#include "Font.h"

class QWidget;

namespace forms {

class Form;

// A control's place in its form's client area, in twips.
struct Place {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

// A control of a form. The object lasts as long as its form object; its
// widget is created by the form's layout at every load and destroyed with the
// form's window at unload. Any property of a control whose form is not
// loaded raises 364.
class Control {
public:
    virtual ~Control() = default;

    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    std::int16_t TabIndex() const;
    const Font& font() const;

protected:
    explicit Control(std::string name);

    // The window of a loaded form, as the parent of a new control's widget.
    static QWidget& parentOn(Form& form);
    // Takes a new widget onto the form's window at the given place; tab stops
    // take the focus in the order of their tab indexes.
    void place(Form& form, QWidget* widget, const Place& place, std::int16_t tabIndex,
               const Font& font, bool tabStop);
    // The widget while the form is loaded, else nullptr.
    QWidget* currentWidget() const;
    QWidget& loadedWidget() const;
    // "Form.Control", for error texts.
    std::string qualifiedName() const;

private:
    std::string m_name;
    Form* m_form = nullptr;
    QPointer<QWidget> m_widget;
    std::int16_t m_tabIndex = 0;
    Font m_font;
};

}  // namespace forms
