#pragma once

#include <sys/types.h>

// Collects the exit status of started programs so that none is left a zombie.
// It waits on each child by its pid, so it needs no SIGCHLD handler, leaves
// SIGCHLD's disposition alone and never takes another part's children.
namespace ChildReaper {

// Waits for the child on a thread of its own, which ends with the child.
void reap(pid_t child);

}  // namespace ChildReaper
