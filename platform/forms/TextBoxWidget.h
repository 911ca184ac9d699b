#pragma once

#include <functional>

#include <QLineEdit>

namespace forms {

// A single-line text box whose key presses go to a callback first. The
// callback returns true when it consumed the key, which then stays out of
// the box; otherwise the box handles the key as usual.
class TextBoxWidget : public QLineEdit {
public:
    explicit TextBoxWidget(QWidget* parent);

    std::function<bool(const QKeyEvent& event)> onKeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace forms
