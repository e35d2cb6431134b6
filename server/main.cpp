#include <cstdio>

int main() {
  std::fprintf(stderr, "nucleon-server: not built yet\n");
  return 1;
}
