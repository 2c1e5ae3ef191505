// A count of what Qt Quick's renderer walks at every frame, for the benchmarks: every scene-graph node of each
// shown window, and how many of them lie under a node of no opacity (made but never seen, walked all the same).
#pragma once

namespace zorvi::bench {

// Writes "[scene] nodes=N unseen=M" to the error stream for each shown window every `seconds`, counted on the
// scene graph's own thread as part of a frame being drawn.
void write_scene_nodes_every(int seconds);

}  // namespace zorvi::bench
