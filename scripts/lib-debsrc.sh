# Sourced: Debian packages installed when missing, and Debian's own sources fetched through a private
# deb-src list signed by Debian's archive key, the machine's apt lists untouched.
need() {
  local missing=() sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# debsrc_lists WORK SUITE...: the private list of those suites ("bookworm", "debian-security
# bookworm-security": archive folder first when not "debian") under WORK/apt, read; sets apt_opts,
# to pass to apt-get source.
debsrc_lists() {
  local work=$1 key=/usr/share/keyrings/debian-archive-keyring.gpg suite archive
  shift
  need dpkg-dev debian-archive-keyring
  mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d" "$work/src"
  : >"$work/apt/sources.list"
  for suite in "$@"; do
    archive=debian
    if [ "${suite% *}" != "$suite" ]; then
      archive=${suite% *}
      suite=${suite#* }
    fi
    echo "deb-src [signed-by=$key] http://deb.debian.org/$archive $suite main" >>"$work/apt/sources.list"
  done
  apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
  apt-get "${apt_opts[@]}" update -qq
}
