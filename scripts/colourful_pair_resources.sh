# Sourced by the window scripts: makes $work/resources, links to the shipped content with
# tests/fixtures/colourful_pair.json as Levels/1, and an empty save folder $work/save.
#   colourful_pair_resources ROOT WORK
colourful_pair_resources() {
  local root=$1 work=$2 entry
  mkdir -p "$work/resources/Levels" "$work/save"
  for entry in "$root"/resources/*; do
    [[ "$(basename "$entry")" == Levels ]] || ln -s "$entry" "$work/resources/"
  done
  ln -s "$root/tests/fixtures/colourful_pair.json" "$work/resources/Levels/1.json"
}
