#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, when run as root; otherwise
# prints the exact apt-get line to run. Downloads nothing from anywhere but Debian's archive.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev libbullet-dev nlohmann-json3-dev
  fonts-dejavu-core locales xvfb xauth
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# A decimal-comma locale, so the tests can show number texts ignore the process locale.
need_locale=0
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then need_locale=1; fi

if [ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
  fi
  if [ $need_locale -eq 1 ]; then
    echo "Optional: generate the de_DE.UTF-8 locale (sed -i 's/^# *de_DE.UTF-8/de_DE.UTF-8/' /etc/locale.gen && locale-gen)" >&2
  fi
  [ ${#missing[@]} -eq 0 ] && exit 0
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ $need_locale -eq 1 ]; then
  if [ -f /etc/locale.gen ] && grep -q 'de_DE.UTF-8' /etc/locale.gen; then
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  else
    echo "de_DE.UTF-8 UTF-8" >> /etc/locale.gen
  fi
  locale-gen >/dev/null || echo "warning: could not generate de_DE.UTF-8; the locale test will be skipped" >&2
fi
