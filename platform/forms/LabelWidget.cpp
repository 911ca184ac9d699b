#include "LabelWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "KeyCodes.h"

namespace forms {

namespace {

void send(const LabelWidget::MouseCallback& callback, const QMouseEvent& event) {
    if (callback)
        callback(KeyCodes::mouseButton(event.button()), KeyCodes::shiftState(event.modifiers()),
                 event.position().toPoint());
}

}  // namespace

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void LabelWidget::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

QColor LabelWidget::foreColor() const {
    return palette().color(QPalette::WindowText);
}

void LabelWidget::setForeColor(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void LabelWidget::setBackColor(const QColor& colour) {
    m_backColor = colour;
    update();
}

void LabelWidget::setOpaque(bool opaque) {
    m_opaque = opaque;
    update();
}

void LabelWidget::setBordered(bool bordered) {
    m_bordered = bordered;
    update();
}

void LabelWidget::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    if (m_opaque)
        painter.fillRect(area, m_backColor);
    if (m_bordered) {
        painter.setPen(Qt::black);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    painter.setClipRect(area);

    const AccessKeyText text = shownText();
    QTextLayout layout(text.shown(), font());
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    if (text.underlined() >= 0) {
        QTextLayout::FormatRange accessKey;
        accessKey.start = text.underlined();
        accessKey.length = 1;
        accessKey.format.setFontUnderline(true);
        layout.setFormats({accessKey});
    }
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    painter.setPen(foreColor());
    layout.draw(&painter, area.topLeft());
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    send(onMouseDown, *event);
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    send(onMouseUp, *event);
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent*) {
    if (onDblClick)
        onDblClick();
}

}  // namespace forms
