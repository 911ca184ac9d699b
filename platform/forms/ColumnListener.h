#pragma once

#include <cstdint>
#include <string>

namespace forms {

// What a grid learns of changes to its column collection.
class ColumnListener {
public:
    virtual ~ColumnListener() = default;

    // The grid's name, for error texts.
    virtual std::string owner() const = 0;
    // Raises when the grid's rows have no field of that name.
    virtual void checkDataField(const std::string& dataField) = 0;
    virtual void columnInserted(std::int32_t position) = 0;
    virtual void columnRemoved(std::int32_t position) = 0;
    virtual void columnChanged(std::int32_t position) = 0;
};

}  // namespace forms
