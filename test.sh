#!/usr/bin/env bash
# Builds with sanitizers and runs every test. Flags go to CTest, as in: ./test.sh -R journey
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh check
exec ctest --preset check --parallel "$(nproc)" "$@"
