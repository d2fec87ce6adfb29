# Shared by the scripts of this folder; they run in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# PRESET=asan or PRESET=tsan builds and tests with sanitizers, in build-asan/ or build-tsan/.
preset=${PRESET:-release}
build_dir=build
[ "$preset" = release ] || build_dir=build-$preset

# Installs what is missing of the Debian packages that scripts/packages/<name>.txt lists.
install_packages() {
  local wanted installed missing
  wanted=$(grep -v '^#' "scripts/packages/$1.txt" | tr -s ' \n' '\n' | sort -u)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed") | grep .)
  [ ${#missing[@]} -gt 0 ] || return 0
  apt_install "${missing[@]}"
}

apt_install() {
  local sudo=()
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  echo "Installing $*"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

install_test_tools() {
  install_packages test
  # Any Node from 18 on will do, also one that is not Debian's.
  command -v npm >/dev/null || apt_install nodejs npm
  if ! cmp -s package-lock.json node_modules/.installed-lock; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.installed-lock
  fi
}

cpp_files() { find core app tests bench -name '*.cpp' -o -name '*.h' | sort; }
