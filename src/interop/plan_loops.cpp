#include "interop/plan_loops.hpp"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/planar_face_traversal.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "interop/import_refusal.hpp"
#include "interop/plan_layout.hpp"

namespace pna {
namespace {

// Node k is vertex k - 1, pipe p edge p - 1.
using PlanGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                        boost::property<boost::vertex_index_t, int>,
                                        boost::property<boost::edge_index_t, int>>;
using PlanEdge = boost::graph_traits<PlanGraph>::edge_descriptor;
using Embedding = std::vector<std::vector<PlanEdge>>;

constexpr std::string_view kNoLoops = "The plan gives no loops: ";

std::string WithId(std::string name, const std::string& id) {
    return id.empty() ? name : name + " (" + id + ")";
}

std::string PipeList(const Network& net, const std::vector<int>& pipes) {
    std::string list;
    for (std::size_t i = 0; i < pipes.size(); ++i)
        list.append(i == 0 ? "" : ", ").append(PipeName(net, pipes[i]));
    return list;
}

PlanGraph GraphOf(const Network& net) {
    PlanGraph graph(static_cast<std::size_t>(net.nodeCount));
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        boost::add_edge(static_cast<std::size_t>(pipe.fromNode - 1),
                        static_cast<std::size_t>(pipe.toNode - 1), p - 1, graph);
    }
    return graph;
}

int PipeOf(const PlanGraph& graph, PlanEdge edge) {
    return boost::get(boost::edge_index, graph, edge) + 1;
}

// The plan's own faults, before any embedding: ends outside the nodes, a pipe
// from a node to itself, nodes no pipe path reaches from node 1.
void CheckPlan(const Network& net) {
    if (net.nodeCount < 1 || net.pipeCount < 1)
        throw ImportRefusal(std::string(kNoLoops) + "it has no pipes.");
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        const auto outside = [&](int node) { return node < 1 || node > net.nodeCount; };
        if (outside(pipe.fromNode) || outside(pipe.toNode))
            throw ImportRefusal(std::string(kNoLoops) + PipeName(net, p) +
                                " ends at no node of the design.");
        if (pipe.fromNode == pipe.toNode)
            throw ImportRefusal(std::string(kNoLoops) + PipeName(net, p) + " joins " +
                                NodeName(net, pipe.fromNode) + " to itself.");
    }
    std::vector<int> group(static_cast<std::size_t>(net.nodeCount + 1));
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&](int n) {
        while (group[n] != n)
            n = group[n] = group[group[n]];
        return n;
    };
    for (int p = 1; p <= net.pipeCount; ++p)
        group[root(net.pipes[p].fromNode)] = root(net.pipes[p].toNode);
    std::string apart;
    for (int n = 2; n <= net.nodeCount; ++n)
        if (root(n) != root(1)) apart.append(apart.empty() ? "" : ", ").append(NodeName(net, n));
    if (!apart.empty())
        throw ImportRefusal(std::string(kNoLoops) + "no pipe path joins " + apart + " to node 1.");
    const int loops = net.pipeCount - net.nodeCount + 1;
    if (loops == 0) throw ImportRefusal(std::string(kNoLoops) + "its pipes form a tree.");
    if (loops > MaxLoops)
        throw ImportRefusal("The plan has " + std::to_string(loops) + " loops, more than the " +
                            std::to_string(MaxLoops) + " a design holds.");
}

// Whether segments a-b and c-d share a point other than an end they share.
struct Point {
    double x, y;
};
double Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
bool OnSegment(Point a, Point b, Point p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}
bool SegmentsMeet(Point a, Point b, Point c, Point d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
           (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
}

Point PlaceOf(const Network& net, int node) {
    return {net.nodes[node].x, net.nodes[node].y};
}

// Whether the coordinates draw the plan: every node at a point of its own, and no
// two pipes meeting but at a shared end (pipes joining the same two nodes are one
// line and do not count as crossing).
bool CoordinatesDrawThePlan(const Network& net) {
    std::vector<std::pair<float, float>> places;
    for (int n = 1; n <= net.nodeCount; ++n)
        places.emplace_back(net.nodes[n].x, net.nodes[n].y);
    std::sort(places.begin(), places.end());
    if (std::adjacent_find(places.begin(), places.end()) != places.end()) return false;
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& a = net.pipes[p];
        for (int q = p + 1; q <= net.pipeCount; ++q) {
            const Pipe& b = net.pipes[q];
            const bool shareFrom = a.fromNode == b.fromNode || a.fromNode == b.toNode;
            const bool shareTo = a.toNode == b.fromNode || a.toNode == b.toNode;
            if (shareFrom || shareTo) continue;  // straight lines from one point meet only there
            if (SegmentsMeet(PlaceOf(net, a.fromNode), PlaceOf(net, a.toNode),
                             PlaceOf(net, b.fromNode), PlaceOf(net, b.toNode)))
                return false;
        }
    }
    return true;
}

// The embedding the drawing shows: each node's pipes in the order of their
// directions, clockwise (ties, pipes joining the same nodes, by pipe number).
Embedding EmbeddingOfDrawing(const Network& net, const PlanGraph& graph) {
    Embedding embedding(static_cast<std::size_t>(net.nodeCount));
    for (std::size_t v = 0; v < embedding.size(); ++v) {
        const Point here = PlaceOf(net, static_cast<int>(v) + 1);
        std::vector<std::pair<std::pair<double, int>, PlanEdge>> around;
        for (const PlanEdge e : boost::make_iterator_range(boost::out_edges(v, graph))) {
            const Point there = PlaceOf(net, static_cast<int>(boost::target(e, graph)) + 1);
            const double angle = std::atan2(there.y - here.y, there.x - here.x);
            around.push_back({{-angle, PipeOf(graph, e)}, e});
        }
        std::sort(around.begin(), around.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [key, e] : around)
            embedding[v].push_back(e);
    }
    return embedding;
}

// The embedding of Boyer-Myrvold's test, or the refusal naming the pipes of the
// subgraph (a subdivision of K5 or K3,3) that no plane holds.
Embedding PlanarEmbedding(const Network& net, const PlanGraph& graph) {
    Embedding embedding(static_cast<std::size_t>(net.nodeCount));
    std::vector<PlanEdge> kuratowski;
    const bool planar = boost::boyer_myrvold_planarity_test(
        boost::boyer_myrvold_params::graph = graph,
        boost::boyer_myrvold_params::embedding = embedding.data(),
        boost::boyer_myrvold_params::kuratowski_subgraph = std::back_inserter(kuratowski));
    if (planar) return embedding;
    std::vector<int> pipes;
    for (const PlanEdge e : kuratowski)
        pipes.push_back(PipeOf(graph, e));
    std::sort(pipes.begin(), pipes.end());
    throw ImportRefusal(
        "The plan cannot be drawn without crossing pipes, so its loops cannot be found: " +
        PipeList(net, pipes) + ".");
}

// One face: the nodes met (0-based) and the pipes from each to the next.
struct Face {
    std::vector<int> nodes;
    std::vector<int> pipes;
};

struct FaceCollector : boost::planar_face_traversal_visitor {
    const PlanGraph& graph;
    std::vector<Face>& faces;
    FaceCollector(const PlanGraph& g, std::vector<Face>& f) : graph(g), faces(f) {}
    void begin_face() { faces.emplace_back(); }
    void next_vertex(std::size_t v) { faces.back().nodes.push_back(static_cast<int>(v) + 1); }
    void next_edge(PlanEdge e) { faces.back().pipes.push_back(PipeOf(graph, e)); }
};

double SignedArea(const Network& net, const Face& face) {
    double twice = 0;
    for (std::size_t i = 0; i < face.nodes.size(); ++i) {
        const Point a = PlaceOf(net, face.nodes[i]);
        const Point b = PlaceOf(net, face.nodes[(i + 1) % face.nodes.size()]);
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// A pipe met twice in one face (a branch reaching into it) is no part of its
// loop: both passes are dropped, and what is left must close as one chain.
Face WithoutBranches(const Face& face) {
    Face loop;
    for (std::size_t i = 0; i < face.pipes.size(); ++i) {
        if (std::count(face.pipes.begin(), face.pipes.end(), face.pipes[i]) > 1) continue;
        loop.nodes.push_back(face.nodes[i]);
        loop.pipes.push_back(face.pipes[i]);
    }
    return loop;
}

// The loop entries of a face walked node to node: +p where the walk runs from
// the pipe's from node to its to node. Reversed: the same loop the other way.
std::vector<float> Entries(const Network& net, const Face& face, bool reversed) {
    std::vector<float> entries;
    for (std::size_t i = 0; i < face.pipes.size(); ++i) {
        const int p = face.pipes[i];
        const bool along = net.pipes[p].fromNode == face.nodes[i];
        entries.push_back(static_cast<float>(along != reversed ? p : -p));
    }
    if (reversed) std::reverse(entries.begin(), entries.end());
    return entries;
}

bool ClosesAsOneChain(const Network& net, const Face& loop) {
    for (std::size_t i = 0; i < loop.pipes.size(); ++i) {
        const Pipe& pipe = net.pipes[loop.pipes[i]];
        const int next = loop.nodes[(i + 1) % loop.nodes.size()];
        const int end = pipe.fromNode == loop.nodes[i] ? pipe.toNode : pipe.fromNode;
        if (end != next) return false;
    }
    return !loop.pipes.empty();
}

}  // namespace

std::string PipeName(const Network& net, int pipe) {
    return WithId("pipe " + std::to_string(pipe), net.ids.pipes[pipe]);
}
std::string NodeName(const Network& net, int node) {
    return WithId("node " + std::to_string(node), net.ids.nodes[node]);
}

void FindLoopsFromPlan(Network& net) {
    CheckPlan(net);
    const PlanGraph graph = GraphOf(net);
    Network found = net;
    // A plan given a drawing here has its loops run clockwise in it, as a drawn
    // one; a plan that is not planar gets none, and the test below names why.
    const bool drawn = CoordinatesDrawThePlan(found) || LayOutPlanWithoutCoordinates(found);
    const Embedding embedding =
        drawn ? EmbeddingOfDrawing(found, graph) : PlanarEmbedding(net, graph);
    std::vector<Face> faces;
    FaceCollector collector(graph, faces);
    boost::planar_face_traversal(graph, embedding.data(), collector);
    // The outer face: the largest in the drawing, else the longest. The inner faces
    // all run the same way round, against the outer one.
    const auto size = [&](const Face& f) {
        return drawn ? std::fabs(SignedArea(found, f)) : static_cast<double>(f.pipes.size());
    };
    const auto outer =
        std::max_element(faces.begin(), faces.end(),
                         [&](const Face& a, const Face& b) { return size(a) < size(b); });
    // Clockwise with y upwards: a negative area. Without a drawing the faces keep
    // the embedding's own turn, the same for every loop.
    const bool reversed = drawn && SignedArea(found, *outer) < 0;
    found.loopCount = 0;
    for (auto face = faces.begin(); face != faces.end(); ++face) {
        if (face == outer) continue;
        const Face loop = WithoutBranches(*face);
        const std::vector<float> entries = Entries(net, loop, reversed);
        if (!ClosesAsOneChain(net, loop))
            throw ImportRefusal("A loop of the plan holds a part joined to it by one pipe only: " +
                                PipeList(net, face->pipes) + ".");
        if (entries.size() > MaxPipesPerLoop)
            throw ImportRefusal("A loop of the plan has more than " +
                                std::to_string(MaxPipesPerLoop) +
                                " pipes: " + PipeList(net, loop.pipes) + ".");
        Loop& l = found.loops[++found.loopCount];
        l.entryCount = static_cast<int16_t>(entries.size());
        for (std::size_t e = 0; e < entries.size(); ++e)
            l.entries[static_cast<long>(e) + 1] = entries[e];
    }
    for (int k = found.loopCount + 1; k <= MaxLoops; ++k)
        found.loops[k] = Loop{};
    net = std::move(found);
}

}  // namespace pna
