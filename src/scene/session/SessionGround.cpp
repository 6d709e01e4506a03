#include "scene/session/SessionScene.h"

namespace delvari {

void BuildSessionGround(SessionScene& /*scene*/) {}
void WireSessionGround(SessionScene& /*scene*/) {}

} // namespace delvari
