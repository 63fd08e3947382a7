#pragma once
#include <string_view>

namespace goalvane {

// Message box styles, as the Windows values the program's files and texts were made with.
enum MessageStyle : int {
    StyleStopOk = 16,
    StyleQuestionYesNoCancel = 35,
    StyleQuestionYesNo = 36,
    StyleExclamationOk = 48,
    StyleInformationOk = 64,
    StyleQuestionYesNoCancelDefaultNo = 291,
    StyleQuestionYesNoDefaultNo = 292,
};

// Buttons a message box returns.
enum MessageResult : int { ResultOk = 1, ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

// Shows the string-table message `number` (its caption follows from the number's range) with
// "$1$" and "$2$" replaced, and returns the button pressed. The program shows a message box;
// the command-line tool and tests answer without one.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual int ask(int number, int style, std::string_view arg1 = {}, std::string_view arg2 = {}) = 0;
};

} // namespace goalvane
