#pragma once

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QWidget>

namespace forms {

class Form;

// The Qt window of a loaded form: paints the back colour and the picture,
// tells its form of activation and closing, and holds the form's place in
// the topmost band.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

    // The form unloaded this window: no event reaches the form any more.
    void detach() { m_form = nullptr; }

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    void setPicture(const QPixmap& picture);

    // The frame around the client area in pixels: the window manager's
    // _NET_FRAME_EXTENTS on X11, else Qt's frame once shown; before that an
    // estimate of 4 pixels at the sides and the bottom and 23 at the top.
    QMargins frameExtents() const;

    // In the topmost band through the window manager's above state on X11.
    // Elsewhere through Qt's stay-on-top flag, which hides and recreates a
    // visible window: it is shown again in the same place.
    void setTopmost(bool topmost);
    bool isTopmost() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Form* m_form;
    QColor m_backColor;
    QPixmap m_picture;
    bool m_topmost = false;
};

}  // namespace forms
