#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace goalvane::cli {

// An option of a command: a switch ("--calc") or, with a value name, an option taking a value
// ("--from YYYYMMDD").
struct Option {
    std::string_view name;
    std::string_view valueName; // empty for a switch
    std::string_view help;
};

// What a command takes, for parsing and for its --help.
struct CommandSpec {
    std::string_view name;
    std::string_view operands; // e.g. "DATA.STK FILE.LGX"
    std::string_view summary;  // one line for the list of commands
    std::string_view description;
    std::span<const Option> options;
};

class Arguments {
public:
    // The words after the command name, as given (for handing the command to another program).
    const std::vector<std::string>& words() const { return words_; }
    const std::vector<std::string>& operands() const { return operands_; }
    const std::string& operand(std::size_t i) const { return operands_.at(i); }
    bool has(std::string_view option) const;
    // The value of an option taking one; "" when it was not given.
    std::string value(std::string_view option) const;
    // Every value of an option that may be given more than once, in the order given.
    std::vector<std::string> values(std::string_view option) const;

private:
    friend std::variant<Arguments, int> parseArguments(const CommandSpec&, int, char**);
    std::vector<std::string> words_;
    std::vector<std::string> operands_;
    std::vector<std::pair<std::string, std::string>> options_;
};

// The arguments after the command name. With --help the command's help goes to standard output
// and the result is exit code 0; a wrong argument gives its message and the usage on standard
// error and exit code 2.
std::variant<Arguments, int> parseArguments(const CommandSpec& spec, int argc, char** argv);

// How many operands a usage such as "DATA.STK FILE [ARG]" names; those in brackets may be left
// out, and a usage ending in "..." takes any number more.
struct OperandCount {
    std::size_t required = 0;
    std::size_t optional = 0;
};
OperandCount operandCount(std::string_view operands);

// "usage: gvane-cli NAME OPERANDS [options]" and the option list.
std::string helpText(const CommandSpec& spec);

// The options every command that opens a data file takes.
inline constexpr Option kLeagueOption{"--league", "NAME",
                                      "work on the league NAME for this command (a command that saves "
                                      "the database leaves it the current league)"};
inline constexpr Option kUnixOption{"--unix", "", "line feed line ends, whatever the database's option says"};
inline constexpr Option kDosOption{"--dos", "", "carriage return and line feed line ends"};
// The option of every command that saves the data file.
inline constexpr Option kWaitOption{"--wait", "SECONDS",
                                    "wait up to SECONDS (default 5) while another program changes the data "
                                    "file; then give up with exit status 75"};

} // namespace goalvane::cli
