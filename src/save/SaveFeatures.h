#pragma once
#include "save/SessionSnapshot.h"
#include "session/shop/ToolsBrain.h"

namespace pf {
struct References;
}

namespace delvari {

struct SaveParts;

/// Copies the shop's tools, the TNT flag, the statistics, the museum, the missions, the streak, the
/// potions, the double experience and the treasure hunt off the live game, lists and dictionaries as
/// copies. Main thread.
void CopyFeatureValues(const SaveParts& parts, SessionSnapshot& into);
/// Copies the open caves and the current cave's unflagged hazards. Main thread.
void CopyCaveValues(const SaveParts& parts, SessionSnapshot& into);

/// A tool as saved, its widgets named by `names`; and back, its widgets found by the same names.
SavedTool SaveTool(const ToolsBrain::Tool& tool, const pf::References& names);
ToolsBrain::Tool RestoreTool(const SavedTool& tool, const pf::References& names);

} // namespace delvari
