#include <gtest/gtest.h>

#include "PrintFakes.h"
#include "exchange/HeaderTemplate.h"
#include "print/PrintJob.h"
#include "print/PrintSpool.h"
#include "print/PrtDlg.h"
#include "store/Clock.h"
#include "store/PackedDate.h"
#include "support/FakePrompter.h"
#include "support/RecordingDevice.h"

namespace goalvane {
namespace {

using test::FakePrintWindow;
using test::FakePrompter;
using test::RecordedCall;
using test::RecordingDevice;

// The default range 1 to 999 covers each page printed here. The choice holds a plain pointer, so
// the device has to outlive the job.
PrinterChoice choiceOf(PrintDevice& device, int first = 1, int last = 999) {
    return {.chosen = true, .device = &device, .firstPage = first, .lastPage = last, .deviceName = "Laser"};
}

// A report of `pages` pages, each with its number as a text at (500, 500).
PrintReport numberedPages(int pages) {
    // The callback keeps its own copy of the page count because it runs after this function has
    // returned.
    return {"Test", 1, 999, [pages](PrtDlg& engine) {
                // Testing aborted() before each page is what ends the report after a cancel or a
                // device failure.
                for (int page = 1; page <= pages && !engine.aborted(); ++page) {
                    engine.beginPage("Test", 0);
                    engine.text("page " + std::to_string(page), 500, 500, 10, TextAlign::Centre, false);
                    engine.line(0, 600, 1000, 600, 1);
                    engine.endPage();
                }
            }};
}

TEST(PrintArea, MapsTheGridOntoThePrintableAreaWithIntegerTruncation) {
    struct Case {
        DeviceMetrics metrics;
        int x, y, deviceX, deviceY;
    };
    // The A4 area is 4712 - 248 = 4464 wide and 6650 - 877 = 5773 high, spread over 1000 grid
    // steps each way. x = 1 adds 4464 / 1000 = 4 and gives 252. y = -115 gives -663895 / 1000,
    // which integer division cuts to -663; rounding down would give -664 and put the header one
    // dot higher.
    const Case cases[] = {
        // A4 at 600 dpi: area 248..4712 across, 877..6650 down.
        {{4961, 7016, 600, 600}, 0, 0, 248, 877},
        {{4961, 7016, 600, 600}, 1000, 1000, 4712, 6650},
        {{4961, 7016, 600, 600}, 333, 333, 248 + 333 * 4464 / 1000, 877 + 333 * 5773 / 1000},
        // Above the area (the header) truncates toward zero.
        {{4961, 7016, 600, 600}, 1, -115, 252, 877 - 663},
        {RecordingDevice::kMetrics, 250, -113, 5500, 5000 - 3729},
    };
    for (const Case& c : cases) {
        const PrintArea area = PrintArea::of(c.metrics);
        EXPECT_EQ(area.deviceX(c.x), c.deviceX) << c.x;
        EXPECT_EQ(area.deviceY(c.y), c.deviceY) << c.y;
    }
    // y = 0 sits an eighth of the page below the paper's top edge.
    EXPECT_EQ(PrintArea::of({4961, 7016, 600, 600}).top, 7016 / 8);
}

TEST(PrtDlg, PagesOutsideTheRangeDrawNothingButCount) {
    RecordingDevice device;
    FakePrompter prompter;
    FakePrintWindow window;
    ASSERT_TRUE(runPrintJob(choiceOf(device, 3, 4), numberedPages(5), prompter, &window));

    EXPECT_EQ(device.count(RecordedCall::BeginDocument), 1);
    EXPECT_EQ(device.count(RecordedCall::BeginPage), 2);
    EXPECT_EQ(device.count(RecordedCall::EndPage), 2);
    EXPECT_EQ(device.count(RecordedCall::EndDocument), 1);
    EXPECT_EQ(device.calls().front().text, "Goalvane");
    const auto first = device.texts(1);
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](auto& t) { return t.text == "Page: 3"; }));
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](auto& t) { return t.text == "page 3"; }));
    EXPECT_EQ(device.findText("page 1"), nullptr);
    EXPECT_EQ(device.findText("page 2"), nullptr);
    EXPECT_EQ(device.findText("page 5"), nullptr);
    EXPECT_NE(device.findText("page 4"), nullptr);
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_EQ(window.captions.front(), "Laser");
    EXPECT_EQ(window.captions.back(), "Laser - page: 5");
    EXPECT_EQ(window.closes, 1);
}

TEST(PrtDlg, HeaderLayoutAndTheFirstPageHeaderDrawnTwiceOnOneDevicePage) {
    const FixedClock clock(FixedClock::localNoon(2025, 3, 1));
    RecordingDevice device;
    FakePrompter prompter;
    ASSERT_TRUE(runPrintJob(choiceOf(device), numberedPages(1), prompter, nullptr));
    EXPECT_EQ(device.count(RecordedCall::BeginPage), 1);

    const auto texts = device.texts(1);
    ASSERT_EQ(texts.size(), 11u); // five header texts twice, and the page's own text
    const std::string date = "Saturday 1 March 2025";
    struct Expected {
        std::string text;
        int x, y, heightPixels;
    };
    const Expected header[] = {
        {"Goalvane", 250, -113, 133},      {date, 250, -74, 67},
        {"Test", 750, -113, 133},          {"Page: 1", 750, -88, 67},
        {"Version " + std::string(programVersionText()), 750, -74, 67},
    };
    for (int copy = 0; copy < 2; ++copy)
        for (std::size_t i = 0; i < std::size(header); ++i) {
            const RecordedCall& t = texts[copy * 5 + i];
            EXPECT_EQ(t.text, header[i].text);
            EXPECT_EQ(t.x1, header[i].x);
            EXPECT_EQ(t.y1, header[i].y);
            EXPECT_EQ(t.align, TextAlign::Centre);
            EXPECT_TRUE(t.font.bold);
            EXPECT_EQ(t.font.heightPixels, header[i].heightPixels); // 600 dpi x size / 72, rounded
        }
    // The frame: a box of four width-3 sides and the rule between the halves.
    const auto& calls = device.calls();
    const auto rule = std::find_if(calls.begin(), calls.end(), [](const RecordedCall& c) {
        return c.kind == RecordedCall::Line && c.x1 == 500 && c.x2 == 500;
    });
    ASSERT_NE(rule, calls.end());
    EXPECT_EQ(rule->y1, -115);
    EXPECT_EQ(rule->y2, -32);
    EXPECT_EQ(rule->width, 3);
}

TEST(PrtDlg, FontIsCachedBySizeWeightAndEscapement) {
    RecordingDevice device;
    FakePrompter prompter;
    PrtDlg engine(prompter, nullptr, "Nimbus");
    ASSERT_TRUE(engine.choosePrinter(choiceOf(device)));
    ASSERT_TRUE(engine.beginDocument(""));
    const int fontsAfterHeader = device.count(RecordedCall::Font);
    engine.text("a", 0, 0, 10, TextAlign::Left, false);
    engine.text("b", 0, 0, 10, TextAlign::Right, false);
    EXPECT_EQ(device.count(RecordedCall::Font), fontsAfterHeader + 1);
    EXPECT_EQ(engine.setEscapement(3150), 0);
    engine.text("c", 0, 0, 10, TextAlign::Right, false);
    EXPECT_EQ(device.count(RecordedCall::Font), fontsAfterHeader + 2);
    EXPECT_EQ(device.findText("c")->font.escapement, 3150);
    EXPECT_EQ(device.findText("c")->font.face, "Nimbus");
    engine.text("d", 0, 0, 10, TextAlign::Right, true);
    EXPECT_EQ(device.count(RecordedCall::Font), fontsAfterHeader + 3);
    EXPECT_EQ(device.findText("d")->font.heightPixels, 83);
    EXPECT_EQ(engine.setEscapement(0), 3150);
    engine.endDocument();
}

TEST(PrtDlg, ColoursAndFills) {
    RecordingDevice device;
    FakePrompter prompter;
    PrtDlg engine(prompter, nullptr);
    ASSERT_TRUE(engine.choosePrinter(choiceOf(device)));
    EXPECT_EQ(engine.setColours(1, 7, true), 0x000000u);
    EXPECT_EQ(engine.setColours(0, 0, false), 0x0000FFu);
    const RecordedCall& colours = device.calls().back();
    EXPECT_EQ(colours.colour, 0x000000u);
    EXPECT_EQ(colours.background, 0xFFFFFFu);
    EXPECT_FALSE(colours.opaque);

    ASSERT_TRUE(engine.beginDocument(""));
    const std::size_t start = device.calls().size();
    engine.box(0, 100, 1000, 200, 0, 7);
    engine.box(0, 300, 500, 400, 2, 1);
    engine.box(0, 300, 500, 400, 0, 0);
    const std::vector<RecordedCall> drawn(device.calls().begin() + start, device.calls().end());
    ASSERT_EQ(drawn.size(), 6u); // a solid band; a hatch and its four sides; nothing
    EXPECT_EQ(drawn[0].pattern, FillPattern::Solid);
    EXPECT_EQ(drawn[0].colour, 0xE0E0E0u);
    EXPECT_EQ(drawn[0].y1, 100);
    EXPECT_EQ(drawn[0].y2, 200);
    EXPECT_EQ(drawn[1].pattern, FillPattern::BackwardDiagonal);
    EXPECT_EQ(drawn[1].colour, 0x0000FFu);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(drawn[i].width, 2);
    engine.endDocument();
}

TEST(PrtDlg, ProgressIsTheFurthestTextOfThePage) {
    RecordingDevice device;
    FakePrompter prompter;
    FakePrintWindow window;
    PrtDlg engine(prompter, &window);
    ASSERT_TRUE(engine.choosePrinter(choiceOf(device)));
    ASSERT_TRUE(engine.beginDocument(""));
    engine.beginPage("", 0);
    EXPECT_EQ(engine.progress(), 0); // the header lies above the area
    engine.text("a", 900, 10, 8, TextAlign::Left, false);
    engine.text("b", 100, 20, 8, TextAlign::Left, false);
    engine.text("c", 999, 15, 8, TextAlign::Left, false);
    engine.text("d", -5, 900, 8, TextAlign::Left, false);
    EXPECT_EQ(engine.progress(), 20100);
    EXPECT_EQ(window.progress, 20100);
    engine.endPage();
    EXPECT_EQ(window.progress, PrtDlg::kProgressFull);
    engine.endDocument();
}

// "Cancel" pressed once the first page's text is on it: the job stops there, no further text or
// page is drawn, and no message follows.
TEST(PrtDlg, CancelDuringTheFirstPageSaysNothingAndEndsNoDocument) {
    RecordingDevice device;
    FakePrompter prompter;
    FakePrintWindow window;
    std::size_t callsAtCancel = 0;
    window.cancelWhen = [&] {
        if (callsAtCancel == 0 && device.findText("page 1")) callsAtCancel = device.calls().size();
        return callsAtCancel > 0;
    };
    EXPECT_FALSE(runPrintJob(choiceOf(device), numberedPages(5), prompter, &window));
    EXPECT_TRUE(prompter.asked.empty()); // the user chose it
    ASSERT_GT(callsAtCancel, 0u);
    const std::vector<RecordedCall>& calls = device.calls();
    for (std::size_t i = callsAtCancel; i < calls.size(); ++i) {
        EXPECT_NE(calls[i].kind, RecordedCall::Text) << calls[i].text;
        EXPECT_NE(calls[i].kind, RecordedCall::BeginPage);
    }
    EXPECT_EQ(device.count(RecordedCall::EndDocument), 0);
    EXPECT_EQ(device.count(RecordedCall::AbortDocument), 1);
    EXPECT_EQ(device.findText("page 2"), nullptr);
    EXPECT_EQ(window.closes, 1);
}

TEST(PrtDlg, PrinterDialogCancelledOrWithoutDevice) {
    FakePrompter cancelled;
    FakePrintWindow window;
    EXPECT_FALSE(runPrintJob(PrinterChoice{}, numberedPages(1), cancelled, &window));
    EXPECT_TRUE(cancelled.asked.empty());
    EXPECT_FALSE(window.shown);

    FakePrompter noDevice;
    EXPECT_FALSE(runPrintJob(PrinterChoice{.chosen = true}, numberedPages(1), noDevice, nullptr));
    EXPECT_EQ(noDevice.numbers(), (std::vector<int>{3007, 506}));
}

TEST(PrtDlg, DeviceFailuresBecomeTheirMessagesAndAbort) {
    struct Case {
        RecordedCall::Kind failing;
        std::vector<int> messages;
        int abortCalls;
    };
    const Case cases[] = {
        {RecordedCall::BeginDocument, {3009, 506}, 0},
        {RecordedCall::BeginPage, {3011, 506}, 1},
        {RecordedCall::EndPage, {3012, 506}, 1},
        {RecordedCall::EndDocument, {3010}, 0},
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        device.failOn(c.failing);
        FakePrompter prompter;
        EXPECT_FALSE(runPrintJob(choiceOf(device), numberedPages(2), prompter, nullptr));
        EXPECT_EQ(prompter.numbers(), c.messages) << c.failing;
        EXPECT_EQ(device.count(RecordedCall::AbortDocument), c.abortCalls) << c.failing;
    }
}

// A job replayed from a spool reaches the device exactly as the job drawn on it directly.
TEST(PrintSpool, AReplayedJobIsTheJobDrawnDirectly) {
    constexpr DeviceMetrics kA4{4961, 7016, 600, 600};
    FakePrompter prompter;
    const PrintReport report{"Test", 1, 999, [](PrtDlg& engine) {
                                 for (int page = 1; page <= 2; ++page) {
                                     engine.beginPage("Test", 0);
                                     engine.setColours(5, 7, true);
                                     engine.text("page", 1000, 500, 10, TextAlign::Right, true);
                                     engine.box(100, 700, 900, 760, 2, 7);
                                     engine.endPage();
                                 }
                             }};
    RecordingDevice direct(kA4), replayed(kA4);
    PrintSpool recording(replayed);
    ASSERT_TRUE(runPrintJob(choiceOf(direct), report, prompter, nullptr));
    ASSERT_TRUE(runPrintJob(choiceOf(recording), report, prompter, nullptr));
    ASSERT_TRUE(recording.replayOn(replayed));
    ASSERT_EQ(replayed.calls().size(), direct.calls().size());
    for (std::size_t i = 0; i < direct.calls().size(); ++i) {
        const RecordedCall &a = direct.calls()[i], &b = replayed.calls()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(std::vector(std::begin(a.device), std::end(a.device)),
                  std::vector(std::begin(b.device), std::end(b.device)));
        EXPECT_EQ(std::vector({a.x1, a.y1, a.x2, a.y2}), std::vector({b.x1, b.y1, b.x2, b.y2}));
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.pattern, b.pattern);
        EXPECT_EQ(a.colour, b.colour);
        EXPECT_EQ(a.background, b.background);
        EXPECT_EQ(a.opaque, b.opaque);
        EXPECT_EQ(a.align, b.align);
        EXPECT_EQ(a.font.heightPixels, b.font.heightPixels);
        EXPECT_EQ(a.font.bold, b.font.bold);
    }
    // The device points are where the engine put them, not the grid's origin.
    const RecordedCall* pageText = replayed.findText("Page: 2");
    ASSERT_NE(pageText, nullptr);
    EXPECT_EQ(pageText->device[0], PrintArea::of(kA4).deviceX(750));
    EXPECT_EQ(pageText->device[1], PrintArea::of(kA4).deviceY(-88));

    RecordingDevice failing(kA4);
    failing.failOn(RecordedCall::EndPage);
    EXPECT_FALSE(recording.replayOn(failing));
    EXPECT_EQ(failing.count(RecordedCall::EndPage), 1);
}

TEST(PrtDlg, NothingIsDrawnOutsideADocumentOrPage) {
    RecordingDevice device;
    FakePrompter prompter;
    PrtDlg engine(prompter, nullptr);
    ASSERT_TRUE(engine.choosePrinter(choiceOf(device)));
    engine.text("early", 0, 0, 8, TextAlign::Left, false);
    ASSERT_TRUE(engine.beginDocument(""));
    engine.endPage();
    engine.text("between", 0, 0, 8, TextAlign::Left, false);
    engine.line(0, 0, 1, 1, 1);
    EXPECT_EQ(device.findText("early"), nullptr);
    EXPECT_EQ(device.findText("between"), nullptr);
    EXPECT_EQ(device.count(RecordedCall::Line), 5); // the header's only
    engine.endDocument();
    EXPECT_TRUE(engine.aborted());
}

} // namespace
} // namespace goalvane
