// gvane-cli algorithm DATA.STK N [--preset NAME | --factor SEASON,KIND,MUL,OFF...]: show or set
// the eight factors of a prediction algorithm, as the factor editor does.

#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"
#include "predict/FactorEditing.h"
#include "predict/FactorPresets.h"
#include "predict/PredictionCalculation.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    {"--preset", "NAME", "take the factor preset NAME and the draw window it was measured with"},
    {"--factor", "SEASON,KIND,MUL,OFF",
     "a factor slot, given once for each slot in use (at most 8; the others are emptied): SEASON this or "
     "last, KIND one of the kinds below, MUL and OFF -999..999"},
    kWaitOption,
};

std::string kindText(int kind) {
    if (kind == FactorNone) return "none";
    if (kind < 1 || kind > kFactorKinds) return "kind " + std::to_string(kind);
    return utf8(factorKindText(kind));
}

const CommandSpec& spec() {
    static const std::string description = [] {
        std::string text =
            "Shows the factors of prediction algorithm N (1..4) and the draw window, or sets them "
            "from a preset or from --factor slots and saves DATA.STK atomically. The stored CALC "
            "values stay as they are until predict --calculate calculates them again.\n\npresets:";
        for (const FactorPreset& preset : factorPresets()) text += "\n  \"" + std::string(preset.name) + "\"";
        text += "\n\nkinds:";
        for (int kind = 1; kind <= kFactorKinds; ++kind) {
            std::string number = std::to_string(kind);
            number.resize(4, ' ');
            text += "\n  " + number + kindText(kind);
        }
        return text;
    }();
    static const CommandSpec spec{"algorithm", "DATA.STK N", "show or set a prediction algorithm's factors",
                                  description, kOptions};
    return spec;
}

// "this,8,2,500": nothing for anything else.
std::optional<PredictionFactor> parseFactor(std::string_view text) {
    const std::vector<std::string_view> parts = commaSeparated(text);
    if (parts.size() != 4 || (parts[0] != "this" && parts[0] != "last")) return std::nullopt;
    const std::optional<int> kind = wholeNumber(parts[1], 1, kFactorKinds);
    const std::optional<int> mul = wholeNumber(parts[2], kFactorMinimum, kFactorMaximum);
    const std::optional<int> off = wholeNumber(parts[3], kFactorMinimum, kFactorMaximum);
    if (!kind || !mul || !off) return std::nullopt;
    PredictionFactor factor{};
    factor.season = parts[0] == "this" ? 0 : 1;
    factor.kind = std::uint16_t(*kind);
    factor.mul = std::int16_t(*mul);
    factor.off = std::int16_t(*off);
    return factor;
}

std::string algorithmText(const DataOps& data, int algorithm) {
    std::string out;
    for (int slot = 0; slot < kPredictionFactors; ++slot) {
        PredictionFactor factor{};
        data.getPredictionFactor(algorithm, slot, factor);
        out += std::to_string(slot + 1) + "  ";
        out += factor.kind == FactorNone
                   ? "none\n"
                   : std::string(factor.season == 0 ? "this" : "last") + " season, " + kindText(factor.kind) +
                         ", Mul " + std::to_string(factor.mul) + ", Off " + std::to_string(factor.off) + "\n";
    }
    out += "Draw window " + std::to_string(data.getSetting32(SettingDrawLower)) + " to " +
           std::to_string(data.getSetting32(SettingDrawUpper)) + "\n";
    return out;
}

int run(const Arguments& arguments) {
    const std::optional<int> number = wholeNumber(arguments.operand(1), 1, kPredictionAlgorithms);
    if (!number) return fail("N must be an algorithm from 1 to 4");
    const int algorithm = *number - 1;
    const bool preset = arguments.has("--preset");
    const std::vector<std::string> slots = arguments.values("--factor");
    if (preset && !slots.empty()) return fail("--preset and --factor do not go together");
    if (slots.size() > std::size_t(kPredictionFactors)) return fail("an algorithm has 8 factor slots");
    const FactorPreset* chosen = nullptr;
    if (preset) {
        for (const FactorPreset& candidate : factorPresets())
            if (candidate.name == arguments.value("--preset")) chosen = &candidate;
        if (!chosen)
            return fail("there is no preset named \"" + arguments.value("--preset") +
                        "\"; gvane-cli algorithm --help lists them");
    }
    std::vector<PredictionFactor> factors;
    for (const std::string& slot : slots) {
        const std::optional<PredictionFactor> factor = parseFactor(slot);
        if (!factor)
            return fail(
                "--factor takes SEASON,KIND,MUL,OFF: this or last, a kind from 1 to " + std::to_string(kFactorKinds) +
                ", Mul and Off from -999 to 999, such as this,8,2,500; not \"" +
                slot + "\"");
        factors.push_back(*factor);
    }

    const bool changes = preset || !factors.empty();
    DataFileChange file(arguments.operand(0));
    DataOps data;
    if (const int status = file.load(data, arguments, changes)) return status;
    if (!changes) {
        writeOut(algorithmText(data, algorithm), arguments);
        return 0;
    }
    if (chosen) {
        applyFactorPreset(data, algorithm, *chosen);
    } else {
        factors.resize(kPredictionFactors, PredictionFactor{});
        for (int slot = 0; slot < kPredictionFactors; ++slot)
            data.putPredictionFactor(algorithm, slot, factors[std::size_t(slot)]);
    }
    return file.save(data) ? 0 : 1;
}

} // namespace

extern const Command algorithmCommand{spec(), run};

} // namespace goalvane::cli
