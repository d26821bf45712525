#!/usr/bin/env bash
# Fails when clang refuses code that GCC takes: the fuzz preset builds the
# application, the stand-in and the fuzz targets with clang, and nothing else
# does. Checks syntax only (clang -fsyntax-only, warnings off) with the compile
# commands of a build that has run (default build/ci; its generated sources
# must exist): the application's and the stand-in's units (unity batches where
# that build has them) and the fuzz targets' own files (without the fuzz preset
# those targets are only declared; the sources they take from the application
# are checked with it).
#   bash scripts/check-clang.sh [BUILD_DIR]
# CLANG_CHECK_CXX picks the compiler (default clang++-14, the fuzz preset's).
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd -P)
build=$(cd "${1:-build/ci}" && pwd -P)
cxx=${CLANG_CHECK_CXX:-clang++-14}
database=$build/compile_commands.json
if [[ ! -f $database ]]; then
  echo "no $database: configure and build that folder first" >&2
  exit 2
fi
command -v "$cxx" >/dev/null || { echo "$cxx is missing: bash scripts/install-deps.sh" >&2; exit 2; }

# Each unit as its file and the shell command that checks it, NUL-separated.
commands=()
while IFS= read -r -d '' file && IFS= read -r -d '' command; do
  # A batch of generated sources only (a QML plugin's stubs) is Qt's code.
  if [[ $file == "$build"/* ]] && ! grep -qF -e "#include \"$source_dir/src/" -e "#include \"$source_dir/standin/" "$file"; then
    continue
  fi
  commands+=("$command")
done < <(jq -j --arg src "$source_dir/" --arg bin "$build/" --arg cxx "$cxx" '
  .[]
  | select((.file | startswith($src + "fuzz/"))
      or ((.file | startswith($src + "src/") or startswith($src + "standin/"))
          and (.command | test(" -o fuzz/") | not))
      or ((.file | startswith($bin + "src/") or startswith($bin + "standin/"))
          and (.file | test("/Unity/unity_[0-9]+_cxx\\.cxx$"))))
  | .file + "\u0000cd " + (.directory | @sh) + " && "
      + (.command | sub("^(\"[^\"]*\"|\\S+)"; $cxx | @sh) | sub(" -o (\"[^\"]*\"|\\S+) -c "; " -fsyntax-only -w "))
      + "\u0000"' "$database")
((${#commands[@]})) || { echo "no compile commands of ours in $database" >&2; exit 2; }

echo "checking ${#commands[@]} units with $cxx"
# Each unit's diagnostics come out whole, so that parallel units do not interleave.
status=0
printf '%s\0' "${commands[@]}" | xargs -0 -n1 -P "$(nproc)" bash -c '
  out=$(bash -c "$1" 2>&1) && exit 0
  printf "%s\n" "$out" >&2
  exit 1' check || status=$?
if ((status)); then
  echo "clang refuses the code above, and the fuzz preset builds with it" >&2
  exit 1
fi
echo "clang takes every unit"
