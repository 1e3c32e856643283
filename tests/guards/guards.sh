#!/usr/bin/env bash
# The source guards: the project's own sources pass both, and each guard
# catches what it is there for in a small tree of its own.
# Usage: guards.sh <repository top> [python interpreter]
set -uo pipefail
top="$1"
python3="${2:-python3}"
scripts="$top/scripts"
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# The project's sources.
"$python3" "$scripts/unbound-handlers.py" "$top/src" >/dev/null || fail "a declared handler of src/ is called by nothing (scripts/unbound-handlers.py src)"
bash "$scripts/check-layers.sh" "$top/src" 2>/dev/null || fail "the layers of src/ are broken (scripts/check-layers.sh)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# unbound-handlers.py: a tree of one window, its handlers declared in the
# header; "<name> <bound: yes/no>" a row.
window() {  # the class body's declarations
  mkdir -p "$work/src/sheets"
  {
    echo '#pragma once'
    echo 'class TfrmThing : public Base {'
    echo 'public:'
    printf '%s\n' "$@"
    echo '};'
  } >"$work/src/sheets/Form_Thing.h"
}
unbound_case() {  # name, declaration, what the source file does, expected listing (yes/no)
  local name="$1" declaration="$2" body="$3" listed="$4"
  rm -rf "$work/src"
  window "$declaration"
  printf '#include "sheets/Form_Thing.h"\nvoid TfrmThing::Bind()\n{\n%s\n}\n' "$body" >"$work/src/sheets/Form_Thing.cpp"
  out=$("$python3" "$scripts/unbound-handlers.py" "$work/src" 2>/dev/null)
  status=$?
  if [ "$listed" = yes ]; then
    [ $status -eq 1 ] && grep -q "^$name " <<<"$out" || fail "unbound-handlers.py does not list the uncalled $name"
  else
    [ $status -eq 0 ] || fail "unbound-handlers.py lists the called $name: $out"
  fi
}
unbound_case btnThingOKClick        'void btnThingOKClick();'                          ''                                   yes
unbound_case btnThingOKClick        'void btnThingOKClick();'                          '    connect(b, [this] { btnThingOKClick(); });' no
unbound_case AcceptSkill            'bool AcceptSkill() const { return true; }'        ''                                   yes
unbound_case AcceptSkill            'bool AcceptSkill() const { return true; }'        '    dragger.accepts(&TfrmThing::AcceptSkill);' no
unbound_case SaveThing              'bool SaveThing() { return SaveRecord(); }'        '    SaveRecord();'                       yes
unbound_case SaveThing              'bool WriteRecord() override { return SaveThing(); }
bool SaveThing() { return SaveRecord(); }'                                                ''                                   no
unbound_case LoadThing              'void LoadThing();'                                ''                                   yes
unbound_case MoveSkill              'void MoveSkill(QWidget* sender, QWidget* source);' '    dragger.addTarget(box, [this](QWidget* t, QWidget* s) { MoveSkill(t, s); });' no

# A public operation of a window is called by whoever includes its header.
rm -rf "$work/src"
window 'void MoveMember(int column, int row);'
mkdir -p "$work/src/shell"
printf '#include "sheets/Form_Thing.h"\nvoid moved(TfrmThing* t) { t->MoveMember(1, 2); }\n' >"$work/src/shell/Adapter.cpp"
"$python3" "$scripts/unbound-handlers.py" "$work/src" >/dev/null 2>&1 || fail "unbound-handlers.py lists MoveMember, which a file including its header calls"

# check-layers.sh: "<file> <include> <passes: yes/no>" a row.
layers_case() {
  local file="$1" include="$2" passes="$3"
  rm -rf "$work/src"
  mkdir -p "$work/src/game" "$work/src/play" "$work/src/platform"
  touch "$work/src/play/Form_Group.h" "$work/src/game/GroupFile.h" "$work/src/platform/Paths.h"
  printf '#include "%s"\n' "$include" >"$work/src/$file"
  if bash "$scripts/check-layers.sh" "$work/src" 2>/dev/null; then
    [ "$passes" = yes ] || fail "check-layers.sh lets $file include \"$include\" through"
  else
    [ "$passes" = no ] || fail "check-layers.sh refuses $file including \"$include\""
  fi
}
layers_case game/A.cpp     'play/Form_Group.h'               no
layers_case game/A.cpp     'game/../play/Form_Group.h'       no
layers_case game/A.cpp     'game/./../play/Form_Group.h'     no
layers_case game/A.cpp     'platform//../play/Form_Group.h'  no
layers_case game/A.cpp     '../play/Form_Group.h'            no
layers_case play/A.cpp     'game/GroupFile.h'                yes
layers_case play/A.cpp     'play/../game/GroupFile.h'        yes
layers_case game/A.cpp     'game/./GroupFile.h'              yes
layers_case platform/A.cpp 'platform/../game/GroupFile.h'    no

[ $failed -eq 0 ] && echo "The source guards hold and catch what they are for."
exit $failed
