#!/usr/bin/env bash
# Builds programs on quorix the way judging systems do — one command, nothing
# to link — with g++ and clang++ at C++17 and C++20, warnings as errors.
#   compile_everywhere.sh SOURCE_DIR PROGRAM.cpp...
set -euo pipefail
src="$1"; shift
out="$(mktemp -d)"; trap 'rm -rf "$out"' EXIT
status=0
for compiler in g++ clang++; do
  command -v "$compiler" >/dev/null || { echo "missing $compiler"; status=1; continue; }
  for std in c++17 c++20; do
    for prog in "$@"; do
      if ! "$compiler" -std=$std -Wall -Wextra -Wpedantic -Werror -O1 -I "$src/quorix" "$prog" -o "$out/prog"; then
        echo "FAILED: $compiler -std=$std $prog"; status=1
      fi
    done
  done
done
exit $status
