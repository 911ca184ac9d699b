/*
 * Paints a caption with its own text layout and passes mouse input to plain callbacks. Most
 * setters store a value and schedule a repaint, while the text colour lives in the widget's
 * palette. Painting goes from back fill to border to text to underlines, and the text and
 * underlines are clipped to the area that the border leaves.
 */
#include "LabelWidget.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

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

// Changes one role in a copy of the palette, so the other colours stay; foreColor reads the same
// role back.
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
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size. For a 100 by
        // 20 label, the 99 by 19 rectangle covers exactly the outer pixels, and the text is left
        // 98 by 18.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    painter.setClipRect(area);

    // Underlines are drawn here rather than by the font: the mapped Korean
    // faces put theirs below their descent, where a label as high as the
    // line would cut it off.
    QFont textFont = font();
    const bool underlined = textFont.underline();
    textFont.setUnderline(false);
    const AccessKeyText text = shownText();
    QTextLayout layout(text.shown(), textFont);
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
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

    const QFontMetricsF metrics(textFont);
    // At least one pixel thick, so that a thin font's underline does not vanish.
    const qreal thickness = std::max<qreal>(1, metrics.lineWidth());
    const auto underline = [&](const QTextLine& line, qreal from, qreal to) {
        // Keeps the underline inside its line. With ascent 12, underline position 4, height 15 and
        // thickness 1, the smaller of 16 and 14 puts it at 14, ending at the line's lower edge.
        const qreal under =
            std::min(line.ascent() + metrics.underlinePos(), line.height() - thickness);
        painter.fillRect(
            QRectF(area.left() + from, area.top() + line.y() + under, to - from, thickness),
            foreColor());
    };
    // A font underline follows the text of each wrapped line, not the full width of the label.
    for (int index = 0; underlined && index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        underline(line, line.x(), line.x() + line.naturalTextWidth());
    }
    // A negative position means there is no character to mark; otherwise the cursor positions
    // before and after that character bound its underline.
    if (text.underlined() >= 0) {
        const QTextLine line = layout.lineForTextPosition(text.underlined());
        underline(line, line.cursorToX(text.underlined()), line.cursorToX(text.underlined() + 1));
    }
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    send(onMouseDown, *event);
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    send(onMouseUp, *event);
}

// Qt sends this event in place of the second press, and the base class would treat it as a press.
// Not calling the base keeps onMouseDown from running for it.
void LabelWidget::mouseDoubleClickEvent(QMouseEvent*) {
    if (onDblClick)
        onDblClick();
}

}  // namespace forms
