#!/usr/bin/env bash
# Checks the layers of src/: a folder includes only itself and the folders
# below it, from the ground up platform < library < sheets < game <
# play | maps < shell; play and maps stand side by side and never include each
# other. The entry point src/main.cpp stands on top of all of them.
# Prints every include that breaks the order, with its file and line, and
# fails when there is one. Usage: check-layers.sh [source folder]
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

declare -A rank=([platform]=0 [library]=1 [sheets]=2 [game]=3 [play]=4 [maps]=4 [shell]=5)
top=6   # src/main.cpp

bad=0
while IFS= read -r -d '' file; do
  rel="${file#"$src"/}"
  folder="${rel%%/*}"
  [ "$folder" = "$rel" ] || [ -n "${rank[$folder]+x}" ] && continue
  echo "$file: folder '$folder' has no place in the layers" >&2
  bad=1
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

include='include[[:space:]]*(["<])([^">]+)[">]'

# A path with its "." and ".." steps taken ("game/../play/Form_Group.h" is
# "play/Form_Group.h"), into $normal; a ".." that climbs above its start
# stays in front.
normalise() {
  local IFS=/ part
  local -a out=()
  for part in $1; do
    case "$part" in
      ''|.) ;;
      ..) if [ ${#out[@]} -gt 0 ] && [ "${out[-1]}" != ".." ]; then unset 'out[-1]'; else out+=(..); fi ;;
      *) out+=("$part") ;;
    esac
  done
  normal="${out[*]}"
}
# Every include as "<file>:<line>:<text>".
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  n="${rest%%:*}"
  text="${rest#*:}"
  [[ "$text" =~ $include ]] || continue
  quote="${BASH_REMATCH[1]}"
  written="${BASH_REMATCH[2]}"
  normalise "$written"
  target="$normal"
  rel="${file#"$src"/}"
  folder="${rel%%/*}"
  if [ "$folder" = "$rel" ]; then own=$top; else own=${rank[$folder]:-}; fi
  [ -n "$own" ] || continue
  to="${target%%/*}"
  # <...> names a header of the system or a library unless it starts with a layer.
  [ "$quote" = '"' ] || [ -n "${rank[$to]+x}" ] || continue
  if [ "$to" = "$target" ] || [ "$to" = ".." ] || [ "$to" = "." ]; then
    # A bare or relative name hides the layer it comes from.
    echo "$file:$n: includes \"$written\": name the folder below src/" >&2
    bad=1
  elif [ -z "${rank[$to]+x}" ]; then
    echo "$file:$n: includes \"$written\" from '$to', which is not a layer of src/" >&2
    bad=1
  elif [ "$to" != "$folder" ] && [ "${rank[$to]}" -ge "$own" ]; then
    echo "$file:$n: $folder includes \"$written\" of $to, a layer not below it" >&2
    bad=1
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$src" | sort)

if [ "$bad" -ne 0 ]; then
  echo "The layers are broken: platform < library < sheets < game < play | maps < shell." >&2
  exit 1
fi
