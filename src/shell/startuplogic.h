#pragma once
// The start-up steps that need no window: the version letter and the program
// edition read from the settings of the product database.
#include <cstdint>

// gstrVersion = " " and the letter of the minor version number (0 "a" .. 25 "z");
// a minor version outside 0..25 leaves gstrVersion as it was.
void msubSetVersion();

// Reads the settings table with the busy window (query 0) and returns the
// edition: 3 when the row "PrgVers" read last holds "CusSpeVer", otherwise 1.
// An empty settings table or any error ends the program after a message
// titled "fintCallEdition! Database error".
int16_t fintCallEdition();
