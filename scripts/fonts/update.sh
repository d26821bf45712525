#!/usr/bin/env bash
# Refreshes the bundled fonts in src/core/ui/assets/fonts from their npm and
# Debian packages (pinned below), renames the monospaced face and derives the
# heavier icon cut and the tabular cuts of the faces set with figures. Only the
# weights the interface uses are taken. Needs npm, apt-get (Debian 12) and the
# system Python with Debian's python3-fonttools and python3-freetype.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dest=$root/src/core/ui/assets/fonts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fetch() { # package@version -> folder of the unpacked package
  local tarball
  tarball=$(npm pack --silent "$1")
  mkdir -p "${tarball%.tgz}"
  tar xzf "$tarball" -C "${tarball%.tgz}"
  echo "$work/${tarball%.tgz}/package"
}

inter=$(fetch @expo-google-fonts/inter@0.4.3)
poppins=$(fetch @expo-google-fonts/poppins@0.4.1)
grotesk=$(fetch @expo-google-fonts/space-grotesk@0.4.1)
baloo=$(fetch @expo-google-fonts/baloo-2@0.4.2)
lucide=$(fetch lucide-static@1.87.0)
# The monospaced face from Debian, whose build is monospaced throughout
# (assets/fonts/README.md); only its licence text comes from npm.
jbmono_licence=$(fetch @expo-google-fonts/jetbrains-mono@0.4.1)
apt-get download -q fonts-jetbrains-mono=2.242+ds-3
dpkg-deb -x fonts-jetbrains-mono_2.242+ds-3_all.deb jbmono
jbmono=$work/jbmono/usr/share/fonts/truetype/jetbrains-mono
# The fallbacks for Nepali text and emoji (assets/fonts/README.md).
apt-get download -q fonts-noto-core=20201225-1 fonts-noto-color-emoji=2.042-0+deb12u1
dpkg-deb -x fonts-noto-core_20201225-1_all.deb noto
dpkg-deb -x fonts-noto-color-emoji_2.042-0+deb12u1_all.deb noto
noto=$work/noto/usr/share/fonts/truetype/noto
EMOJI=U+1F389,U+1F449,U+1F600-1F64F,U+1F446-1F450,U+1F4B0,U+1F4B8,U+1F4B9,U+1F4C8-1F4CA,U+1F525,U+1F680,U+1F514
EMOJI=$EMOJI,U+2705,U+274C,U+26A0,U+2B50,U+2764,U+200D,U+FE0F

for w in 400Regular 500Medium 600SemiBold 700Bold 800ExtraBold; do cp "$inter/$w/Inter_$w.ttf" "$dest/"; done
for w in 400Regular 500Medium 600SemiBold 700Bold; do
  cp "$poppins/$w/Poppins_$w.ttf" "$grotesk/$w/SpaceGrotesk_$w.ttf" "$dest/"
done
cp "$baloo/800ExtraBold/Baloo2_800ExtraBold.ttf" "$dest/"
for f in "$dest"/Inter_*.ttf "$dest"/Poppins_*.ttf; do
  face=$(basename "$f")
  /usr/bin/python3 "$root/scripts/fonts/tabular.py" "$f" "$dest/${face%%_*}Tabular_${face#*_}" "${face%%_*}Tabular"
done
for w in 400Regular:Regular 500Medium:Medium 600SemiBold:SemiBold 700Bold:Bold; do
  /usr/bin/python3 "$root/scripts/fonts/rename.py" "$jbmono/JetBrainsMono-${w#*:}.ttf" \
    "$dest/TessaronMono_${w%%:*}.ttf" TessaronMono
done
for w in 400Regular:Regular 700Bold:Bold; do
  /usr/bin/python3 "$root/scripts/fonts/rename.py" "$noto/NotoSansDevanagari-${w#*:}.ttf" \
    "$dest/TessaronDevanagari_${w%%:*}.ttf" TessaronDevanagari
done
/usr/bin/python3 -m fontTools.subset "$noto/NotoColorEmoji.ttf" --unicodes="$EMOJI" --layout-features='*' \
  --output-file="$work/emoji.ttf"
/usr/bin/python3 "$root/scripts/fonts/rename.py" "$work/emoji.ttf" "$dest/TessaronEmoji_400Regular.ttf" TessaronEmoji
cp "$lucide/font/lucide.ttf" "$dest/Lucide.ttf"
/usr/bin/python3 "$root/scripts/fonts/lucide600.py" "$dest/Lucide.ttf" "$dest/Lucide600.ttf"

cp "$inter/LICENSE_FONT" "$dest/Inter-OFL.txt"
cp "$poppins/LICENSE_FONT" "$dest/Poppins-OFL.txt"
cp "$grotesk/LICENSE_FONT" "$dest/SpaceGrotesk-OFL.txt"
cp "$baloo/LICENSE_FONT" "$dest/Baloo2-OFL.txt"
cp "$jbmono_licence/LICENSE_FONT" "$dest/JetBrainsMono-OFL.txt"
cp "$lucide/LICENSE" "$dest/Lucide-LICENSE.txt"
# Debian's Noto packages carry the licence only in their copyright file: the
# OFL text with each face's own copyright line.
for face in "NotoSansDevanagari:Copyright 2015 Google Inc. All Rights Reserved." "NotoColorEmoji:Copyright 2022 Google Inc."; do
  { echo "${face#*:}"; tail -n +2 "$dest/Inter-OFL.txt"; } >"$dest/${face%%:*}-OFL.txt"
done
