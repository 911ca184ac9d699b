#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Label.h"

namespace forms {

// A control array of labels: elements by index, and one set of handlers that
// receive the index of the element whose event it is.
class LabelArray {
public:
    explicit LabelArray(std::string name);

    LabelArray(const LabelArray&) = delete;
    LabelArray& operator=(const LabelArray&) = delete;

    // Creates element index on a loading form.
    void create(Form& form, std::int16_t index, const LabelDesign& design);

    // Raises 340 for an index that names no element.
    Label& operator()(std::int16_t index);
    const Label& operator()(std::int16_t index) const;

    using MouseHandler = std::function<void(std::int16_t& Index, std::int16_t& Button,
                                            std::int16_t& Shift, float& X, float& Y)>;
    std::function<void(std::int16_t& Index)> DblClick;
    MouseHandler MouseDown;
    MouseHandler MouseUp;

private:
    std::string m_name;
    std::map<std::int16_t, std::unique_ptr<Label>> m_elements;
};

}  // namespace forms
