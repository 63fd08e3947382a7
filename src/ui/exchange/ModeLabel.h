#pragma once

class QLabel;
class QWidget;

namespace goalvane {

// The centred label of an exchange dialog naming the line ends it writes or reads:
// "Unix® mode is ON!" or "DOS mode is ON!"; it carries control id.
QLabel* modeLabel(bool unixMode, int id, QWidget* parent);

} // namespace goalvane
