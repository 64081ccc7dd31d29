#pragma once

#include "engine/scene/node.h"

namespace cindrovale {

/// Saves a picture of the running scene as `photoFile`, without the nodes that are left out.
/// A photo that cannot be written is logged, and the earlier one stays.
void savePhoto(std::initializer_list<engine::Node*> leftOut);

}  // namespace cindrovale
