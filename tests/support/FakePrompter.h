#pragma once

// The message boxes of the code under test, answered without a window.

#include <string>
#include <string_view>
#include <vector>

#include "base/Prompter.h"

namespace goalvane::test {

// Answers every message with one button (OK unless told otherwise) and records each message asked.
class FakePrompter final : public Prompter {
public:
    struct Message {
        int number = 0;
        int style = 0;
        std::string arg1;
        std::string arg2;
        bool operator==(const Message&) const = default;
    };

    explicit FakePrompter(int answer = ResultOk) : answer_(answer) {}

    int ask(int number, int style, std::string_view arg1, std::string_view arg2) override {
        asked.push_back({number, style, std::string(arg1), std::string(arg2)});
        return answer_;
    }

    // The numbers of the messages asked, in order.
    std::vector<int> numbers() const {
        std::vector<int> out;
        for (const Message& message : asked) out.push_back(message.number);
        return out;
    }

    std::vector<Message> asked;

private:
    int answer_;
};

} // namespace goalvane::test
