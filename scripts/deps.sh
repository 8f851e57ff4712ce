# Sourced by scripts/run and scripts/test: makes sure the Debian packages they need are installed.
# As root it installs what is missing with apt-get; otherwise it says what to install.

# PLplot for radikon-plot's pictures, with the cairo driver it loads at run time for SVG, PNG and
# PDF. Installed without their recommendations (PLplot's recommend every other binding and
# driver).
radikon_lean_packages="libplplot-dev plplot-driver-cairo"
# Building and running the programs.
radikon_run_packages="g++ cmake ninja-build libcli11-dev nlohmann-json3-dev libncurses-dev liblzma-dev
  pkg-config less $radikon_lean_packages"
# The test suite on top: GoogleTest, Google Benchmark, tmux for the terminal tests, help2man for
# the man pages, man-db to show them, dpkg-dev, file and lintian for the Debian package, clang for
# the fuzz targets (libclang-rt-14-dev holds libFuzzer and the sanitizer runtimes of Debian 12's
# clang, which only recommends it).
radikon_test_packages="$radikon_run_packages libgtest-dev libbenchmark-dev tmux help2man man-db
  dpkg-dev file lintian clang libclang-rt-14-dev"

radikon_missing_packages() {
  local missing="" p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "$missing"
}

# radikon_ensure_packages PACKAGE...
radikon_ensure_packages() {
  local missing lean="" rest="" p
  missing=$(radikon_missing_packages "$@")
  [ -z "$missing" ] && return 0
  for p in $missing; do
    case " $radikon_lean_packages " in
      *" $p "*) lean="$lean $p" ;;
      *) rest="$rest $p" ;;
    esac
  done
  if [ "$(id -u)" = 0 ]; then
    echo "Installing missing packages:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq &&
      { [ -z "$rest" ] || apt-get install -y -qq $rest >/dev/null; } &&
      { [ -z "$lean" ] || apt-get install -y -qq --no-install-recommends $lean >/dev/null; } || {
      echo "apt-get could not install:$missing" >&2
      return 1
    }
  else
    echo "These Debian packages are missing:$missing" >&2
    echo "Install them with: sudo apt-get install$missing" >&2
    return 1
  fi
}
