#include "scene/session/SessionScene.h"

namespace delvari {

void BuildSessionPickaxe(SessionScene& /*scene*/) {}
void WireSessionPickaxe(SessionScene& /*scene*/) {}

} // namespace delvari
