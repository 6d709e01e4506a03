/*
 * Null-tolerant helpers: an empty reference counts as hidden, and showing or hiding it does
 * nothing.
 */
#pragma once
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace delvari::tutorial {

inline bool Shown(const pf::Ref<pf::Object>& o) { return o && o->activeSelf(); }
inline void Show(const pf::Ref<pf::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

} // namespace delvari::tutorial
