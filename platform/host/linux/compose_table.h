#pragma once

namespace platform::host {

// The game reads no typed text, yet as SDL opens its X11 input method, libX11 reads and parses the
// locale's whole Compose table (half a megabyte of sequences for most UTF-8 locales), on every
// start where no per-user cache of it serves (as root, and on the first start of each day): most
// of SDL's start on X11. An empty table is named in its place (XCOMPOSEFILE=/dev/null) when SDL
// will open X11 and the user has no Compose table of their own (XCOMPOSEFILE, ~/.XCompose or
// the XDG one); a table the user chose is read as before, and the input method and the locale are
// left as they are. Every key still comes: SDL takes a key from the keyboard's map, not from the
// input method, and an empty table holds none back.
//
// Called before SDL starts and before a thread that reads the environment starts (fontconfig's):
// it sets an environment variable. The variable stays for the life of the program, so that SDL's
// input method, if it is opened again, reads the same empty table.
void name_empty_compose_table_for_x11();

}
