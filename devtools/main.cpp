#include <iostream>
#include <string>
#include <vector>

#include "DevTools.h"

int main(int argc, char** argv) {
  return RunDevTools(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
