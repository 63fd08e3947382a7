#pragma once

// Running a printed report on the recording device, for the layout tests.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "league/FixedText.h"
#include "league/Records.h"
#include "print/PrintJob.h"
#include "print/PrtDlg.h"
#include "support/FakePrompter.h"
#include "support/RecordingDevice.h"

namespace goalvane::test {

// Prints report on device, pages first..last (the report's preset when 0).
inline bool printRecorded(const PrintReport& report, RecordingDevice& device, int first = 1, int last = 999) {
    FakePrompter prompter;
    const PrinterChoice choice{
        .chosen = true, .device = &device, .firstPage = first, .lastPage = last, .deviceName = "Recorder"};
    return runPrintJob(choice, report, prompter, nullptr);
}

// The text drawn at (x, y) on a device page, if any.
inline std::optional<RecordedCall> textAt(const RecordingDevice& device, int page, int x, int y) {
    for (const RecordedCall& call : device.texts(page))
        if (call.x1 == x && call.y1 == y) return call;
    return std::nullopt;
}

inline std::string textAtOr(const RecordingDevice& device, int page, int x, int y) {
    const auto call = textAt(device, page, x, y);
    return call ? call->text : "<none>";
}

// The lines of a device page.
inline std::vector<RecordedCall> linesOf(const RecordingDevice& device, int page) {
    std::vector<RecordedCall> out;
    int current = 0;
    for (const RecordedCall& call : device.calls()) {
        if (call.kind == RecordedCall::BeginPage) ++current;
        if (call.kind == RecordedCall::Line && current == page) out.push_back(call);
    }
    return out;
}

inline bool hasLine(const RecordingDevice& device, int page, int x1, int y1, int x2, int y2, int width) {
    const auto lines = linesOf(device, page);
    return std::any_of(lines.begin(), lines.end(), [&](const RecordedCall& l) {
        return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.width == width;
    });
}

// A team's name by id, "" when there is none.
template <class League> std::string teamNameOf(League& league, std::uint32_t id) {
    TeamRecord team;
    return league.data.findTeam(id, team) ? std::string(textOf(team.name)) : std::string();
}

} // namespace goalvane::test
