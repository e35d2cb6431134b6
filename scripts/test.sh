#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# CI (CI=true) builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
sanitize=OFF
if [ "${CI:-}" = "true" ] || [ "${NUCLEON_SANITIZE:-}" = "1" ]; then sanitize=ON; fi
cmake -S . -B build -G Ninja -DNUCLEON_SANITIZE=$sanitize
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
# What the translations still lack, per language (the texts that fall back to English).
build/nucleon_textcheck data/texts
