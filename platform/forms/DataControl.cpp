#include "DataControl.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "platform/engine/Database.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"
#include "platform/engine/Workspace.h"
#include "platform/runtime/DefaultReport.h"

namespace forms {

DataControl::DataControl(QWidget* parent, const std::string& name, const Twips::Rect& place)
    : QWidget(parent), m_caption(new QLabel(this)) {
    setObjectName(QString::fromStdString(name));
    setGeometry(Twips::toPixels(place));
    m_caption->setText(objectName());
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

DataControl::~DataControl() {
    closeConnection();
}

std::string DataControl::Caption() const {
    return m_caption->text().toStdString();
}

void DataControl::SetCaption(const std::string& caption) {
    m_caption->setText(QString::fromStdString(caption));
}

void DataControl::Refresh() {
    const std::string owner = objectName().toStdString();
    if (m_databaseName.empty())
        throw runtime::RuntimeError(engine::kInvalidPath, owner + ": DatabaseName is empty");
    if (m_recordSource.empty())
        throw runtime::RuntimeError(engine::kTableNotFound, owner + ": RecordSource is empty");
    auto database = engine::Engine::DBEngine().Workspaces(0)->OpenDatabase(m_databaseName);
    auto recordset = database->OpenRecordset(m_recordSource, engine::dbOpenDynaset);
    if (recordset->RecordCount() > 0)
        recordset->MoveFirst();
    closeConnection();
    m_database = std::move(database);
    m_recordset = std::move(recordset);
    Q_EMIT recordsetReplaced();
}

QWidget* DataControl::navigatorButton(Move move) {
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
    tool->setFocusPolicy(Qt::NoFocus);
    connect(tool, &QToolButton::clicked, this, [this, move] { moveTo(move); });
    return tool;
}

void DataControl::moveTo(Move move) {
    runtime::DefaultReport::runTrapped([&] {
        if (!m_recordset || m_recordset->RecordCount() == 0)
            return;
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
        Q_EMIT currentRowMoved();
    });
}

// Closing the database closes its recordset too, also for code that still
// holds it.
void DataControl::closeConnection() noexcept {
    try {
        if (m_database)
            m_database->Close();
    } catch (...) {
        // A database that cannot close has nothing left to release.
    }
    m_recordset.reset();
    m_database.reset();
}

}  // namespace forms
