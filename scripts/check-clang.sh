#!/usr/bin/env bash
# Fails when clang refuses code that GCC takes: the fuzz preset builds the
# fuzz targets and the libraries they link with clang, and nothing else does.
# Checks syntax only (clang -fsyntax-only, warnings off) with the compile
# commands of a build that has run (default build/ci; its generated sources
# must exist): the application's, the stand-in's and the fuzz targets' units
# (unity batches where that build has them). Qt's headers come from one precompiled header made
# first; a unit that clang refuses with it is checked again without it. The
# build's own precompiled headers are GCC's: units are checked without them.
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
  if [[ $file == "$build"/* ]] && ! grep -qF -e "#include \"$source_dir/src/" -e "#include \"$source_dir/standin/" -e "#include \"$source_dir/fuzz/" "$file"; then
    continue
  fi
  commands+=("$command")
done < <(jq -j --arg src "$source_dir/" --arg bin "$build/" --arg cxx "$cxx" '
  .[]
  | select((.file | startswith($src + "fuzz/"))
      or ((.file | startswith($src + "src/") or startswith($src + "standin/"))
          and (.command | test(" -o fuzz/") | not))
      or ((.file | startswith($bin + "src/") or startswith($bin + "standin/") or startswith($bin + "fuzz/"))
          and (.file | test("/Unity/unity_[0-9]+_cxx\\.cxx$"))))
  | .file + "\u0000cd " + (.directory | @sh) + " && "
      + (.command | sub("^(\"[^\"]*\"|\\S+)"; $cxx | @sh) | sub(" -o (\"[^\"]*\"|\\S+) -c "; " -fsyntax-only -w ")
          | sub(" -Winvalid-pch -include \\S+/cmake_pch\\.hxx"; ""))
      + "\u0000"' "$database")
((${#commands[@]})) || { echo "no compile commands of ours in $database" >&2; exit 2; }

# Most of a small unit's time is Qt's headers: they are parsed once into a
# precompiled header that each unit reads first, with the flags and macros that
# every unit shares (a unit whose own flags do not fit it is checked without).
pch_dir=$(mktemp -d "${TMPDIR:-/tmp}/check-clang.XXXXXX")
trap 'rm -rf "$pch_dir"' EXIT
pch=$pch_dir/common.pch
shared_defines=$(printf '%s\n' "${commands[@]}" | awk '{
    delete seen; for (i = 1; i <= NF; ++i) if ($i ~ /^-D/ && !seen[$i]++) count[$i]++ }
  END { for (d in count) if (count[d] == NR) print d }' | sort | tr '\n' ' ')
flags=$(printf '%s\n' "${commands[0]}" | grep -oE -e ' -std=\S+' -e ' -O\S*' -e ' -fPIC' | sort -u | tr '\n' ' ')
include_dirs=$(printf '%s\n' "${commands[@]}" | grep -oE ' -isystem \S+' | sort -u | tr '\n' ' ')
printf '#include <QtCore/QtCore>\n#include <QtQml/QQmlEngine>\n#include <qcorotask.h>\n' >"$pch_dir/common.h"
# shellcheck disable=SC2086 # word lists
if ! "$cxx" -x c++-header $flags $shared_defines $include_dirs -w "$pch_dir/common.h" -o "$pch" 2>"$pch_dir/pch.log"; then
  echo "no precompiled header (units are checked without it):" >&2
  cat "$pch_dir/pch.log" >&2
  pch=
fi

echo "checking ${#commands[@]} units with $cxx"
# Each unit's diagnostics come out whole, so that parallel units do not interleave;
# a unit refused with the precompiled header is checked again without it, and
# only that answer counts.
status=0
printf '%s\0' "${commands[@]}" | PCH=$pch xargs -0 -n1 -P "$(nproc)" bash -c '
  if [[ -n $PCH ]] && bash -c "${1/ -fsyntax-only -w / -fsyntax-only -w -include-pch $PCH }" >/dev/null 2>&1; then
    exit 0
  fi
  out=$(bash -c "$1" 2>&1) && exit 0
  printf "%s\n" "$out" >&2
  exit 1' check || status=$?
if ((status)); then
  echo "clang refuses the code above, and the fuzz preset builds with it" >&2
  exit 1
fi
echo "clang takes every unit"
