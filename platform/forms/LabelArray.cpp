/*
 * Keeps labels by index and passes their events on to one shared set of handlers, with the index
 * added as first argument. An element is made and wired once, on the first create for its index;
 * later calls only create it again on the given form. Lookups do not add elements.
 */
#include "LabelArray.h"

#include "FormsErrors.h"

namespace forms {

namespace {

// Each handler gets its own copy of the index, which it may change.
Label::MouseHandler withIndex(const LabelArray::MouseHandler& handler, std::int16_t index) {
    // Holds a reference to the array's member, not a copy, so a handler assigned after create is
    // seen. The array must not move in memory while its elements live.
    return [&handler, index](std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
        std::int16_t Index = index;
        if (handler)
            handler(Index, Button, Shift, X, Y);
    };
}

}  // namespace

LabelArray::LabelArray(std::string name) : m_name(std::move(name)) {}

void LabelArray::create(Form& form, std::int16_t index, const LabelDesign& design) {
    // A new index yields a null pointer here, which marks the first creation; index 3 of an array
    // named "Cell" becomes "Cell(3)".
    std::unique_ptr<Label>& element = m_elements[index];
    if (!element) {
        element = std::make_unique<Label>(m_name + "(" + std::to_string(index) + ")");
        element->DblClick = [this, index] {
            std::int16_t Index = index;
            if (DblClick)
                DblClick(Index);
        };
        element->MouseDown = withIndex(MouseDown, index);
        element->MouseUp = withIndex(MouseUp, index);
    }
    // An existing Label object is kept, so references handed out earlier remain valid.
    element->create(form, design);
}

Label& LabelArray::operator()(std::int16_t index) {
    const auto found = m_elements.find(index);
    if (found == m_elements.end())
        throw FormsErrors::noSuchElement(m_name, index);
    return *found->second;
}

const Label& LabelArray::operator()(std::int16_t index) const {
    return const_cast<LabelArray&>(*this)(index);
}

}  // namespace forms
