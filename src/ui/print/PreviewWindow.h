#pragma once

class QPrintPreviewDialog;
class QWidget;

namespace goalvane {

// Sets a print preview up to open at least as large as the program's main window (the window
// owner's chain of windows starts from) or owner's own window when that is larger, and nine
// tenths of the screen's height so that a page can be read, with the page as wide as the preview.
void fitPreview(QPrintPreviewDialog& preview, QWidget* owner);

} // namespace goalvane
