# The start the scripts that draw or play the game for docs/screenshots share; sourced, never run:
#
#   source "$(dirname "$0")/lib/pictures.sh"
#   in_window "$@"                    # for a real window: under xvfb-run when there is no display
#   picture_dirs "$@"                 # [BUILD_DIR [OUT_DIR]] (defaults: build, docs/screenshots)
#   need_programs tessera tessera-cli
#
# picture_dirs sets $root (the checkout), $build, $out (made) and $work, a scratch folder removed on
# exit; need_programs sets $tessera and $cli and stops when one of them is not built.

in_window() {
  if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 480x800x24" "$0" "$@"
  fi
}

picture_dirs() {
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  build=$(cd "${1:-$root/build}" && pwd)
  out=${2:-$root/docs/screenshots}
  mkdir -p "$out"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

need_programs() {
  local name path
  for name in "$@"; do
    case $name in
      tessera) path=$build/src/main/tessera; tessera=$path ;;
      tessera-cli) path=$build/src/tools/tessera-cli; cli=$path ;;
      *) echo "need_programs: no program $name" >&2; exit 2 ;;
    esac
    [[ -x "$path" ]] || { echo "no $path: build the target $name first" >&2; exit 1; }
  done
}
