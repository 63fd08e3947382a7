#pragma once

#include <cstdint>

class QWidget;

namespace goalvane {

class DataOps;

// The main window's add and edit commands of leagues, divisions and teams: each opens its
// definition dialog over owner and stores what the dialog returns. Those that return a bool say
// whether the statistics are to be recalculated now.

// A new league, "<< New League >>>", made current after "Return". With a league current, the
// user may start from a copy of its structure (divisions, teams, fields, officials and points).
void addLeague(DataOps& db, QWidget* owner);
// The current league; false when there is none or the dialog was cancelled.
bool editLeague(DataOps& db, QWidget* owner);

// A new division of the current league, made current after "Return". The fields and officials
// defined in the dialog belong to it then; after any other end they are deleted.
void addDivision(DataOps& db, QWidget* owner);
bool editDivision(DataOps& db, QWidget* owner);

// A new team of the current division, made current after "Return"; true whenever there is a
// current division (the dialog may have stored a home field even when cancelled).
bool addTeam(DataOps& db, QWidget* owner);
// The team of that id (the selected row's; 0 for none) replaced after "Return".
bool editTeam(DataOps& db, std::uint32_t teamId, QWidget* owner);

} // namespace goalvane
