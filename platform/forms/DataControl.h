#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QWidget>

#include "Twips.h"

class QLabel;

namespace engine {
class Database;
class Recordset;
}  // namespace engine

namespace forms {

// The data control of a form: its own connection to the database file
// DatabaseName and a dynaset on the table RecordSource, with a navigator
// (first, previous, next and last row) around its Caption. The recordset's
// current row is the row that bound controls show as current; the navigator
// moves it and stops at the first and the last row.
class DataControl : public QWidget {
    Q_OBJECT

public:
    DataControl(QWidget* parent, const std::string& name, const Twips::Rect& place);
    ~DataControl() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // Fixed settings: the engine opens "Access" files shared and read-write,
    // and its recordsets are dynasets (type 1).
    std::string Connect() const { return "Access"; }
    bool Exclusive() const { return false; }
    bool ReadOnly() const { return false; }
    std::int16_t RecordsetType() const { return 1; }

    // A drive-letter path.
    const std::string& DatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const std::string& databaseName) { m_databaseName = databaseName; }
    // A table name.
    const std::string& RecordSource() const { return m_recordSource; }
    void SetRecordSource(const std::string& recordSource) { m_recordSource = recordSource; }

    // Opens DatabaseName and RecordSource afresh; the recordset stands on the
    // first row, or on none when the table is empty. The previous connection
    // closes once the new one stands. An error (the engine's, or 3044 and
    // 3078 for an empty name) reaches the caller and leaves the control as it
    // was.
    void Refresh();

    // The open recordset; nullptr before the first Refresh.
    std::shared_ptr<engine::Recordset> Recordset() const { return m_recordset; }

Q_SIGNALS:
    void recordsetReplaced();
    void currentRowMoved();

private:
    enum class Move { First, Previous, Next, Last };

    QWidget* navigatorButton(Move move);
    void moveTo(Move move);
    void closeConnection() noexcept;

    QLabel* m_caption;
    std::string m_databaseName;
    std::string m_recordSource;
    std::shared_ptr<engine::Database> m_database;
    std::shared_ptr<engine::Recordset> m_recordset;
};

}  // namespace forms
