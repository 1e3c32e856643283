#pragma once
// The skill and spell editor openers of RowEditorOpeners.h under the names
// the character sheet calls them by.
#include "library/RowEditorOpeners.h"

namespace libwin {
using lib::openSkillEditor;
using lib::openSpellEditor;
} // namespace libwin
