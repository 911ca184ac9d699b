#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>

#include "Colour.h"
#include "Font.h"

class QWidget;

namespace forms {

class FormWindow;

// A form's window handle. It names the form from construction to
// destruction, whether or not the form is loaded, and also when Qt recreates
// the native window underneath.
using HWND = std::int32_t;

// The settings of a form's own window, given by its layout.
struct FormDesign {
    std::string caption{};
    float clientWidth = 0;  // twips
    float clientHeight = 0;
    OleColor backColor = RGB(255, 255, 255);
    OleColor foreColor = RGB(0, 0, 0);
    Font font{};
    // Qt resource or file names; empty for none. The picture is drawn
    // unscaled from the client area's top-left and cut at its edges; the back
    // colour shows where it does not reach.
    std::string picture{};
    std::string icon{};
};

// A window of the program. Loading creates the window and its controls from
// layout(), then raises Load; unloading destroys them, while the instance
// stays and can be loaded again, which reruns Load. An error in Load unloads
// the form again and goes on to the caller.
//
// Activate is raised when the form becomes the program's active window at its
// first show or after another of the program's own forms; coming back from
// another program, or from a message box, does not raise it.
//
// Closing the window through its frame unloads the form. When no form is
// loaded any more, the running event loop ends.
//
// Every property and operation but hWnd(), isLoaded() and Load() needs the
// form loaded, else it raises 364.
class Form {
public:
    virtual ~Form();

    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Loads the form unless it is loaded.
    void Load();
    // Loads the form when needed, shows it modeless and makes it active.
    void Show();
    void Hide();
    void Unload();
    // Makes the shown form the active window; raises 5 when it is hidden.
    void SetFocus();

    bool isLoaded() const { return !m_window.isNull(); }
    HWND hWnd() const { return m_hWnd; }
    const std::string& name() const { return m_name; }

    // The outer frame in twips. The window manager's frame is known once the
    // window has been shown; before that Width and Height count a frame of
    // 4 pixels at the sides and the bottom and 23 at the top (a sizing border
    // and a caption bar).
    float Left() const;
    void setLeft(float twips);
    float Top() const;
    void setTop(float twips);
    float Width() const;
    float Height() const;
    // The client area in twips.
    float ScaleWidth() const;
    float ScaleHeight() const;

    std::string Caption() const;
    void setCaption(const std::string& caption);
    OleColor BackColor() const;

    // The topmost band; SetWindowPos is the system's way to change it.
    bool isInTopmostBand() const;
    void setTopmostBand(bool topmost);

    // The form's window while it is loaded, else nullptr.
    QWidget* window() const;

    // The form that a handle names, or nullptr.
    static Form* fromHandle(HWND hWnd);
    static bool anyLoaded();
    static void unloadAll();

protected:
    explicit Form(std::string name);

    // Applies the design and creates the controls; runs at every load.
    virtual void layout() = 0;
    void applyDesign(const FormDesign& design);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

private:
    friend class FormWindow;
    friend class Control;

    FormWindow& loadedWindow() const;
    void addTabStop(QWidget* control, std::int16_t tabIndex);
    void chainTabStops();
    void windowActivated();

    std::string m_name;
    HWND m_hWnd;
    QPointer<FormWindow> m_window;
    std::vector<std::pair<std::int16_t, QWidget*>> m_tabStops;
};

}  // namespace forms
