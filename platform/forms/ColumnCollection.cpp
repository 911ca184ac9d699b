/*
 * Keeps a grid's columns in order and reports every insertion, removal and change to the listener
 * by position. The vector is altered before the listener is called, so the listener already finds
 * the new count and order.
 */
#include "ColumnCollection.h"

#include <algorithm>

#include "ColumnListener.h"
#include "platform/runtime/RuntimeError.h"

namespace forms {

ColumnCollection::ColumnCollection(ColumnListener& listener, float defaultWidth)
    : m_listener(listener), m_defaultWidth(defaultWidth) {}

Column& ColumnCollection::Item(std::int32_t position) const {
    // With no columns the limit is -1, so even position 0 is refused.
    checkPosition(position, Count() - 1);
    return *m_columns[static_cast<std::size_t>(position)];
}

Column& ColumnCollection::Add(std::int32_t position) {
    // Count itself is allowed, which appends: with 3 columns, 0 to 3 pass and 4 raises.
    checkPosition(position, Count());
    const auto inserted = m_columns.insert(m_columns.begin() + position,
                                           std::make_unique<Column>(*this, m_defaultWidth));
    m_listener.columnInserted(position);
    return **inserted;
}

void ColumnCollection::Remove(std::int32_t position) {
    checkPosition(position, Count() - 1);
    m_columns.erase(m_columns.begin() + position);
    m_listener.columnRemoved(position);
}

void ColumnCollection::checkPosition(std::int32_t position, std::int32_t limit) const {
    if (position < 0 || position > limit)
        throw runtime::RuntimeError(runtime::kSubscriptOutOfRange,
                                    m_listener.owner() + ": there is no column position " +
                                        std::to_string(position) + " among " +
                                        std::to_string(Count()) + " columns");
}

void ColumnCollection::changed(const Column& column) {
    // Searched by address, because a column does not know its position and insertions or removals
    // before it shift that position.
    const auto found = std::find_if(m_columns.begin(), m_columns.end(),
                                    [&](const auto& held) { return held.get() == &column; });
    m_listener.columnChanged(static_cast<std::int32_t>(found - m_columns.begin()));
}

}  // namespace forms
