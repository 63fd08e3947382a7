#pragma once

namespace goalvane {

// The program's texts are English, and its numbers, dates and system messages read the same
// whatever the user's locale: called once, right after the Qt application object is made (which
// takes the locale from the environment). The paper size still follows the locale.
void useProgramLocale();

} // namespace goalvane
