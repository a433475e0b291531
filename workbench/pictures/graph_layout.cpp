// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/graph_layout.h"

#include <dlfcn.h>
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "workbench/pictures/ticks.h"

namespace pictures {
namespace {

std::mutex layoutLock;

// Graphviz is loaded for the first layout, not linked: its libraries cost every
// start of the program milliseconds of loading and symbol binding, and most
// sessions never lay out a graph. Its headers still give every call its type.
struct Graphviz {
  decltype(&::gvContext) gvContext;
  decltype(&::gvLayout) gvLayout;
  decltype(&::gvFreeLayout) gvFreeLayout;
  decltype(&::gvFreeContext) gvFreeContext;
  decltype(&::agopen) agopen;
  decltype(&::agattr) agattr;
  decltype(&::agnode) agnode;
  decltype(&::agedge) agedge;
  decltype(&::agclose) agclose;
  const Agdesc_t* directed;
  const Agdesc_t* undirected;
};

template <typename T>
bool Find(void* library, const char* name, T& address) {
  address = reinterpret_cast<T>(dlsym(library, name));
  return address != nullptr;
}

// nullptr when the libraries or one of their names are missing.
const Graphviz* LoadedGraphviz() {
  static const std::optional<Graphviz> loaded = []() -> std::optional<Graphviz> {
    // Global, as when linked: the layout plug-ins Graphviz loads itself bind to them.
    void* cgraph = dlopen("libcgraph.so.6", RTLD_NOW | RTLD_GLOBAL);
    void* gvc = cgraph ? dlopen("libgvc.so.6", RTLD_NOW | RTLD_GLOBAL) : nullptr;
    if (!gvc) return std::nullopt;
    Graphviz g{};
    const bool found =
        Find(gvc, "gvContext", g.gvContext) && Find(gvc, "gvLayout", g.gvLayout) &&
        Find(gvc, "gvFreeLayout", g.gvFreeLayout) && Find(gvc, "gvFreeContext", g.gvFreeContext) &&
        Find(cgraph, "agopen", g.agopen) && Find(cgraph, "agattr", g.agattr) &&
        Find(cgraph, "agnode", g.agnode) && Find(cgraph, "agedge", g.agedge) &&
        Find(cgraph, "agclose", g.agclose) && Find(cgraph, "Agdirected", g.directed) &&
        Find(cgraph, "Agundirected", g.undirected);
    if (!found) return std::nullopt;
    return g;
  }();
  return loaded ? &*loaded : nullptr;
}

double Weight(const GraphInput& in, int from, int to) {
  return in.weights[static_cast<size_t>(from * in.nodes + to)];
}

// The default of an attribute for the graph, its nodes or its edges
// (Graphviz asks for mutable strings).
void Set(const Graphviz& gv, Agraph_t* g, int kind, const char* name, const char* value) {
  gv.agattr(g, kind, const_cast<char*>(name), const_cast<char*>(value));
}

Point Bezier(const std::vector<Point>& p, size_t at, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p[at].x + b * p[at + 1].x + c * p[at + 2].x + d * p[at + 3].x,
          a * p[at].y + b * p[at + 1].y + c * p[at + 2].y + d * p[at + 3].y};
}

// The middle of the path of Bézier pieces, where the weight is written.
Point Middle(const std::vector<Point>& path) {
  const size_t pieces = (path.size() - 1) / 3;
  if (pieces % 2 == 1) return Bezier(path, 3 * (pieces / 2), 0.5);
  return path[3 * (pieces / 2)];
}

EdgeRole RoleOf(bool route, bool tree) {
  if (route && tree) return EdgeRole::kRouteAndTree;
  if (route) return EdgeRole::kRoute;
  if (tree) return EdgeRole::kTree;
  return EdgeRole::kPlain;
}

}  // namespace

bool IsSymmetric(const GraphInput& input) {
  for (int i = 0; i < input.nodes; ++i)
    for (int j = i + 1; j < input.nodes; ++j)
      if (Weight(input, i, j) != Weight(input, j, i)) return false;
  return true;
}

bool LayOutGraph(const GraphInput& input, Graph& graph) {
  graph = Graph{};
  if (input.nodes < 1 || input.weights.size() != static_cast<size_t>(input.nodes * input.nodes))
    return false;
  const bool directed = !IsSymmetric(input);
  graph.directed = directed;

  std::set<std::pair<int, int>> route_steps, tree_edges;
  for (size_t i = 0; i + 1 < input.route.size(); ++i) {
    int a = input.route[i], b = input.route[i + 1];
    if (!directed && a > b) std::swap(a, b);
    route_steps.insert({a, b});
  }
  for (auto [a, b] : input.tree) tree_edges.insert({std::min(a, b), std::max(a, b)});

  std::lock_guard<std::mutex> hold(layoutLock);
  const Graphviz* loaded = LoadedGraphviz();
  if (!loaded) return false;
  const Graphviz& gv = *loaded;
  GVC_t* gvc = gv.gvContext();
  if (!gvc) return false;
  Agraph_t* g =
      gv.agopen(const_cast<char*>("g"), directed ? *gv.directed : *gv.undirected, nullptr);
  Set(gv, g, AGRAPH, "rankdir", directed ? "LR" : "TB");
  Set(gv, g, AGRAPH, "splines", directed ? "true" : "false");
  Set(gv, g, AGRAPH, "overlap", directed ? "true" : "false");
  Set(gv, g, AGRAPH, "start", "1");  // the same picture of the same graph every time
  // The nodes' numbers and the weights are written by the renderers; Graphviz
  // only places circles of a fixed size.
  Set(gv, g, AGNODE, "shape", "circle");
  Set(gv, g, AGNODE, "fixedsize", "true");
  Set(gv, g, AGNODE, "width", "0.36");
  Set(gv, g, AGNODE, "label", "");
  Set(gv, g, AGEDGE, "len", "2");

  std::vector<Agnode_t*> nodes(static_cast<size_t>(input.nodes));
  for (int i = 0; i < input.nodes; ++i) {
    std::string name = std::to_string(i);
    nodes[static_cast<size_t>(i)] = gv.agnode(g, name.data(), 1);
  }
  struct Made {
    Agedge_t* edge;
    int from, to;
  };
  std::vector<Made> made;
  for (int i = 0; i < input.nodes; ++i) {
    for (int j = directed ? 0 : i + 1; j < input.nodes; ++j) {
      if (i == j || Weight(input, i, j) == 0) continue;
      made.push_back(
          {gv.agedge(g, nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>(j)], nullptr, 1),
           i, j});
    }
  }
  const bool laid_out = gv.gvLayout(gvc, g, directed ? "dot" : "neato") == 0;
  if (laid_out) {
    const boxf box = GD_bb(g);
    graph.x = {box.LL.x, box.UR.x};
    graph.y = {box.LL.y, box.UR.y};
    for (int i = 0; i < input.nodes; ++i) {
      Agnode_t* n = nodes[static_cast<size_t>(i)];
      graph.nodes.push_back({i, {ND_coord(n).x, ND_coord(n).y}, ND_width(n) * 72 / 2});
    }
    for (const Made& m : made) {
      GraphEdge e;
      e.from = m.from;
      e.to = m.to;
      e.arrow = directed;
      e.weight = NumberText(Weight(input, m.from, m.to));
      e.role = RoleOf(route_steps.count({m.from, m.to}) > 0,
                      tree_edges.count({std::min(m.from, m.to), std::max(m.from, m.to)}) > 0);
      bool tipped = false;
      const splines* spl = ED_spl(m.edge);
      if (spl && spl->size > 0) {
        const bezier& bz = spl->list[0];
        for (int k = 0; k < bz.size; ++k) e.path.push_back({bz.list[k].x, bz.list[k].y});
        // The arrow's tip lies beyond the spline's last point.
        if (bz.eflag) {
          e.tip = {bz.ep.x, bz.ep.y};
          tipped = true;
        }
      }
      if (e.path.size() < 4 || (e.path.size() - 1) % 3 != 0) {
        const Point a = graph.nodes[static_cast<size_t>(m.from)].centre;
        const Point b = graph.nodes[static_cast<size_t>(m.to)].centre;
        e.path = {a, a, b, b};
      }
      if (directed && !tipped) e.tip = e.path.back();
      e.label_at = Middle(e.path);
      graph.edges.push_back(std::move(e));
    }
    gv.gvFreeLayout(gvc, g);
  }
  gv.agclose(g);
  gv.gvFreeContext(gvc);
  return laid_out;
}

}  // namespace pictures
