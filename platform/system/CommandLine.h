#pragma once

#include <string>
#include <vector>

// Splits a command line into the program name and its arguments by the
// Windows C runtime's rules, so that stored command lines mean what they meant
// there.
//
// Blanks and tabs separate; double quotes group and are dropped. In an
// argument, 2n backslashes before a quote give n backslashes and the quote
// groups, 2n+1 give n backslashes and a literal quote; other backslashes are
// literal; "" inside quotes is a literal quote; an unclosed quote runs to the
// end. In the program name quotes only group and backslashes are always
// literal. Blanks before the program name are skipped.
namespace CommandLine {

// The program name followed by the arguments; empty for a blank line.
std::vector<std::string> split(const std::string& commandLine);

}  // namespace CommandLine
