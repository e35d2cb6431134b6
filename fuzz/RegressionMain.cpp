// Runs a fuzz target without libFuzzer: every file of the given files and folders, and any
// generated cases, go once through LLVMFuzzerTestOneInput. A broken property aborts the run; a
// run that ends above --max-rss-mb of peak memory fails.
//
//   <driver> [--max-rss-mb N] [--case NAME]... [FILE|DIR]...
//   <driver> --write-case NAME FILE      writes a generated case, to replay it under libFuzzer
//   <driver> --list-cases
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "GeneratedCases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Present when the address sanitizer's runtime is linked in (this file itself may be built
// without it while the game's code is instrumented).
extern "C" __attribute__((weak)) void __asan_init();

namespace {

namespace fs = std::filesystem;

#ifndef NUCLEON_FUZZ_CORPUS
#define NUCLEON_FUZZ_CORPUS "fuzz/corpus"
#endif

bool UnderAddressSanitizer() { return &__asan_init != nullptr; }

long PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;  // kilobytes on Linux
}

int Usage() {
  std::fprintf(stderr,
               "usage: driver [--max-rss-mb N] [--case NAME]... [FILE|DIR]...\n"
               "       driver --write-case NAME FILE\n"
               "       driver --list-cases\n");
  return 2;
}

void RunOne(const std::string& label, const std::string& bytes) {
  const auto start = std::chrono::steady_clock::now();
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("ok %s (%zu bytes, %.1f ms, peak %ld MB)\n", label.c_str(), bytes.size(), ms, PeakRssMb());
  std::fflush(stdout);
}

std::optional<std::string> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> Generated(const std::string& name) {
  std::string error;
  std::optional<std::string> bytes = FuzzCases::Make(name, NUCLEON_FUZZ_CORPUS, &error);
  if (!bytes) std::fprintf(stderr, "case %s: %s\n", name.c_str(), error.c_str());
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  long maxRssMb = 0;
  std::vector<std::string> cases;
  std::vector<fs::path> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--max-rss-mb" && i + 1 < argc) {
      maxRssMb = std::atol(argv[++i]);
    } else if (a == "--case" && i + 1 < argc) {
      cases.emplace_back(argv[++i]);
    } else if (a == "--write-case" && i + 2 < argc) {
      const std::optional<std::string> bytes = Generated(argv[i + 1]);
      if (!bytes) return 2;
      std::ofstream out(argv[i + 2], std::ios::binary);
      out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
      return out ? 0 : 1;
    } else if (a == "--list-cases") {
      for (const std::string& n : FuzzCases::Names()) std::printf("%s\n", n.c_str());
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else {
      paths.emplace_back(a);
    }
  }
  if (cases.empty() && paths.empty()) return Usage();

  // A runaway allocation fails at once instead of taking the machine's memory first. (The
  // address sanitizer reserves far more address space than it uses, so not under it.)
  if (maxRssMb > 0 && !UnderAddressSanitizer()) {
    const rlim_t bytes = static_cast<rlim_t>(maxRssMb + 1024) << 20;
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
  }

  int inputs = 0;
  for (const std::string& name : cases) {
    const std::optional<std::string> bytes = Generated(name);
    if (!bytes) return 2;
    RunOne(name, *bytes);
    ++inputs;
  }
  for (const fs::path& p : paths) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());
    } else {
      files.push_back(p);
    }
    for (const fs::path& f : files) {
      const std::optional<std::string> bytes = ReadFile(f);
      if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", f.c_str());
        return 2;
      }
      RunOne(f.string(), *bytes);
      ++inputs;
    }
  }
  if (inputs == 0) {
    std::fprintf(stderr, "no inputs found\n");
    return 2;
  }

  const long peak = PeakRssMb();
  if (maxRssMb > 0 && UnderAddressSanitizer()) {
    // Its shadow memory and quarantine make the peak no measure of what the game takes.
    std::printf("bound of %ld MB not checked under the address sanitizer\n", maxRssMb);
  } else if (maxRssMb > 0 && peak > maxRssMb) {
    std::fprintf(stderr, "FAIL: peak memory %ld MB is above the bound of %ld MB\n", peak, maxRssMb);
    return 1;
  }
  std::printf("%d inputs, peak %ld MB\n", inputs, peak);
  return 0;
}
