#pragma once

#include "tools/bake/bakery.h"

namespace Zel::Bake {

// Adds the jobs that bake each rig of skeletons/, with its drawing, to a description, an atlas and its picture.
void AddSkeletonJobs(Bakery& bakery);

} // namespace Zel::Bake
