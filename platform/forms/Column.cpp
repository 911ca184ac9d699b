#include "Column.h"

#include "ColumnCollection.h"
#include "ColumnListener.h"
#include "platform/runtime/RuntimeError.h"

namespace forms {

void Column::SetDataField(const std::string& dataField) {
    if (!dataField.empty())
        m_owner.m_listener.checkDataField(dataField);
    m_dataField = dataField;
    m_owner.changed(*this);
}

void Column::SetCaption(const std::string& caption) {
    m_caption = caption;
    m_owner.changed(*this);
}

void Column::SetWidth(float width) {
    if (!(width >= 0.0f))
        throw runtime::RuntimeError(runtime::kInvalidProcedureCall,
                                    m_owner.m_owner + ": a column width of " +
                                        std::to_string(width) + " twips is not possible");
    m_width = width;
    m_owner.changed(*this);
}

void Column::SetVisible(bool visible) {
    m_visible = visible;
    m_owner.changed(*this);
}

}  // namespace forms
