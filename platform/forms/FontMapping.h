#pragma once

#include <string>

#include <QFont>

namespace forms {

// The layouts name Korean fonts that Linux lacks; they map to installed
// Korean fonts, with further families for machines without them. Other names
// are looked up as they stand.
namespace FontMapping {

QFont font(const std::string& name, double points);

}  // namespace FontMapping
}  // namespace forms
