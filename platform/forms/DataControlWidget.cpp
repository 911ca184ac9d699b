/*
 * Owns the database connection of a loaded data control and moves its current row from four
 * navigator buttons. refresh opens the new connection and then replaces the old one, while moveTo
 * shifts the position within the open recordset. Each announces its result by a signal once the
 * state is complete, and a bound grid reads the recordset again from there.
 */
#include "DataControlWidget.h"

#include <algorithm>
#include <cstdint>

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "EventBridge.h"
#include "TextConversion.h"
#include "platform/engine/Database.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Recordset.h"
#include "platform/engine/Workspace.h"

namespace forms {

DataControlWidget::DataControlWidget(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(this)) {
    m_caption->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(navigatorButton(Move::First));
    layout->addWidget(navigatorButton(Move::Previous));
    layout->addWidget(m_caption, 1);
    layout->addWidget(navigatorButton(Move::Next));
    layout->addWidget(navigatorButton(Move::Last));
}

DataControlWidget::~DataControlWidget() {
    closeConnection();
}

std::string DataControlWidget::caption() const {
    return TextConversion::toUtf8(m_caption->text());
}

void DataControlWidget::setCaption(const std::string& caption) {
    m_caption->setText(TextConversion::fromUtf8(caption));
}

void DataControlWidget::refresh() {
    // Both new objects are held in locals until they are ready, so an exception up to here leaves
    // the old connection and recordset untouched.
    auto database = engine::Engine::DBEngine().Workspaces(0)->OpenDatabase(databaseName);
    auto recordset = database->OpenRecordset(recordSource, engine::dbOpenDynaset);
    // An empty table has no first row to move to.
    if (recordset->RecordCount() > 0)
        recordset->MoveFirst();
    closeConnection();
    m_database = std::move(database);
    m_recordset = std::move(recordset);
    // Sent last, because receivers call recordset() at once and must get the new one.
    Q_EMIT recordsetReplaced();
}

QWidget* DataControlWidget::navigatorButton(Move move) {
    // Indexed by the value of Move, so the entries must stay in the order of its enumerators.
    static constexpr struct {
        const char* name;
        QStyle::StandardPixmap icon;
    } kButtons[] = {
        {"first", QStyle::SP_MediaSkipBackward},
        {"previous", QStyle::SP_MediaSeekBackward},
        {"next", QStyle::SP_MediaSeekForward},
        {"last", QStyle::SP_MediaSkipForward},
    };
    const auto& button = kButtons[static_cast<int>(move)];
    auto* tool = new QToolButton(this);
    tool->setObjectName(QLatin1String(button.name));
    tool->setIcon(style()->standardIcon(button.icon));
    // A click on the navigator leaves the focus in the control the user was working in.
    tool->setFocusPolicy(Qt::NoFocus);
    connect(tool, &QToolButton::clicked, this, [this, move] { moveTo(move); });
    return tool;
}

void DataControlWidget::moveTo(Move move) {
    EventBridge::raise([&] {
        if (!m_recordset || m_recordset->RecordCount() == 0)
            return;
        // Positions count from 0, so 5 rows give last = 4. Next on row 4 yields min(5, 4) = 4 and
        // Previous on row 0 yields max(-1, 0) = 0, which stops the navigator at both ends.
        const std::int32_t last = m_recordset->RecordCount() - 1;
        const std::int32_t position = m_recordset->AbsolutePosition();
        switch (move) {
            case Move::First:
                m_recordset->SetAbsolutePosition(0);
                break;
            case Move::Previous:
                m_recordset->SetAbsolutePosition(std::max(position - 1, 0));
                break;
            case Move::Next:
                m_recordset->SetAbsolutePosition(std::min(position + 1, last));
                break;
            case Move::Last:
                m_recordset->SetAbsolutePosition(last);
                break;
        }
        // Also sent when the position did not change at an end; a receiver must cope with a move
        // to the same row.
        Q_EMIT currentRowMoved();
    });
}

// Closing the database closes its recordset too, also for code that still
// holds it.
void DataControlWidget::closeConnection() noexcept {
    // The destructor calls this and it is noexcept, so an exception leaving it would terminate the
    // program.
    try {
        if (m_database)
            m_database->Close();
    } catch (...) {
        // A database that cannot close has nothing left to release.
    }
    // Reset even after a failed close, so that recordset() gives nullptr and a second call finds
    // nothing to close.
    m_recordset.reset();
    m_database.reset();
}

}  // namespace forms
