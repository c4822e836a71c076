#pragma once

// The memory the benchmarks and the soak report beside their times.

#include <fstream>
#include <unistd.h>

namespace bench {

// The process's resident memory now, in MiB.
inline double resident_mebibytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}
