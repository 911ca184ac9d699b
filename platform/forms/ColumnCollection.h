#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Column.h"

namespace forms {

class ColumnListener;

// The columns of a bound grid, by position from 0. A column reference stays
// valid until that column is removed. Positions outside the collection raise
// 9 naming the grid.
class ColumnCollection {
public:
    // New columns start unbound, without caption, visible, defaultWidth twips wide.
    ColumnCollection(ColumnListener& listener, float defaultWidth);

    ColumnCollection(const ColumnCollection&) = delete;
    ColumnCollection& operator=(const ColumnCollection&) = delete;

    std::int32_t Count() const { return static_cast<std::int32_t>(m_columns.size()); }
    Column& Item(std::int32_t position) const;
    // Inserts a column at 0..Count; the columns from there on move up one.
    Column& Add(std::int32_t position);
    void Remove(std::int32_t position);

private:
    friend class Column;

    void checkPosition(std::int32_t position, std::int32_t limit) const;
    void changed(const Column& column);

    ColumnListener& m_listener;
    float m_defaultWidth;
    std::vector<std::unique_ptr<Column>> m_columns;
};

}  // namespace forms
