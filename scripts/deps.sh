# Sourced by run.sh and test.sh: installs the Debian packages the build needs.
QB_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev qt6-tools-dev
  qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n libgl-dev libgtest-dev libssl-dev fonts-dejavu-core"

qb_install_deps() {
  local missing=()
  for p in $QB_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

qb_configure() { # build-dir, extra cmake args...
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@"
}
