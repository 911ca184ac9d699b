#pragma once

#include <memory>
#include <string>

#include <QWidget>

class QLabel;

namespace engine {
class Database;
class Recordset;
}  // namespace engine

namespace forms {

// The data control on a loaded form: its own connection to a database file,
// a dynaset on one table, and a navigator (first, previous, next and last
// row, stopping at the ends) around its caption. The connection goes with
// the widget when the form unloads.
class DataControlWidget : public QWidget {
    Q_OBJECT

public:
    explicit DataControlWidget(QWidget* parent);
    ~DataControlWidget() override;

    std::string caption() const;
    void setCaption(const std::string& caption);

    std::string databaseName;
    std::string recordSource;

    // Opens databaseName and recordSource afresh (see DataControl::Refresh).
    void refresh();

    // nullptr before the first refresh.
    std::shared_ptr<engine::Recordset> recordset() const { return m_recordset; }

Q_SIGNALS:
    void recordsetReplaced();
    void currentRowMoved();

private:
    enum class Move { First, Previous, Next, Last };

    QWidget* navigatorButton(Move move);
    void moveTo(Move move);
    void closeConnection() noexcept;

    QLabel* m_caption;
    std::shared_ptr<engine::Database> m_database;
    std::shared_ptr<engine::Recordset> m_recordset;
};

}  // namespace forms
