#!/usr/bin/env bash
# Installs the Debian packages Tessera builds with, only those that are missing.
# Safe to run again; non-interactive; uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  fonts-comfortaa
  python3 python3-jsonschema
  desktop-file-utils appstream
  parallel
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

# Another install may be running (unattended upgrades, a second terminal): wait for it rather than fail
# at once. apt-get install waits for the lock by itself (DPkg::Lock::Timeout, with apt's own "Waiting
# for cache lock" lines); apt-get update does not, so it is tried again while the lists are locked.
wait_seconds=1200
apt_wait=(-o "DPkg::Lock::Timeout=$wait_seconds")

update_lists() {
  local waited=0 output
  while ! output=$("${as_root[@]}" apt-get update -q "${apt_wait[@]}" 2>&1); do
    if ! grep -q "Could not get lock" <<<"$output" || [ "$waited" -ge "$wait_seconds" ]; then
      echo "$output" >&2
      return 1
    fi
    if [ "$waited" -eq 0 ]; then
      echo "setup: waiting for the package manager, which another program is using:" \
        "$(grep -m1 "Could not get lock" <<<"$output" | sed 's/^E: //')"
    fi
    sleep 5
    waited=$((waited + 5))
  done
  echo "$output"
}

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
update_lists
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${apt_wait[@]}" "${missing[@]}"
