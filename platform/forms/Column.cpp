/*
 * Each setter stores its value first and then reports the column to its collection, which works
 * out the position and passes it on to the grid.
 */
#include "Column.h"

#include "ColumnCollection.h"
#include "ColumnListener.h"
#include "FormsErrors.h"

namespace forms {

void Column::setDataField(const std::string& dataField) {
    if (!dataField.empty())
        m_owner.m_listener.checkDataField(dataField);
    m_dataField = dataField;
    m_owner.changed(*this);
}

void Column::setCaption(const std::string& caption) {
    m_caption = caption;
    m_owner.changed(*this);
}

void Column::setWidth(float width) {
    // The negated test also refuses NaN, for which a plain width < 0 would be false.
    if (!(width >= 0.0f))
        throw FormsErrors::invalidProperty(m_owner.m_listener.owner(),
                                           "column width " + std::to_string(width));
    m_width = width;
    m_owner.changed(*this);
}

void Column::setVisible(bool visible) {
    m_visible = visible;
    m_owner.changed(*this);
}

}  // namespace forms
