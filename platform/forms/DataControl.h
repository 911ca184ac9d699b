#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Control.h"

namespace engine {
class Recordset;
}  // namespace engine

namespace forms {

class DataControlWidget;

struct DataControlDesign {
    Place place{};
    std::string caption{};
    Font font{};
};

// A data control: while its form is loaded, its own connection to the
// database file DatabaseName (a drive-letter path) and a dynaset on the table
// RecordSource, with a navigator (first, previous, next and last row) around
// its Caption. The recordset's current row is the row that a bound grid shows
// as current; the navigator moves it and stops at the first and the last
// row. Unloading the form closes the connection. It takes no focus.
class DataControl : public Control {
public:
    explicit DataControl(std::string name);

    void create(Form& form, const DataControlDesign& design);

    std::string Caption() const;
    void setCaption(const std::string& caption);

    // Fixed settings: the engine opens "Access" files shared and read-write,
    // and its recordsets are dynasets (type 1).
    std::string Connect() const { return "Access"; }
    bool Exclusive() const { return false; }
    bool ReadOnly() const { return false; }
    std::int16_t RecordsetType() const { return 1; }

    std::string DatabaseName() const;
    void setDatabaseName(const std::string& databaseName);
    std::string RecordSource() const;
    void setRecordSource(const std::string& recordSource);

    // Opens DatabaseName and RecordSource afresh; the recordset stands on the
    // first row, or on none when the table is empty. The previous connection
    // closes once the new one stands. An error (the engine's, or 3044 and
    // 3078 for an empty name) reaches the caller and leaves the control as it
    // was.
    void Refresh();

    // The open recordset; nullptr before the first Refresh of this load.
    std::shared_ptr<engine::Recordset> Recordset() const;

    // The control's widget while its form is loaded, else nullptr.
    DataControlWidget* qtWidget() const;

private:
    DataControlWidget& widget() const;
};

}  // namespace forms
