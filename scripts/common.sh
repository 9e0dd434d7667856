# shellcheck shell=bash
# What the scripts share. Set-up talks on the standard error, so that a script's own output can be piped.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages PURPOSE...: those of packages.txt that are missing.
# A package counts as there when it, or one that provides it, is installed: a program of the same name from elsewhere
# does not.
install_packages() {
  local name purpose missing=() as_root=() installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}, ${Provides}\n' 2>/dev/null | sed -n 's/^installed //p' |
    sed 's/ *([^)]*)//g' | tr ', ' '\n\n')
  while read -r name purpose; do
    [[ $name && $name != \#* && " $* " == *" ${purpose:-build} "* ]] || continue
    grep -qxF "$name" <<<"$installed" || missing+=("$name")
  done <"$root/scripts/packages.txt"
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: make sure that you have the like of scripts/packages.txt." >&2
    return 0
  fi
  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# One job for each core, but no more than the memory holds.
job_count() {
  local cores memory_gb
  cores=$(nproc)
  memory_gb=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < memory_gb ? cores : memory_gb))}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" --parallel "$(job_count)" --target "${@:-all}" >&2
}

# Builds the browser's version into build/web/site/.
build_site() {
  (cd "$root" && { npm ls >/dev/null 2>&1 || npm install --ignore-scripts >&2; })
  build release package_content
  build web
}
