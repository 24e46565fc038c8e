#!/usr/bin/env bash
# Builds programs on quorix the way judging systems do — one command, nothing
# to link — with g++ and clang++ at C++17 and C++20, warnings as errors.
#   compile_everywhere.sh SOURCE_DIR PROGRAM.cpp...
set -euo pipefail
src="$1"; shift
out="$(mktemp -d)"; trap 'rm -rf "$out"' EXIT
for compiler in g++ clang++; do
  command -v "$compiler" >/dev/null || { echo "missing $compiler"; exit 1; }
done
export src out
# One compilation per compiler, standard and program, in parallel.
for compiler in g++ clang++; do
  for std in c++17 c++20; do
    for prog in "$@"; do printf '%s\0%s\0%s\0' "$compiler" "$std" "$prog"; done
  done
done | xargs -0 -n 3 -P "$(nproc)" sh -c '
  if ! "$0" -std="$1" -Wall -Wextra -Wpedantic -Werror -O2 -I "$src/quorix" -I "$src/tests/harness" "$2" \
       -o "$out/$(basename "$2" .cpp)-$0-$1"; then
    echo "FAILED: $0 -std=$1 $2"; exit 255
  fi'
