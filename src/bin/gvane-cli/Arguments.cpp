#include "Arguments.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace goalvane::cli {
namespace {

int usageError(const CommandSpec& spec, const std::string& message) {
    std::fprintf(stderr, "gvane-cli %s: %s\n%s", std::string(spec.name).c_str(), message.c_str(),
                 helpText(spec).c_str());
    return 2;
}

// The text broken into lines of at most width characters at its spaces.
std::string wrapped(std::string_view text, std::size_t width) {
    std::string out;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        // The 1 is the blank that would join the word to the line. A word longer than width gets a
        // line of its own, unbroken.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            out += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        // For the last word end is npos, and end + 1 would wrap to 0 and remove nothing, so the
        // loop would never finish.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return out;
}

// The description: its paragraphs wrapped, its lines that start with two blanks (a list) as
// they stand.
std::string description(std::string_view text) {
    std::string out;
    while (true) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        out += line.substr(0, 2) == "  " ? std::string(line) : wrapped(line, 78);
        if (end == std::string_view::npos) return out;
        out += '\n';
        text.remove_prefix(end + 1);
    }
}

} // namespace

OperandCount operandCount(std::string_view operands) {
    OperandCount count;
    int depth = 0; // of brackets: the words inside them are optional
    bool inWord = false;
    for (const char c : operands) {
        if (c == '[') ++depth;
        if (c != ' ' && !inWord) ++(depth > 0 ? count.optional : count.required);
        if (c == ']') --depth;
        inWord = c != ' ';
    }
    // "[NAME VALUE]...": as many as are given.
    if (operands.ends_with("...")) count.optional = std::numeric_limits<std::size_t>::max() - count.required;
    return count;
}

bool Arguments::has(std::string_view option) const {
    return std::any_of(options_.begin(), options_.end(), [&](const auto& o) { return o.first == option; });
}

std::string Arguments::value(std::string_view option) const {
    // The first value wins when an option is repeated.
    for (const auto& [name, value] : options_)
        if (name == option) return value;
    return {};
}

std::vector<std::string> Arguments::values(std::string_view option) const {
    std::vector<std::string> out;
    for (const auto& [name, value] : options_)
        if (name == option) out.push_back(value);
    return out;
}

std::string helpText(const CommandSpec& spec) {
    std::string text = "usage: gvane-cli " + std::string(spec.name);
    if (!spec.operands.empty()) text += " " + std::string(spec.operands);
    if (!spec.options.empty()) text += " [options]";
    text += "\n\n" + description(spec.description) + "\n";
    if (!spec.options.empty()) text += "\noptions:\n";
    for (const Option& option : spec.options) {
        std::string left = "  " + std::string(option.name);
        if (!option.valueName.empty()) left += " " + std::string(option.valueName);
        // Keeps the help texts in line with the fixed --help line below, which also starts its
        // text after 22 characters.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + std::string(option.help) + "\n";
    }
    text += "  --help              this text\n";
    return text;
}

std::variant<Arguments, int> parseArguments(const CommandSpec& spec, int argc, char** argv) {
    Arguments arguments;
    arguments.words_.assign(argv, argv + argc);
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view word = argv[i];
        // After "--" every word is an operand, so that a team named "--1 FC" can be named.
        if (optionsEnded) {
            arguments.operands_.emplace_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word == "--help") {
            std::fputs(helpText(spec).c_str(), stdout);
            return 0;
        }
        if (word.size() < 2 || word.substr(0, 2) != "--") {
            arguments.operands_.emplace_back(word);
            continue;
        }
        const auto option = std::find_if(spec.options.begin(), spec.options.end(),
                                         [&](const Option& o) { return o.name == word; });
        if (option == spec.options.end()) return usageError(spec, "unknown option " + std::string(word));
        std::string value;
        if (!option->valueName.empty()) {
            if (i + 1 >= argc) return usageError(spec, std::string(word) + " needs a value");
            value = argv[++i];
        }
        arguments.options_.emplace_back(word, value);
    }
    const OperandCount count = operandCount(spec.operands);
    if (arguments.operands_.size() < count.required || arguments.operands_.size() > count.required + count.optional)
        return usageError(spec, "expected " + std::string(spec.operands));
    return arguments;
}

} // namespace goalvane::cli
