#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (run as root),
# clang and its fuzzing runtime among them: the fuzz preset builds with them,
# and the tests check that clang takes the code (scripts/check-clang.sh).
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache mold git pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  # Private Gui headers: a test switches accessibility on as a screen reader does.
  qt6-base-private-dev
  # Private Quick Templates headers: the desk kit's Control reports its attached role.
  qt6-declarative-private-dev
  qt6-httpserver-dev qt6-websockets-dev qt6-svg-dev qcoro-qt6-dev qtkeychain-qt6-dev libqt6sql6-sqlite
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qttest
  # Quick Dialogs' own file dialog (used where the platform has none) is made
  # of the folder list model; without it Qt 6.4 crashes opening a file dialog.
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-settings qt6-webengine-dev
  qml6-module-qtwebengine
  libqrencode-dev libsimdjson-dev libsqlite3-dev libquazip1-qt6-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  clang-14 libclang-rt-14-dev jq python3
  # The screen runner and the calendar sweep run the programs on a moved clock.
  faketime
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
