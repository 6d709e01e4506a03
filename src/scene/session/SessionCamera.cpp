#include "scene/session/SessionScene.h"

namespace delvari {

void BuildSessionCamera(SessionScene& /*scene*/) {}
void WireSessionCamera(SessionScene& /*scene*/) {}

} // namespace delvari
