#include "base/StringTable.h"

#include <algorithm>
#include <iterator>

namespace goalvane {
namespace {

struct StringEntry {
    int number;
    std::string_view text;
};

// Sorted by number.
constexpr StringEntry kStrings[] = {
    {8, "Home vs Away Goal Difference"},
    {9, "Home Goals For vs Away Goals Against"},
    {10, "Home Goals Against vs Away Goals For"},
    {11, "Home Games Won vs Away Games Lost"},
    {12, "Home vs Away Games Drawn"},
    {13, "Home Games Lost vs Away Games Won"},
    {14, "Home vs Away Recent Form"},
    {15, "Home vs Away Team Points"},
    {16, "Rating difference"},
    {17, "Market"},
    {101, "     < blank >"},
    {102, "PlyGames Played"},
    {103, "PtsTeam Points"},
    {104, "PlsPools Points"},
    {105, "WonGames Won"},
    {106, "DrwGames Drawn (all)"},
    {107, "0-0Drawn 0-0"},
    {108, "1-1Drawn 1-1"},
    {109, "X-XDrawn X-X"},
    {110, "LstGames Lost"},
    {111, "s/oShoot Out"},
    {112, "ForGoals For"},
    {113, "AgtGoals Against"},
    {114, "GD Goal Difference"},
    {115, "G-0Last Game"},
    {116, "G-1Last Game - 1"},
    {117, "G-2Last Game - 2"},
    {118, "G-3Last Game - 3"},
    {119, "G-4Last Game - 4"},
    {120, "G-5Last Game - 5"},
    {121, "G-6Last Game - 6"},
    {122, "G-7Last Game - 7"},
    {123, "G-8Last Game - 8"},
    {124, "G-9Last Game - 9"},
    {125, "P-0Current Position"},
    {126, "P-1Position - 1"},
    {127, "P-2Position - 2"},
    {128, "P-3Position - 3"},
    {129, "P-4Position - 4"},
    {130, "P-5Position - 5"},
    {131, "P-6Position - 6"},
    {132, "P-7Position - 7"},
    {133, "P-8Position - 8"},
    {134, "P-9Position - 9"},
    {135, "C-0Position Change (current)"},
    {136, "C-1Position Change (wk-1)"},
    {137, "C-2Position Change (wk-2)"},
    {138, "C-3Position Change (wk-3)"},
    {139, "C-4Position Change (wk-4)"},
    {140, "C-5Position Change (wk-5)"},
    {141, "C-6Position Change (wk-6)"},
    {142, "C-7Position Change (wk-7)"},
    {143, "C-8Position Change (wk-8)"},
    {144, "C-9Position Change (wk-9)"},
    {506, "Printing did not continue to completion. Either the user cancelled the print job, or an "
          "unforeseen problem prevented this completing."},
    {512, "You must select one or both of CLIPBOARD or FILE, otherwise this export cannot occur!"},
    {513, "There are currently no divisions!"},
    {514, "Bad data was identified at line $1$. This data was ignored!"},
    {516, "The maximum number of records have been imported or exported!"},
    {519, "No field selected!"},
    {521, "No official selected!"},
    {522, "The maximum number of sort options have already been configured!"},
    {523, "Please highlight an item in the listbox and try again!"},
    {530, "Fixtures exported to $1$: $2$"},
    {1002, "This will OVERWRITE existing file! Confirm save configuration information to file $1$?"},
    {1003, "This will OVERWRITE existing information! Confirm load configuration information from file $1$?"},
    {1004, "Do you wish to duplicate the existing league structure?"},
    {1005, "Confirm you wish to DELETE the currently selected league?"},
    {1006, "Confirm you wish to DELETE the currently selected division?"},
    {1007, "Confirm you wish to DELETE the currently selected team?"},
    {1008, "Confirm you wish to DELETE the currently selected fixture?"},
    {1009, "Confirm you wish to set a new draw window based upon current selections?"},
    {1010, "Confirm you wish to calculate new prediction values?"},
    {1011, "Confirm you wish to clear current selections?"},
    {1012, "This will OVERWRITE existing file! Confirm save perms to file $1$?"},
    {1013, "This will OVERWRITE existing information! Confirm load perms from file $1$?"},
    {1014, "Recalculating team positions may be extremely slow on some systems. Is this acceptable?"},
    {1015, "Do you wish to commit this schedule to the database?"},
    {1016, "Are you sure you wish to delete '$1$'?"},
    {1017, "The division sorting criteria is to sort only by team name. Are you sure this is correct?"},
    {1018, "This will sort the fixtures into division/home team order. Do you really wish to do this?"},
    {1019, "Are you sure you want to DELETE this official?"},
    {1020, "Another team of this league is already named '$1$'. Do you wish to keep this name?"},
    {1031, "Committing this schedule replaces $1$ played result(s), on $2$, with fixtures not yet played. "
           "Do you wish to commit this schedule to the database?"},
    {2004, "Inappropriate number of teams in current division!"},
    {2005, "The division sorting order has not been configured. You must set at least one sorting order!"},
    {2006, "$1$ has multiple matches in week $2$!"},
    {2007, "Unable to add this item!"},
    {3002, "Unable to duplicate existing league structure!"},
    {3003, "No league is currently selected!"},
    {3004, "No division is currently selected!"},
    {3005, "No team is currently selected!"},
    {3006, "No fixture is currently selected!"},
    {3007, "No printer HDC available from Windows"},
    {3008, "Ran out of print spool disk space"},
    {3009, "Unexpected problem with StartDoc()"},
    {3010, "Unexpected problem with EndDoc()"},
    {3011, "Unexpected problem with StartPage()"},
    {3012, "Unexpected problem with EndPage()"},
    {3013, "Unable to open file!"},
    {3014, "Illegal string length!"},
    {3016, "Zero length parameters are not allowed!"},
    {3017, "Nothing was imported from $1$: $2$."},
    {3018, "$1$ fixture(s) were not exported, because an exchange file cannot carry a name of theirs; "
           "the first: $2$."},
    {3019, "This name $1$. Please choose another!"},
    {3020, "A fixture cannot be dated after 31 Dec 9999!"},
};

static_assert(std::ranges::is_sorted(kStrings, {}, &StringEntry::number));

} // namespace

std::string_view stringText(int number) {
    const auto* it = std::ranges::lower_bound(kStrings, number, {}, &StringEntry::number);
    return it != std::end(kStrings) && it->number == number ? it->text : std::string_view();
}

} // namespace goalvane
