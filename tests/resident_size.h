// Resident size of the test program, for the soak tests that check that a host running
// thousands of analyses keeps a flat footprint.
#pragma once

#include <unistd.h>

#include <cstdio>

inline long residentKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
