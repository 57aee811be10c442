#pragma once
// A property a fuzz target checks: when it does not hold, say which and stop, so libFuzzer keeps
// the input as a crash.

#include <cstdio>
#include <cstdlib>

#define VQ_FUZZ_CHECK(condition)                                                                  \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
