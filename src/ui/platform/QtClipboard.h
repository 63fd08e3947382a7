#pragma once

#include "exchange/Clipboard.h"

class QWidget;

namespace goalvane {

// The desktop's clipboard as the core's report and exchange flows use it (plain text).
class QtClipboard final : public Clipboard {
public:
    // owner owns the error boxes of a failed read.
    explicit QtClipboard(QWidget* owner) : owner_(owner) {}
    bool setText(std::string_view text) override;
    std::optional<std::string> text() override;

private:
    QWidget* owner_;
};

} // namespace goalvane
