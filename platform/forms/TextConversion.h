#pragma once

#include <string>

#include <QString>

// The forms take and give UTF-8 std::string; QString stays inside the forms.
namespace forms::TextConversion {

QString fromUtf8(const std::string& text);
std::string toUtf8(const QString& text);

}  // namespace forms::TextConversion
