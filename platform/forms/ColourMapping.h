#pragma once

#include <string>

#include <QColor>

#include "Colour.h"

// Platform colour values to Qt colours and back.
namespace forms::ColourMapping {

// Raises 380 for a value with a high byte, naming the object it was meant for.
QColor toQColor(OleColor colour, const std::string& object);
OleColor toOleColor(const QColor& colour);

}  // namespace forms::ColourMapping
