/*
 * Passes the process arguments to kesuMain and returns its result as the exit status.
 */
#include "driver/kesu_main.h"

// char** converts implicitly to the const char* const* that kesuMain takes.
int main(int argc, char** argv) { return kesu::kesuMain(argc, argv); }
