# Sourced by scripts/run and scripts/test: makes sure the Debian packages the build needs are
# installed. As root it installs what is missing with apt-get; otherwise it says what to install.
radikon_packages="g++ cmake ninja-build libgtest-dev libgmock-dev libcli11-dev libncurses-dev libbenchmark-dev tmux less"

radikon_missing_packages() {
  local missing="" p
  for p in $radikon_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "$missing"
}

radikon_ensure_packages() {
  local missing
  missing=$(radikon_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing missing packages:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq $missing >/dev/null || {
      echo "apt-get could not install:$missing" >&2
      return 1
    }
  else
    echo "These Debian packages are missing:$missing" >&2
    echo "Install them with: sudo apt-get install$missing" >&2
    return 1
  fi
}
