#include "Actions.h"

#include <algorithm>

#include "CliSupport.h"
#include "league/DataOps.h"
#include "league/Statistics.h"

namespace goalvane::cli {

std::string actionsDescription(std::string_view intro, std::span<const Action> actions) {
    std::string text = std::string(intro) + "\n\nactions:";
    for (const Action& action : actions) {
        std::string left = "  " + std::string(action.name);
        if (!action.operands.empty()) left += " " + std::string(action.operands);
        // Pads to 22 characters, or by two blanks when that is more: "  rename NAME NEW" is 17
        // long and grows to 22.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += "\n" + left + std::string(action.help);
    }
    return text;
}

int runAction(std::span<const Action> actions, const Arguments& arguments) {
    const std::string& name = arguments.operand(1);
    const auto action =
        std::find_if(actions.begin(), actions.end(), [&](const Action& a) { return a.name == name; });
    std::string names;
    for (const Action& a : actions) names += (names.empty() ? "" : ", ") + std::string(a.name);
    if (action == actions.end()) return fail("unknown action \"" + name + "\"; one of: " + names);
    const OperandCount operands = operandCount(action->operands);
    const std::size_t given = arguments.operands().size() - 2;
    if (given < operands.required || given > operands.required + operands.optional)
        return fail(name + " takes " + (action->operands.empty() ? std::string("nothing more") : std::string(action->operands)));

    DataFileChange file(arguments.operand(0));
    DataOps data;
    if (const int status = file.load(data, arguments, action->changes)) return status;
    if (!selectLeagueOption(data, arguments)) return 1;
    bool changed = false;
    const int exitCode = action->run(data, arguments, changed);
    if (exitCode != 0 || !changed) return exitCode;
    // The tables follow the change before it is saved, as they do after an edit in the program.
    recalculateEveryLeague(data);
    return file.save(data) ? 0 : 1;
}

} // namespace goalvane::cli
