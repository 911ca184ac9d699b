#include "FormWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>

#include "Form.h"
#include "WindowManager.h"

namespace forms {

namespace {

const QMargins kFrameEstimate(4, 23, 4, 4);

}  // namespace

FormWindow::FormWindow(Form& form) : m_form(&form) {
    setFocusPolicy(Qt::NoFocus);
}

void FormWindow::setBackColor(const QColor& colour) {
    m_backColor = colour;
    update();
}

void FormWindow::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

QMargins FormWindow::frameExtents() const {
    if (WindowManager::present() && testAttribute(Qt::WA_WState_Created)) {
        if (const auto extents = WindowManager::frameExtents(winId()))
            return *extents;
    }
    if (isVisible() && windowHandle() != nullptr)
        return windowHandle()->frameMargins();
    return kFrameEstimate;
}

void FormWindow::setTopmost(bool topmost) {
    m_topmost = topmost;
    if (WindowManager::present()) {
        // A hidden window takes the state when it is shown (showEvent).
        if (isVisible())
            WindowManager::requestAbove(winId(), topmost);
        return;
    }
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (wasVisible)
        show();
}

bool FormWindow::isTopmost() const {
    if (!WindowManager::present())
        return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    return isVisible() ? WindowManager::isAbove(winId()) : m_topmost;
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && m_form != nullptr)
        m_form->windowActivated();
    return QWidget::event(event);
}

void FormWindow::showEvent(QShowEvent* event) {
    // Qt sends the show event before it maps the native window, and keeps the
    // window's _NET_WM_STATE when mapping; the window manager drops the state
    // when the window is hidden, so each show sets it again.
    if (WindowManager::present() && m_topmost && !event->spontaneous())
        WindowManager::setAboveBeforeMap(winId(), true);
    QWidget::showEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_form != nullptr)
        m_form->Unload();
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
}

}  // namespace forms
