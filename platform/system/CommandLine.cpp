/*
 * Splits a line in one pass with a shared index that each helper moves past what it has read. The
 * first word goes through programName, where backslashes are plain characters. The rest go through
 * argument, which applies the backslash and doubled-quote rules.
 */
#include "CommandLine.h"

#include <cstddef>

namespace CommandLine {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

void skipBlanks(const std::string& line, std::size_t& i) {
    while (i < line.size() && isBlank(line[i]))
        ++i;
}

std::string programName(const std::string& line, std::size_t& i) {
    std::string name;
    bool quoted = false;
    for (; i < line.size() && (quoted || !isBlank(line[i])); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else
            name += line[i];
    }
    return name;
}

std::string argument(const std::string& line, std::size_t& i) {
    std::string text;
    bool quoted = false;
    while (i < line.size() && (quoted || !isBlank(line[i]))) {
        if (line[i] == '\\') {
            std::size_t backslashes = 0;
            for (; i < line.size() && line[i] == '\\'; ++i)
                ++backslashes;
            const bool beforeQuote = i < line.size() && line[i] == '"';
            // Three backslashes before a quote give 3 / 2 = 1 backslash, and the odd one makes the
            // quote literal. Two also give one, but the quote is left for the next turn of the
            // loop, which treats it as grouping.
            text.append(beforeQuote ? backslashes / 2 : backslashes, '\\');
            if (beforeQuote && backslashes % 2 == 1)
                text += line[i++];
        } else if (line[i] == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                text += '"';
                // Skips the first quote of the pair; the shared step below skips the second, and
                // the text stays quoted.
                ++i;
            } else {
                quoted = !quoted;
            }
            ++i;
        } else {
            text += line[i++];
        }
    }
    return text;
}

}  // namespace

std::vector<std::string> split(const std::string& commandLine) {
    std::vector<std::string> words;
    std::size_t i = 0;
    skipBlanks(commandLine, i);
    if (i == commandLine.size())
        return words;
    words.push_back(programName(commandLine, i));
    // Blanks are skipped before each test, so trailing blanks add no empty word. An explicit pair
    // of quotes does: a "" gives "a" and an empty argument.
    for (skipBlanks(commandLine, i); i < commandLine.size(); skipBlanks(commandLine, i))
        words.push_back(argument(commandLine, i));
    return words;
}

}  // namespace CommandLine
