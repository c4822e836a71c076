#pragma once

#include <string>

// The mark a running game leaves for its installer and uninstaller: a named mutex,
// Local\Projectdelvano.Running, held from the game's start to its end (the system lets go of it
// when the process ends, however it ends). Only its existence counts; two games share it. The
// installer asks for the game to be closed before it replaces the program, and the uninstaller
// before it takes anything off (packaging/windows/installer.nsi.in opens the same name).
namespace platform::host {

inline constexpr wchar_t kRunningMarkName[] = L"Local\\Projectdelvano.Running";

// Sets the mark for the rest of the process's life. When the system refuses it, the game plays on
// and says so in one line on standard error: an installer then finds the game by its program file.
void hold_running_mark(const std::string& program_name);

}
