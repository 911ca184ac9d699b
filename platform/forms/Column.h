#pragma once

#include <string>

namespace forms {

class ColumnCollection;

// One column of a bound grid: the field it shows and edits, its header text,
// its width in twips and whether it is shown.
class Column {
public:
    Column(ColumnCollection& owner, float width) : m_owner(owner), m_width(width) {}

    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;

    const std::string& DataField() const { return m_dataField; }
    // "" unbinds the column; a name the rows lack raises 3265.
    void setDataField(const std::string& dataField);

    const std::string& Caption() const { return m_caption; }
    void setCaption(const std::string& caption);

    // Twips; shown as Width / TwipsPerPixelX pixels. Negative raises 380.
    float Width() const { return m_width; }
    void setWidth(float width);

    bool Visible() const { return m_visible; }
    void setVisible(bool visible);

private:
    ColumnCollection& m_owner;
    std::string m_dataField;
    std::string m_caption;
    float m_width;
    bool m_visible = true;
};

}  // namespace forms
