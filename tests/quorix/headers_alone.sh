#!/usr/bin/env bash
# Compiles each header of the library as the only include of a file, with
# g++ and clang++ at C++11 and C++17, warnings as errors: every header brings
# in all it needs. (Syntax only: compile_everywhere.sh builds whole programs.)
#   headers_alone.sh SOURCE_DIR
set -euo pipefail
src="$1"
for header in "$src"/quorix/*.h; do
  for compiler in g++ clang++; do
    for std in c++11 c++17; do printf '%s\0%s\0%s\0' "$compiler" "$std" "$(basename "$header")"; done
  done
done | xargs -0 -n 3 -P "$(nproc)" sh -c '
  if ! printf "#include \"%s\"\n" "$2" | "$0" -std="$1" -Wall -Wextra -Wpedantic -Werror -fsyntax-only \
       -I "'"$src"'/quorix" -x c++ -; then
    echo "FAILED: $0 -std=$1 $2 alone"; exit 255
  fi'
