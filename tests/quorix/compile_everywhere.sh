#!/usr/bin/env bash
# Builds programs on quorix the way judging systems do — one command, nothing
# to link — with g++ and clang++ at every standard from C++11 on, warnings as
# errors. At each of them it also links the two files of the shared-globals
# program and runs it: both files must see one set of globals. The oldest and
# the newest standard build whole programs (the optimiser's warnings come with
# code generation); between them the compilers only check the text, which is
# where standards differ.
#   compile_everywhere.sh SOURCE_DIR PROGRAM.cpp...
set -euo pipefail
src="$1"; shift
out="$(mktemp -d)"; trap 'rm -rf "$out"' EXIT
for compiler in g++ clang++; do
  command -v "$compiler" >/dev/null || { echo "missing $compiler"; exit 1; }
done
export src out
# The newest standard under the name each compiler knows.
newest() { if "$1" -std=c++23 -x c++ -fsyntax-only /dev/null 2>/dev/null; then echo c++23; else echo c++2b; fi; }
# One job per compiler, standard and program, in parallel; "shared" stands for the two-file program.
for compiler in g++ clang++; do
  for std in c++11 c++14 c++17 c++20 "$(newest "$compiler")"; do
    for prog in shared "$@"; do printf '%s\0%s\0%s\0' "$compiler" "$std" "$prog"; done
  done
done | xargs -0 -n 3 -P "$(nproc)" sh -c '
  flags="-std=$1 -Wall -Wextra -Wpedantic -Werror -O2 -I $src/quorix -I $src/tests/harness"
  if [ "$2" = shared ]; then
    exe="$out/shared-$0-$1"
    "$0" $flags "$src/tests/quorix/shared_globals_main.cpp" "$src/tests/quorix/shared_globals_other.cpp" -o "$exe" \
      || { echo "FAILED: $0 -std=$1 shared globals"; exit 255; }
    got="$(printf "5 6" | "$exe" seed words)" || true
    [ "$got" = shared ] || { echo "NOT SHARED: $0 -std=$1: $got"; exit 255; }
  elif ! "$0" $flags $(case "$1" in c++1[47]|c++20) echo -fsyntax-only ;; *) echo -o "$out/$(basename "$2" .cpp)-$0-$1" ;; esac) "$2"; then
    echo "FAILED: $0 -std=$1 $2"; exit 255
  fi'
