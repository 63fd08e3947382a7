#pragma once

class QMouseEvent;
class QWidget;

namespace goalvane {

// True when a mouse press that reached dialog is a left or right click on its surface: over the
// background, a static text (a label) or the frame of a group box, which all let a click through.
// A press that a control under the pointer passed on (a right click on a button, a click beside a
// check box's text) is not on the surface.
bool isSurfacePress(const QWidget& dialog, const QMouseEvent& event);

} // namespace goalvane
