#pragma once
// A broken property of a fuzz target: says which, then aborts so that libFuzzer (and the
// regression driver's test) report the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <string_view>

[[noreturn]] inline void FuzzFail(std::string_view what) {
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}
