#!/usr/bin/env bash
# Builds the release preset, makes its packages (build/release/tessaron_*.deb
# and tessaron-*.tar.gz, with cpack) and tries the .deb: unpacks it into a
# throw-away root (dpkg -x), checks it against Debian's conventions (lintian:
# errors fail, warnings are printed) and its desktop entry and AppStream
# record where those checkers are installed, and starts the installed program
# offscreen against a seeded stand-in until its first frame. Not part of the
# test command (CI builds no release). PACKAGE_PRESET picks another preset
# (to try the packaging on a build at hand).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PACKAGE_PRESET:-release}
bash scripts/install-deps.sh
bash scripts/configure.sh "$preset"
cmake --build --preset "$preset"
(cd "build/$preset" && TESSARON_INSTALL_WITHOUT_DEBUG=1 cpack -G "DEB;TGZ")
deb=$(ls -t "build/$preset"/tessaron_*.deb | head -1)
echo "package: $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/^ */  depends: /'

root=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-package.XXXXXX")
standin=
trap 'if [[ -n $standin ]]; then kill "$standin" 2>/dev/null || true; fi; rm -rf "$root"' EXIT
dpkg -x "$deb" "$root/fs"
for path in usr/bin/tessaron usr/lib/tessaron/tessaron usr/lib/tessaron/data/app.so \
  usr/share/applications/app.tessaron.Tessaron.desktop usr/share/metainfo/app.tessaron.Tessaron.metainfo.xml \
  usr/share/icons/hicolor/256x256/apps/app.tessaron.Tessaron.png usr/lib/tessaron/assets/fonts/Inter_400Regular.ttf \
  usr/share/doc/tessaron/copyright usr/share/doc/tessaron/changelog.gz usr/share/man/man1/tessaron.1.gz; do
  [[ -e $root/fs/$path ]] || { echo "the package lacks /$path" >&2; exit 1; }
done
if find "$root/fs" -name 'tessaron-standin*' | grep -q .; then
  echo "the package holds the stand-in" >&2
  exit 1
fi
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/fs/usr/share/applications/app.tessaron.Tessaron.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$root/fs/usr/share/metainfo/app.tessaron.Tessaron.metainfo.xml"
fi
"$root/fs/usr/bin/tessaron" --version

# The installed program, offscreen, against a stand-in of the build's.
data=$root/standin
mkdir -p "$data" "$root/home"
"build/$preset/bin/tessaron-standin" seed --data "$data" >/dev/null
"build/$preset/bin/tessaron-standin" --data "$data" --port-file "$root/port" >"$root/standin.log" 2>&1 &
standin=$!
for _ in $(seq 1 300); do [[ -s $root/port ]] && break; sleep 0.1; done
host=127.0.0.1:$(cat "$root/port")
status=0
source scripts/standin-env.sh
mapfile -t standin_vars < <(standin_env "$host")
env -i PATH=/usr/bin:/bin HOME="$root/home" XDG_RUNTIME_DIR="$root/home" QT_QPA_PLATFORM=offscreen \
  TESSARON_STARTUP_TRACE=1 "${standin_vars[@]}" \
  timeout 60 "$root/fs/usr/bin/tessaron" >"$root/app.log" 2>&1 &
app=$!
for _ in $(seq 1 600); do
  grep -q 'tessaron-startup first-frame-epoch-ms' "$root/app.log" 2>/dev/null && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if grep -q 'tessaron-startup first-frame-epoch-ms' "$root/app.log"; then
  echo "the installed program drew its first frame"
else
  echo "the installed program drew no frame; its log:" >&2
  cat "$root/app.log" >&2
  status=1
fi
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
exit $status
