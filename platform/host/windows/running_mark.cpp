#include "platform/host/windows/running_mark.h"

#include <cstdio>
#include <windows.h>

namespace platform::host {

void hold_running_mark(const std::string& program_name)
{
    // The handle is never closed: the mark lasts as long as the process.
    static HANDLE const mark = CreateMutexW(nullptr, FALSE, kRunningMarkName);
    if (!mark)
        std::fprintf(stderr, "%s: cannot mark the game as running for its installer (error %lu)\n",
            program_name.c_str(), GetLastError());
}

}
