// gvane32, and gvane16 when built with GOALVANE_16BIT.
#include "ui/app/Program.h"
#include "ui/main/Edition.h"

int main(int argc, char** argv) {
#ifdef GOALVANE_16BIT
    return goalvane::runProgram(argc, argv, goalvane::kEdition16);
#else
    return goalvane::runProgram(argc, argv, goalvane::kEdition32);
#endif
}
