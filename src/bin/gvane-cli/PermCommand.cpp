// gvane-cli perm DATA.STK N ACTION...: show or edit perm N as the perm window does: mark a
// coupon line's columns, set a column's Best, the number of best columns added up, or clear.

#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"
#include "predict/PermArithmetic.h"
#include "predict/PermEditing.h"

namespace goalvane::cli {
namespace {

constexpr int kColumns = 8;

constexpr Option kOptions[] = {kDosOption, kWaitOption};

constexpr CommandSpec kSpec{
    "perm", "DATA.STK N ACTION [ARG] [ARG]", "show or edit a perm as the perm window does",
    "Works on perm N (1..4) of DATA.STK and saves it atomically when an action changed it; list saves "
    "nothing. Only the first coupon-size lines (gvane-cli options) are shown and marked.\n\n"
    "actions:\n"
    "  list                the perm's lines with their columns A to H, Best, Of and nCr of each\n"
    "                      column, the Total nCr and the best columns added up\n"
    "  mark LINE COLUMNS   mark coupon line LINE in exactly the columns COLUMNS (letters A..H such as\n"
    "                      ACE, or - for none); Of follows\n"
    "  best COLUMN K       set the Best of COLUMN (A..H) to K, from 0 to its Of\n"
    "  columns K           \"Select Best Columns\": add up the K best columns (1..8)\n"
    "  clear               unmark every line, as \"Clear\" does",
    kOptions};

// The column of a letter A..H (a..h), or -1.
int columnOf(std::string_view text) {
    if (text.size() != 1) return -1;
    const char c = char(text[0] & ~0x20);
    return c >= 'A' && c < 'A' + kColumns ? c - 'A' : -1;
}

std::string permText(const PermRecord& perm, int couponSize) {
    std::string out = "Line ABCDEFGH\n";
    for (int line = 0; line < couponSize; ++line) {
        std::string number = std::to_string(line + 1);
        number.insert(0, 4 - number.size(), ' ');
        out += number + " ";
        for (int n = 0; n < kColumns; ++n) out += (perm.rows[line] >> n & 1) ? 'X' : '-';
        out += "\n";
    }
    const auto row = [&](const char* label, auto value) {
        std::string text = label;
        for (int n = 0; n < kColumns; ++n) text += " " + std::string(1, char('A' + n)) + " " + value(n);
        return text + "\n";
    };
    out += row("Best", [&](int n) { return ncrText(perm.best[n]); });
    out += row("Of  ", [&](int n) { return ncrText(perm.of[n]); });
    out += row("nCr ", [&](int n) { return ncrText(nCr(perm.of[n], perm.best[n])); });
    out += "Total nCr " + ncrText(totalNcr(perm)) + "\n";
    out += "Best columns " + std::to_string(perm.bestColumns + 1) + "\n";
    return out;
}

int run(const Arguments& arguments) {
    const std::optional<int> number = wholeNumber(arguments.operand(1), 1, 4);
    if (!number) return fail("N must be a perm from 1 to 4");
    const std::string& action = arguments.operand(2);
    const std::size_t args = arguments.operands().size() - 3;
    const struct {
        const char* name;
        std::size_t args;
        const char* usage;
    } actions[] = {{"list", 0, "list"},
                   {"mark", 2, "mark LINE COLUMNS"},
                   {"best", 2, "best COLUMN K"},
                   {"columns", 1, "columns K"},
                   {"clear", 0, "clear"}};
    const auto known =
        std::find_if(std::begin(actions), std::end(actions), [&](const auto& a) { return action == a.name; });
    if (known == std::end(actions))
        return fail("unknown action \"" + action + "\"; one of: list, mark, best, columns, clear");
    if (args != known->args) return fail(std::string("the action takes ") + known->usage);

    const bool changes = action != "list";
    DataFileChange file(arguments.operand(0));
    DataOps data;
    if (const int status = file.load(data, arguments, changes)) return status;
    const int couponSize = data.getSetting16(SettingPoolsMatchCount);
    PermRecord perm{};
    if (!data.getPerm(*number - 1, perm)) return fail("the perm could not be read");
    recountOf(perm, couponSize);

    if (action == "list") {
        writeOut(permText(perm, couponSize), arguments);
        return 0;
    }
    if (action == "mark") {
        const std::optional<int> line = wholeNumber(arguments.operand(3), 1, couponSize);
        if (!line) return fail("LINE must be a coupon line from 1 to " + std::to_string(couponSize));
        const std::string& columns = arguments.operand(4);
        std::uint16_t wanted = 0;
        for (std::size_t i = 0; columns != "-" && i < columns.size(); ++i) {
            const int column = columnOf(columns.substr(i, 1));
            if (column < 0) return fail("COLUMNS must be letters A to H, such as ACE, or - for none");
            wanted |= std::uint16_t(1u << column);
        }
        for (int n = 0; n < kColumns; ++n)
            if (((perm.rows[*line - 1] ^ wanted) >> n & 1) != 0)
                togglePermLine(perm, *line - 1, n, couponSize);
    } else if (action == "best") {
        const int column = columnOf(arguments.operand(3));
        if (column < 0) return fail("COLUMN must be a letter A to H");
        const std::optional<int> best = wholeNumber(arguments.operand(4), 0, perm.of[column]);
        if (!best)
            return fail("the Best of column " + arguments.operand(3) + " is from 0 to " +
                        std::to_string(perm.of[column]) + ", its Of (the lines marked in it)");
        while (perm.best[column] < *best && raiseBest(perm, column)) {
        }
        while (perm.best[column] > *best && lowerBest(perm, column)) {
        }
    } else if (action == "columns") {
        const std::optional<int> columns = wholeNumber(arguments.operand(3), 1, kColumns);
        if (!columns) return fail("K must be from 1 to 8 best columns");
        perm.bestColumns = std::uint16_t(*columns - 1);
    } else {
        clearPermLines(perm, couponSize);
    }
    if (!data.putPerm(*number - 1, perm)) return fail("the perm could not be stored");
    return file.save(data) ? 0 : 1;
}

} // namespace

extern const Command permCommand{kSpec, run};

} // namespace goalvane::cli
