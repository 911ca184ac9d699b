/*
 * Carries a form through load, activation and unload, and offers its measures in twips over a Qt
 * window that counts in pixels. Load creates the window, lets layout() fill it, orders the tab
 * stops and then runs Form_Load; Unload lets go of the window first and leaves its deletion to the
 * event loop. Two static variables are shared by all forms: the list of constructed forms serves
 * handle lookup and the test for the last loaded form, and the active form decides whether an
 * activation raises Form_Activate.
 */
#include "Form.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QThread>

#include "ColourMapping.h"
#include "EventBridge.h"
#include "FontMapping.h"
#include "FormWindow.h"
#include "FormsErrors.h"
#include "TextConversion.h"
#include "Twips.h"

namespace forms {

namespace {

std::vector<Form*>& allForms() {
    static std::vector<Form*> forms;
    return forms;
}

Form*& activeForm() {
    static Form* form = nullptr;
    return form;
}

HWND nextHandle() {
    static HWND handle = 0x100;
    // The step comes before the return: the first form gets 0x104, the next 0x108.
    return handle += 4;
}

// The format is the one the name's suffix gives: probing the content would
// load every image plugin installed first. The image becomes the pixmap
// without a copy.
QPixmap readPicture(const QString& path) {
    const QFileInfo file(path);
    // A missing file gives a null pixmap, which applyDesign turns into error 481.
    if (!file.isFile())
        return {};
    QImageReader reader(path, file.suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

}  // namespace

Form::Form(std::string name) : m_name(std::move(name)), m_hWnd(nextHandle()) {
    allForms().push_back(this);
}

Form::~Form() {
    std::erase(allForms(), this);
    // The window goes with the event loop; a form that outlives the
    // application object has been unloaded by it.
    if (QCoreApplication::instance() != nullptr)
        Unload();
}

void Form::Load() {
    if (isLoaded())
        return;
    // Set before layout(), because applyDesign reaches the window through loadedWindow(), which
    // raises 364 without it. The form therefore counts as loaded during Form_Load, and a nested
    // Load() returns at once.
    m_window = new FormWindow(*this);
    // Entries of an earlier load name that load's controls, not the ones layout() is about to
    // create.
    m_tabStops.clear();
    try {
        layout();
        // Comes before Form_Load, so that a focus set by the handler is not overridden by the
        // first tab stop.
        chainTabStops();
        Form_Load();
    } catch (...) {
        Unload();
        throw;
    }
}

void Form::Show() {
    Load();
    if (!isLoaded())
        return;  // Load unloaded the form again
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Form::Hide() {
    loadedWindow().hide();
}

void Form::Unload() {
    if (!isLoaded())
        return;
    // Forgetting the form lets its next activation raise Form_Activate again, and leaves no
    // pointer to it when the destructor is the caller.
    if (activeForm() == this)
        activeForm() = nullptr;
    FormWindow* const window = m_window;
    // Cleared before the steps below, so that a nested Unload() returns at once and anyLoaded() no
    // longer counts this form.
    m_window = nullptr;
    // Unload may run inside a handler of one of the form's own controls.
    window->detach();
    window->hide();
    window->deleteLater();
    // Only a running loop is ended: before the loop starts, an exit would end
    // at once every modal loop to come, such as the report's message box.
    if (!anyLoaded() && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void Form::SetFocus() {
    FormWindow& window = loadedWindow();
    if (!window.isVisible())
        throw FormsErrors::cannotFocus(m_name);
    window.raise();
    window.activateWindow();
}

float Form::Left() const {
    // For a window, pos() is the corner of the frame, not of the client area, which agrees with
    // Width and Height counting the frame.
    return Twips::xFromPixels(loadedWindow().pos().x());
}

void Form::setLeft(float twips) {
    FormWindow& window = loadedWindow();
    // The other coordinate is passed back in pixels, so it suffers no rounding through twips.
    window.move(Twips::xToPixels(twips), window.pos().y());
}

float Form::Top() const {
    return Twips::yFromPixels(loadedWindow().pos().y());
}

void Form::setTop(float twips) {
    FormWindow& window = loadedWindow();
    window.move(window.pos().x(), Twips::yToPixels(twips));
}

float Form::Width() const {
    const FormWindow& window = loadedWindow();
    const QMargins frame = window.frameExtents();
    // width() is the client area alone. With the 4-pixel side estimate, a client 300 pixels wide
    // gives 4 + 300 + 4 = 308 pixels, which are then converted.
    return Twips::xFromPixels(frame.left() + window.width() + frame.right());
}

float Form::Height() const {
    const FormWindow& window = loadedWindow();
    const QMargins frame = window.frameExtents();
    return Twips::yFromPixels(frame.top() + window.height() + frame.bottom());
}

float Form::ScaleWidth() const {
    return Twips::xFromPixels(loadedWindow().width());
}

float Form::ScaleHeight() const {
    return Twips::yFromPixels(loadedWindow().height());
}

std::string Form::Caption() const {
    return TextConversion::toUtf8(loadedWindow().windowTitle());
}

void Form::setCaption(const std::string& caption) {
    loadedWindow().setWindowTitle(TextConversion::fromUtf8(caption));
}

OleColor Form::BackColor() const {
    return ColourMapping::toOleColor(loadedWindow().backColor());
}

bool Form::isInTopmostBand() const {
    return loadedWindow().isTopmost();
}

void Form::setTopmostBand(bool topmost) {
    loadedWindow().setTopmost(topmost);
}

QWidget* Form::window() const {
    return m_window.data();
}

Form* Form::fromHandle(HWND hWnd) {
    // Unloaded forms are found too. The destructor removes its form from the list, so the handle
    // of a destroyed form gives nullptr.
    const auto found = std::find_if(allForms().begin(), allForms().end(),
                                    [hWnd](const Form* form) { return form->m_hWnd == hWnd; });
    return found == allForms().end() ? nullptr : *found;
}

bool Form::anyLoaded() {
    return std::any_of(allForms().begin(), allForms().end(),
                       [](const Form* form) { return form->isLoaded(); });
}

void Form::unloadAll() {
    // Unload() itself leaves the list unchanged, as entries come and go with construction and
    // destruction, so the loop can walk it directly.
    for (Form* form : allForms())
        form->Unload();
}

// Must run while the window exists, as it does inside layout(). An error part way leaves the
// earlier settings applied; during a load, Load() then discards the whole window.
void Form::applyDesign(const FormDesign& design) {
    FormWindow& window = loadedWindow();
    window.setWindowTitle(TextConversion::fromUtf8(design.caption));
    window.resize(Twips::xToPixels(design.clientWidth), Twips::yToPixels(design.clientHeight));
    window.setBackColor(ColourMapping::toQColor(design.backColor, m_name + ".BackColor"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::WindowText,
                     ColourMapping::toQColor(design.foreColor, m_name + ".ForeColor"));
    window.setPalette(palette);
    window.setFont(FontMapping::toQFont(design.font));
    if (!design.picture.empty()) {
        const QPixmap picture = readPicture(TextConversion::fromUtf8(design.picture));
        if (picture.isNull())
            throw FormsErrors::invalidPicture(design.picture);
        window.setPicture(picture);
    }
    if (!design.icon.empty()) {
        const QIcon icon(TextConversion::fromUtf8(design.icon));
        // QIcon loads its file on demand, so a bad name shows only when the sizes are asked for.
        if (icon.availableSizes().isEmpty())
            throw FormsErrors::invalidPicture(design.icon);
        window.setWindowIcon(icon);
    }
}

FormWindow& Form::loadedWindow() const {
    if (!isLoaded())
        throw FormsErrors::notLoaded(m_name);
    return *m_window;
}

// Only collects the control; chainTabStops() links them once layout() has returned.
void Form::addTabStop(QWidget* control, std::int16_t tabIndex) {
    m_tabStops.emplace_back(tabIndex, control);
}

void Form::chainTabStops() {
    // The sort is stable, so equal indexes keep the order in which they were added: 2, 0, 2
    // becomes 0, then the first 2, then the second.
    std::stable_sort(m_tabStops.begin(), m_tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < m_tabStops.size(); ++i)
        QWidget::setTabOrder(m_tabStops[i - 1].second, m_tabStops[i].second);
    // The chain is a circle: where it starts, Qt leaves to creation order.
    if (!m_tabStops.empty())
        m_tabStops.front().second->setFocus();
}

void Form::windowActivated() {
    if (activeForm() == this)
        return;
    // Set before the handler runs, so that a further activation of this form during Form_Activate
    // does not raise it again.
    activeForm() = this;
    EventBridge::raise([this] { Form_Activate(); });
}

}  // namespace forms
