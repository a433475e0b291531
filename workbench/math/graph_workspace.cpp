// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/graph_workspace.h"

#include <algorithm>

namespace math {

GraphWorkspaceState GraphWorkspace;

void LoadGraph(int n, const GraphGrid& grid) {
  GraphWorkspace.node_count = n;
  std::copy(&grid[0][0], &grid[0][0] + kMaxGraphNodes * kGraphStride,
            &GraphWorkspace.weights[0][0]);
  // Otherwise a route from an earlier graph would still be formatted after a search that finds
  // none.
  GraphWorkspace.path_length = 0;
}

}  // namespace math
